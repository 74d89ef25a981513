#pragma once

#include <QString>

#include <optional>

/// A number as the files hold it. It may be Null, which counts as 0 but shows as nothing.
class Number {
public:
    constexpr Number() = default;
    constexpr Number(double value)
        : m_value(value)
    {
    }

    constexpr bool isNull() const { return !m_value; }
    constexpr double value() const { return m_value.value_or(0); }
    /// `ToInt32` of the value.
    int whole() const;
    /// `PlainNumber` of the value; empty for Null.
    QString text() const;

    bool operator==(const Number&) const = default;

private:
    std::optional<double> m_value;
};

/// The nearest whole number, halves to the even neighbour. Throws Overflow when it does not fit.
qint64 ToInt64(double value);
int ToInt32(double value);

/// The value itself. Throws Overflow when it is infinite or not a number.
double RequireFinite(double value);

/// Digits without separators or needless decimals: "202", "1234.5".
QString PlainNumber(double value);

/// The number that the text starts with, 0 without one. Blanks are ignored anywhere; "," ends the number.
double LeadingNumber(const QString& text);

/// The number that the whole text is, allowing outer blanks, a sign, "," separators and a decimal point.
std::optional<double> ParseNumber(QStringView text);

/// As `ParseNumber`, but throws TypeMismatch for anything else, a blank text included.
double StrictNumber(const QString& text);
