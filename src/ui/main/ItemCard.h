#pragma once

#include "ui/common/CardText.h"
#include "ui/controls/Controls.h"

#include <QScrollArea>

namespace hub {

/// The selected item's card, with the enchant simulator that rewrites its first lines. Text that needs more
/// room than the card has scrolls.
class ItemCard : public QScrollArea {
public:
    explicit ItemCard(QWidget* parent);

    /// Shows the item at enchant level 0.
    void ShowItemCard(const GameFile& game, const Item& item);
    /// Reports a damaged picture file, and then keeps the picture it had.
    void ShowItemPicture(const Item& item);
    void ClearItemPanel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setEnchant(int level);
    void showText(const CardText& text);
    void arrange();

    PictureBox* picDual;
    Label* lblCnt;
    NameLabel* lblTitle;
    Label* lblGrade;
    Label* lblType;
    std::array<Label*, CardText::LineCount> lblName{};
    Label* lblNotes;
    Label* lblBPlus;
    Label* lblBMinus;

    Item m_item;
    int iEnchant = 0;
};

} // namespace hub
