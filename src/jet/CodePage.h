#pragma once

// The Windows code pages in which Jet 3 files keep their text: Korean (949) and Western (1252).
// The tables are compiled in, so that no system codec is needed (Qt on Windows has none for 949).

#include <QByteArray>
#include <QString>

#include <optional>

namespace jet {

class CodePage {
public:
    /// The code page of that number, or nullptr where there is no table for it.
    static const CodePage* find(int number);
    /// Those that find knows, for messages: "949, 1252".
    static QString known();

    int number() const { return m_number; }

    /// The text, or nullopt where a byte or a pair of bytes has no character.
    std::optional<QString> decode(QByteArrayView bytes) const;
    /// The bytes, or nullopt where a character has no code.
    std::optional<QByteArray> encode(QStringView text) const;

private:
    explicit CodePage(int number)
        : m_number(number)
    {
    }

    int m_number;
};

} // namespace jet
