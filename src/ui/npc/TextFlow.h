#pragma once

#include "ui/controls/Controls.h"

namespace npc {

/// Of each box in the info panel, and of the text in it; in twips.
inline constexpr int BoxWidth = 3525;
inline constexpr int BoxTextRight = BoxWidth - 45;
/// Where text starts beside a picture.
inline constexpr int BesidePicture = 630;

/// A label that starts at `left` and wraps at the edge of its box.
inline Label* addBoxLabel(QWidget* box, const QString& name, int left)
{
    auto* label = add<Label>(box, name, {left, 0, BoxTextRight - left});
    label->wrap();
    return label;
}

} // namespace npc
