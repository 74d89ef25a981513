#pragma once

#include "text/Number.h"

#include <concepts>
#include <string_view>

/// Writes a number by an amount pattern such as "#,### " or "#,##0.00". "0" always shows a digit, "#" only a
/// significant one, "," turns separators on, and what follows the places is copied. Halves round away from
/// zero, on the decimal value. Throws Overflow for a value that is not finite.
QString FormatAmount(double value, std::string_view pattern);
QString FormatAmount(qint64 value, std::string_view pattern);

template <std::integral Whole>
QString FormatAmount(Whole value, std::string_view pattern)
{
    return FormatAmount(static_cast<qint64>(value), pattern);
}

/// Null gives an empty text.
QString FormatAmount(Number value, std::string_view pattern);

/// A text that is a number in full is written by the pattern; any other comes back as it is.
QString FormatAmount(const QString& text, std::string_view pattern);

/// Reads an amount back from a cell or label: the leading number once every "," is gone.
double ReadAmount(const QString& text);

/// The value as a pattern with that many decimals shows it, for sums that work on shown figures.
double RoundAsShown(double value, int decimals = 0);
