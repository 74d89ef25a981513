/*
 * Runs mdbtools' command-line programs and makes their output comparable with our own values. run
 * starts a program and returns what it prints; tables and exportTable build on it, and splitLine
 * undoes the quoting of exported rows. From the other side, asExported turns a value of ours into
 * the text that mdb-export would print: the overload with a column handles the types that depend
 * on it and hands the rest to the plain one. Null is nullopt on both sides.
 */
#include "jet/MdbTools.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <array>
#include <cmath>
#include <cstdio>

namespace mdbtools {

// Decided when the tests are built, without looking for the programs. Where this is true and they
// are not installed, run fails the test instead of skipping it.
bool available()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

QByteArray run(const QString& program, const QStringList& arguments, const QString& jet3Charset)
{
    QProcess process;
    // mdbtools does not read the code page that a Jet 3 file names: it is told.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the system's environment, so that PATH and the rest stay as they are. It
    // has to be set before the process starts.
    environment.insert("MDB_JET3_CHARSET", jet3Charset);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waits for up to a minute. The result is also false when the program could not be started.
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << " " << arguments.join(' ') << ": "
                                     << process.readAllStandardError().toStdString();
    // Returned after a failed expectation too, so callers have to cope with empty or partial
    // output.
    return process.readAllStandardOutput();
}

namespace {

QString printed(const char* format, double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return QString::fromLatin1(text.data());
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// "-e" has kept every row to one line: CR, LF, tab and backslash are escaped inside the quotes.
std::vector<Cell> splitLine(const QString& line)
{
    std::vector<Cell> cells;
    // The end of the line counts as a position, so that a comma at the end is followed by one
    // more, empty cell: "a," gives two cells.
    for (qsizetype i = 0; i <= line.size();) {
        if (i < line.size() && line[i] == u'"') {
            QString text;
            for (++i; i < line.size(); ++i) {
                // A doubled quote stands for one quote in the text. This has to be tested before
                // the single quote, which ends the cell.
                if (line[i] == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                    text += u'"';
                    ++i;
                } else if (line[i] == u'"') {
                    ++i;
                    break;
                } else if (line[i] == u'\\' && i + 1 < line.size()) {
                    const QChar c = line[++i];
                    // A character other than r, n or t after the backslash stands for itself, so
                    // two backslashes give one.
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
            // NULL without quotes is Null. A text that reads NULL comes in quotes and stays text
            // in the branch above.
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

QStringList tables(const QString& path, const QString& jet3Charset)
{
    // "-1" prints one name a line. The empty piece after the last newline is dropped.
    return QString::fromUtf8(run("mdb-tables", {"-1", path}, jet3Charset)).split('\n', Qt::SkipEmptyParts);
}

Export exportTable(const QString& path, const QString& table, const QString& jet3Charset)
{
    // The options have to agree with the rest of this code: NULL is what splitLine looks for, hex
    // is how asExported writes bytes, and the date format is the one it uses for DateTime.
    const QStringList lines =
        QString::fromUtf8(run("mdb-export",
                              {"-e", "-0", "NULL", "-b", "hex", "-D", "%F %T", "-T", "%F %T", path, table},
                              jet3Charset))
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
    // Money gets its sign separately because the whole part may be 0: -5 ten-thousandths is
    // "-0.0005". A DateTime counts days from 1899-12-30 and is rounded to whole seconds, so 2.75
    // is 1900-01-01 18:00:00.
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

// mdb-export writes a Single to 8 digits and a Double to 16, a Numeric to its scale, a GUID as
// text (the first three groups little-endian, the fourth without its dash), a Binary only up to
// its first zero byte, an empty OLE value as empty, and any negative moment as the day 1900-01-00,
// which is none.
Cell asExported(const jet::Value& value, const jet::Column& column)
{
    // Has to come before the switch, where std::get would throw on a Null.
    if (std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    switch (column.type) {
    case jet::Type::Binary: {
        const QByteArray& bytes = std::get<QByteArray>(value);
        // The bytes 01 00 FF come out as "01". If the first byte is zero nothing is left, and the
        // plain overload makes that Null.
        const qsizetype zero = bytes.indexOf('\0');
        return asExported(zero < 0 ? bytes : bytes.left(zero));
    }
    case jet::Type::OleObject:
        // Does not go through the plain overload, which would turn an empty value into Null.
        return hex(std::get<QByteArray>(value));
    case jet::Type::DateTime:
        if (std::get<jet::DateTime>(value).days < 0)
            return "1900-01-00 00:00:00";
        return asExported(value);
    case jet::Type::Single:
        return printed("%.8g", double(float(std::get<double>(value))));
    case jet::Type::Double:
        return printed("%.16g", std::get<double>(value));
    case jet::Type::Numeric: {
        // Pads with as many zeros as the scale and then cuts, without rounding: at scale 4,
        // 42949672.96 becomes 42949672.960000 and then 42949672.9600. At scale 0 a text without a
        // point gives left(-1), which is the whole text.
        QString text = std::get<jet::Decimal>(value).text;
        if (column.scale > 0)
            text += (text.contains('.') ? "" : ".") + QString(column.scale, '0');
        return text.left(text.indexOf('.') + column.scale + (column.scale > 0 ? 1 : 0));
    }
    case jet::Type::Guid: {
        const QByteArray& b = std::get<QByteArray>(value);
        const auto group = [&](std::initializer_list<int> at) {
            QByteArray bytes;
            for (const int i : at)
                bytes += b[i];
            return hex(bytes);
        };
        // The finished text is turned into hex once more: for the bytes 00 11 22 33 at the start
        // it begins {33221100, which comes out as 7B3333323231.
        return hex(
            QString("{%1-%2-%3-%4}")
                .arg(group({3, 2, 1, 0}), group({5, 4}), group({7, 6}), group({8, 9, 10, 11, 12, 13, 14, 15}))
                .toLatin1());
    }
    default:
        return asExported(value);
    }
}

bool sameCell(const jet::Value& value, const Cell& exported)
{
    if (const auto* number = std::get_if<double>(&value); number && exported) {
        bool ok = false;
        const double theirs = exported->toDouble(&ok);
        // The tolerance is relative above 1 and absolute below it, because the exported text has
        // fewer digits than the double.
        return ok && std::abs(theirs - *number) <= 1e-12 * std::max(1.0, std::abs(*number));
    }
    return asExported(value) == exported;
}

Cell withoutControls(Cell cell)
{
    // A Null stays Null. The characters replaced are U+0080 to U+009F.
    if (cell)
        for (QChar& c : *cell)
            if (c.unicode() >= 0x80 && c.unicode() < 0xa0)
                c = u'?';
    return cell;
}

} // namespace mdbtools
