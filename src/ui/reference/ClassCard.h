#pragma once

#include "data/Classes.h"
#include "ui/controls/Controls.h"

namespace reference {

/// A class's picture, names, description and battle type.
class ClassCard : public Panel {
public:
    explicit ClassCard(QWidget* parent);

    /// The card takes the height that its texts need.
    void showClass(const CharacterClass& shown, const QPixmap& picture);

private:
    PictureBox* imgLogos;
    Label* lblTitle;
    Label* lblClass;
    Label* lblTypes;
    Label* lblType;
};

} // namespace reference
