#pragma once

#include "ui/common/CardText.h"
#include "ui/controls/Controls.h"

namespace npc {

/// One item: its picture, name, type, figures and notes. The card grows when its texts need more room.
class ItemCard : public Panel {
public:
    explicit ItemCard(QWidget* parent);

    /// Replaces everything but the ability. A null picture hides the picture box.
    void setItem(const QPixmap& picture, const QString& title, const CardText& text);
    void setPicture(const QPixmap& picture);
    /// The special ability, which stands beside the title.
    void setAbility(const QString& ability);
    void setNotes(const QString& notes);

private:
    void arrange();

    PictureBox* picDual;
    NameLabel* lblTitle;
    NameLabel* lblOption;
    Label* lblType;
    std::array<Label*, CardText::LineCount> lblName{};
    Label* lblNotes;
};

} // namespace npc
