/*
 * Fits a card to the texts of the class it is given. The description is set first, the battle type
 * is moved under its wrapped height, and the card's own height follows from both.
 */
#include "ui/reference/ClassCard.h"

namespace reference {

ClassCard::ClassCard(QWidget* parent)
    : Panel(parent)
{
    imgLogos = add<PictureBox>(this, "imgLogos", {90, 90, 1065, 1080});
    lblTitle = add<Label>(this, "lblTitle", {1230, 90});
    lblTitle->setBold(11.25);
    lblClass = add<Label>(this, "lblClass", {1230, 450, 6990});
    lblClass->wrap();
    lblTypes = add<Label>(this, "lblTypes", {1230, 990});
    lblTypes->setBold();
    lblType = add<Label>(this, "lblType", {1230, 900, 6990});
    lblType->wrap();
}

void ClassCard::showClass(const CharacterClass& shown, const QPixmap& picture)
{
    lblTitle->setText(shown.name + " (" + shown.englishName + ")");
    lblClass->setText(shown.description);
    lblTypes->setText("전투 타입 :");
    // The blanks carry the first line past the caption, which lies in the same place.
    lblType->setText(QString(18, u' ') + shown.battleType);
    for (Label* label : {lblTypes, lblType})
        label->move(label->x(), lblClass->y() + lblClass->height() + px(120));
    // Of the 720 twips, 450 lie above the description and 120 between the texts, which leaves 150
    // below.
    resize(width(), std::max(px(2200), lblClass->height() + lblType->height() + px(720)));

    imgLogos->setPixmap(picture);
    imgLogos->resize(picture.size());
}

} // namespace reference
