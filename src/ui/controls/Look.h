#pragma once

#include <QColor>
#include <QFont>

class QWidget;

/// Lengths are designed in twips; 15 of them are one device-independent pixel.
constexpr int px(int twips)
{
    return (twips + (twips < 0 ? -7 : 7)) / 15;
}

constexpr int toTwips(int pixels)
{
    return pixels * 15;
}

/// A colour written blue first, as 0xBBGGRR.
constexpr QColor bgr(unsigned colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
            static_cast<int>(colour >> 16)};
}

namespace Colour {

inline constexpr QColor White = bgr(0xFFFFFF);
inline constexpr QColor Black = bgr(0x000000);
/// The pale yellow of headers and of every second row.
inline constexpr QColor Band = bgr(0xBBFFFF);
inline constexpr QColor Header = bgr(0xC0FFFF);
inline constexpr QColor Selection = bgr(0xFF8080);
inline constexpr QColor GridLine = bgr(0xC0C0C0);
inline constexpr QColor ButtonFace = bgr(0xF0F0F0);
inline constexpr QColor Link = bgr(0xFF0000);

} // namespace Colour

QFont programFont(double points = 9, bool bold = false);

/// Gives the application its style, light palette, font and Qt's Korean button texts. The program may bring
/// the translation in `translations/` beside it, and fonts in `fonts/`.
void applyLook();

void setTextColour(QWidget* widget, const QColor& colour);
void setBackColour(QWidget* widget, const QColor& colour);
