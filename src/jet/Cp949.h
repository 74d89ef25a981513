#pragma once

// The Korean code page 949, in which Jet 3 files keep their text. The table is compiled in, so
// that no system codec is needed (Qt on Windows has none for it).

#include <QByteArray>
#include <QString>

#include <optional>

namespace jet::cp949 {

/// The text, or nullopt where a byte or a pair of bytes has no character.
std::optional<QString> decode(QByteArrayView bytes);

/// The bytes, or nullopt where a character has no code.
std::optional<QByteArray> encode(QStringView text);

} // namespace jet::cp949
