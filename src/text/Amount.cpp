#include "text/Amount.h"

#include "text/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

/// A number as decimal digits, so that rounding sees what a person would see.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

Decimal toDecimal(double value)
{
    const double size = std::abs(RequireFinite(value));
    // A double holds 15 digits; what lies beyond is noise from binary arithmetic.
    const int wholeDigits = size < 1 ? 0 : static_cast<int>(std::log10(size)) + 1;
    std::array<char, 330> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), size,
                                       std::chars_format::fixed, std::max(15 - wholeDigits, 3));
    const std::string_view digits(buffer.data(), written.ptr);
    const size_t point = digits.find('.');
    return {value < 0, std::string(digits.substr(0, point)), std::string(digits.substr(point + 1))};
}

void roundHalfAway(Decimal& number, size_t decimals)
{
    bool carry = number.fraction.size() > decimals && number.fraction[decimals] >= '5';
    number.fraction.resize(decimals, '0');
    for (std::string* digits : {&number.fraction, &number.whole}) {
        for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry)
        number.whole.insert(0, 1, '1');
}

QString write(Decimal number, std::string_view pattern)
{
    const std::string_view places = pattern.substr(0, pattern.find_first_not_of("#0,."));
    const size_t point = places.find('.');
    const std::string_view wholePlaces = places.substr(0, point);
    const std::string_view decimalPlaces = point == places.npos ? "" : places.substr(point + 1);

    roundHalfAway(number, decimalPlaces.size());
    const bool isZero = number.whole == "0" && number.fraction.find_first_not_of('0') == std::string::npos;

    std::string text = number.whole;
    if (text == "0" && wholePlaces.find('0') == wholePlaces.npos)
        text.clear();
    if (wholePlaces.find(',') != wholePlaces.npos) {
        for (size_t at = text.size(); at > 3; at -= 3)
            text.insert(at - 3, 1, ',');
    }
    if (point != places.npos) {
        while (number.fraction.ends_with('0') && decimalPlaces[number.fraction.size() - 1] == '#')
            number.fraction.pop_back();
        text += '.' + number.fraction;
    }
    if (number.negative && !isZero)
        text.insert(0, 1, '-');
    text += pattern.substr(places.size());
    return QString::fromStdString(text);
}

} // namespace

QString FormatAmount(double value, std::string_view pattern)
{
    if (value == std::trunc(value) && std::abs(value) < 0x1p63)
        return FormatAmount(static_cast<qint64>(value), pattern);
    return write(toDecimal(value), pattern);
}

QString FormatAmount(qint64 value, std::string_view pattern)
{
    return write({value < 0, std::to_string(value).substr(value < 0 ? 1 : 0), {}}, pattern);
}

QString FormatAmount(Number value, std::string_view pattern)
{
    return value.isNull() ? QString() : FormatAmount(value.value(), pattern);
}

QString FormatAmount(const QString& text, std::string_view pattern)
{
    const auto number = ParseNumber(text);
    return number ? FormatAmount(*number, pattern) : text;
}

double ReadAmount(const QString& text)
{
    return LeadingNumber(ReplaceText(text, ",", ""));
}

double RoundAsShown(double value, int decimals)
{
    return LeadingNumber(FormatAmount(value, "0." + std::string(decimals, '0')));
}
