#include "text/Number.h"

#include "text/Error.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace {

[[noreturn]] void overflow()
{
    throw Error(Error::Overflow, "값이 너무 큽니다. 입력한 숫자를 확인하세요.");
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

int Number::whole() const
{
    return ToInt32(value());
}

QString Number::text() const
{
    return isNull() ? QString() : PlainNumber(value());
}

qint64 ToInt64(double value)
{
    const double whole = std::nearbyint(RequireFinite(value));
    if (std::abs(whole) >= 0x1p63)
        overflow();
    return static_cast<qint64>(whole);
}

int ToInt32(double value)
{
    const qint64 whole = ToInt64(value);
    if (!std::in_range<qint32>(whole))
        overflow();
    return static_cast<int>(whole);
}

double RequireFinite(double value)
{
    if (!std::isfinite(value))
        overflow();
    return value;
}

QString PlainNumber(double value)
{
    if (value == std::trunc(value) && std::abs(value) < 0x1p53)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

double LeadingNumber(const QString& text)
{
    QString packed = text;
    packed.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; });

    qsizetype at = 0;
    const auto accept = [&](QStringView anyOf) {
        const bool found = at < packed.size() && anyOf.contains(packed.at(at));
        at += found ? 1 : 0;
        return found;
    };
    const auto acceptDigits = [&] {
        const qsizetype start = at;
        while (at < packed.size() && isDigit(packed.at(at)))
            ++at;
        return at > start;
    };

    accept(u"+-");
    acceptDigits();
    qsizetype end = at;
    if (accept(u".") && acceptDigits())
        end = at;
    if (accept(u"eE")) {
        accept(u"+-");
        if (acceptDigits())
            end = at;
    }
    return QStringView(packed).first(end).toDouble();
}

std::optional<double> ParseNumber(QStringView text)
{
    text = text.trimmed();
    const bool hasSign = text.startsWith(u'-') || text.startsWith(u'+');
    bool seenDigit = false;
    bool seenPoint = false;
    for (const QChar c : text.sliced(hasSign ? 1 : 0)) {
        if (isDigit(c))
            seenDigit = true;
        else if (c == u'.' && !seenPoint)
            seenPoint = true;
        else if (c != u',' || !seenDigit || seenPoint)
            return std::nullopt;
    }
    if (!seenDigit)
        return std::nullopt;
    const double value = text.toString().remove(u',').toDouble();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

double StrictNumber(const QString& text)
{
    if (const auto number = ParseNumber(text))
        return *number;
    throw Error(Error::TypeMismatch, "형식이 일치하지 않습니다. 숫자를 입력하세요.");
}
