#include "jet/MdbTools.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <cmath>

namespace mdbtools {

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Jet 3 keeps text in the code page of the system that wrote it; ours are Korean.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MDB_JET3_CHARSET", "CP949");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << " " << arguments.join(' ') << ": "
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

namespace {

// "-e" has kept every row to one line: CR, LF, tab and backslash are escaped inside the quotes.
std::vector<Cell> splitLine(const QString& line)
{
    std::vector<Cell> cells;
    for (qsizetype i = 0; i <= line.size();) {
        if (i < line.size() && line[i] == u'"') {
            QString text;
            for (++i; i < line.size(); ++i) {
                if (line[i] == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                    text += u'"';
                    ++i;
                } else if (line[i] == u'"') {
                    ++i;
                    break;
                } else if (line[i] == u'\\' && i + 1 < line.size()) {
                    const QChar c = line[++i];
                    text += c == u'r' ? u'\r' : c == u'n' ? u'\n' : c == u't' ? u'\t' : c;
                } else {
                    text += line[i];
                }
            }
            cells.emplace_back(text);
            ++i; // the comma
        } else {
            qsizetype end = line.indexOf(u',', i);
            if (end < 0)
                end = line.size();
            const QString text = line.mid(i, end - i);
            cells.push_back(text == "NULL" ? Cell() : Cell(text));
            i = end + 1;
        }
    }
    return cells;
}

} // namespace

QString samplesFolder()
{
    return QStringLiteral(JET_SAMPLES);
}

QStringList tables(const QString& path)
{
    return QString::fromUtf8(run("mdb-tables", {"-1", path})).split('\n', Qt::SkipEmptyParts);
}

Export exportTable(const QString& path, const QString& table)
{
    const QStringList lines = QString::fromUtf8(run("mdb-export", {"-e", "-0", "NULL", "-b", "hex", "-D",
                                                                   "%F %T", "-T", "%F %T", path, table}))
                                  .split('\n', Qt::SkipEmptyParts);
    Export result;
    if (lines.isEmpty())
        return result;
    result.header = lines[0].split(',');
    for (qsizetype i = 1; i < lines.size(); ++i)
        result.rows.push_back(splitLine(lines[i]));
    return result;
}

Cell asExported(const jet::Value& value)
{
    return std::visit(
        [](const auto& v) -> Cell {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "1" : "0";
            else if constexpr (std::is_same_v<T, qint64>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, double>)
                return QString::number(v, 'g', 17);
            else if constexpr (std::is_same_v<T, jet::Money>)
                return QString("%1%2.%3")
                    .arg(v.tenThousandths < 0 ? "-" : "")
                    .arg(std::abs(v.tenThousandths) / 10000)
                    .arg(std::abs(v.tenThousandths) % 10000, 4, 10, QChar('0'));
            else if constexpr (std::is_same_v<T, jet::DateTime>)
                return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)
                    .addMSecs(std::llround(v.days * 86400) * 1000)
                    .toString("yyyy-MM-dd HH:mm:ss");
            else if constexpr (std::is_same_v<T, jet::Decimal>)
                return v.text;
            else if constexpr (std::is_same_v<T, QString>)
                return v.isEmpty() ? Cell() : Cell(v);
            else
                return v.isEmpty() ? Cell() : Cell(QString::fromLatin1(v.toHex().toUpper()));
        },
        value);
}

bool sameCell(const jet::Value& value, const Cell& exported)
{
    if (const auto* number = std::get_if<double>(&value); number && exported) {
        bool ok = false;
        const double theirs = exported->toDouble(&ok);
        return ok && std::abs(theirs - *number) <= 1e-12 * std::max(1.0, std::abs(*number));
    }
    return asExported(value) == exported;
}

} // namespace mdbtools
