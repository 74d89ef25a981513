/*
 * Lays out one item as a picture with title, ability and type beside it, and figures and notes
 * below. The setters for texts end in `arrange`, which measures the labels from top to bottom and
 * then sets the card's height. That resize is what a parent can watch to move its other boxes.
 */
#include "ui/npc/ItemCard.h"

#include "ui/npc/TextFlow.h"

namespace npc {
namespace {

constexpr int LeastHeight = 3075;

/// Makes the label as wide as its text, up to the edge of the card.
void shrinkToText(NameLabel* label)
{
    label->fitWithin(px(BoxTextRight - BesidePicture));
}

NameLabel* addNameLabel(QWidget* box, const QString& name)
{
    auto* label = add<NameLabel>(box, name, {BesidePicture, 0, BoxTextRight - BesidePicture});
    label->sizeToText(false, false);
    return label;
}

} // namespace

ItemCard::ItemCard(QWidget* parent)
    : Panel(parent)
{
    picDual = add<PictureBox>(this, "picDual(0)", {90, 90, 480, 480});
    lblTitle = addNameLabel(this, "lblTitle");
    lblOption = addNameLabel(this, "lblOption");
    lblType = addBoxLabel(this, "lblType", BesidePicture);
    for (int index = 0; auto& line : lblName)
        line = addBoxLabel(this, indexed("lblName", ++index), 90);
    lblNotes = addBoxLabel(this, "lblNotes", 90);

    lblTitle->setBold();
    lblOption->setBold();
    setTextColour(lblOption, bgr(0xFF0000));
    setTextColour(lblType, bgr(0x404040));
}

void ItemCard::setItem(const QPixmap& picture, const QString& title, const CardText& text)
{
    picDual->setPixmap(picture);
    picDual->setHidden(picture.isNull());
    lblTitle->setText(title);
    lblType->setText(text.type);
    // `value` gives an empty string past the last entry, so lines left over from a longer card are
    // blanked.
    for (int index = 0; Label * line : lblName)
        line->setText(text.lines.value(index++));
    // Goes last because it runs `arrange`, which then measures the new texts all at once.
    setNotes(text.notes);
}

void ItemCard::setPicture(const QPixmap& picture)
{
    picDual->setPixmap(picture);
}

void ItemCard::setAbility(const QString& ability)
{
    lblOption->setText(ability);
    arrange();
}

void ItemCard::setNotes(const QString& notes)
{
    lblNotes->setText(notes);
    arrange();
}

/// A text that wraps pushes those below it down, and an ability without room beside the title goes under it.
void ItemCard::arrange()
{
    shrinkToText(lblTitle);
    shrinkToText(lblOption);
    int top = lblTitle->stackAt(px(120));
    lblOption->move(lblTitle->x() + lblTitle->width() + px(60), lblTitle->y());
    // The ability is first put 60 twips right of the title. If its right edge passes 3480 twips,
    // it returns to the title's left edge and is stacked below, which moves the type down too.
    if (!lblOption->text().isEmpty() && lblOption->geometry().right() > px(BoxTextRight)) {
        lblOption->move(lblTitle->pos());
        top = lblOption->stackAt(top);
    }
    top = lblType->stackAt(top + px(30)) + px(60);

    int textBottom = top;
    const auto addLine = [&](Label* line) {
        top = line->stackAt(top);
        // A blank line takes its room but does not count as text, so blanks at the end do not make
        // the card grow.
        textBottom = line->text().trimmed().isEmpty() ? textBottom : top;
    };
    std::ranges::for_each(lblName, addLine);
    top += px(30);
    addLine(lblNotes);
    // Text that ends at 3000 twips needs 3060 and leaves the card at its least height of 3075;
    // text that ends at 3100 makes it 3160.
    resize(px(BoxWidth), std::max(px(LeastHeight), textBottom + px(60)));
}

} // namespace npc
