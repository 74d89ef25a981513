/*
 * Prints strings, numbers and colours readably in test failures and turns a thrown Error into its
 * number, so that a test can compare it.
 */
#pragma once

#include "text/Error.h"
#include "text/Number.h"

#include <QColor>
#include <QStringList>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const Number& number, std::ostream* out)
{
    *out << (number.isNull() ? "Null" : number.text());
}

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name();
}

/// The number of the `Error` that `work` throws; 0 for none.
template <typename Work>
int errorOf(Work work)
{
    // An exception of another type passes through to the caller.
    try {
        work();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}
