/*
 * Shows one item as a picture, heading, text lines and notes, with two steppers that simulate
 * enchanting. Showing and clearing both set m_item and then call showText, which returns to level
 * 0 and reads m_item for the heading. A stepper goes through setEnchant, which works out the first
 * lines again from the stored item. These paths and every resize end in arrange, which places the
 * labels by their current sizes.
 */
#include "ui/main/ItemCard.h"

#include "rules/Enchanting.h"
#include "rules/Grades.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"
#include "ui/common/Pictures.h"

namespace hub {
namespace {

constexpr int TitleLeft = 630;
constexpr int TypeTop = 360;
constexpr int LinesTop = 630;
/// Leaves room for the scroll bar, so that lines do not break differently when it appears.
constexpr int LineWidth = 3600;

bool isHeroWeapon(const Item& item)
{
    return item.isWeapon() && item.type2 == u"영웅";
}

// Decides whether the steppers appear. Pet items, hero weapons and items without a grade are left
// out even if they are weapons or armour.
bool canEnchant(const Item& item)
{
    return (item.isWeapon() || item.isArmour() || item.isAccessory()) && item.grade < NoGrade
           && item.type1 != u"펫" && !isHeroWeapon(item);
}

CardWording wordingFor(const Item& item)
{
    CardWording wording{.pattern = "#,##", .afterSoulshots = " "};
    if (isHeroWeapon(item))
        wording.afterWeaponType = " / 영웅전용";
    // The MP note takes the place of the single blank after the soulshots, so it brings its own
    // spacing.
    if (item.mpDown.value() > 0)
        wording.afterSoulshots = "    ( 엠소모 : " + item.mpDown.text() + " )";
    if (item.unSeal.value() > 0)
        wording.beforeNotes = "봉인해제비용 : " + FormatAmount(item.unSeal, "#,## ") + "(고대의 아데나)";
    return wording;
}

Label* addStepper(QWidget* card, const QString& name, const QString& sign, int top)
{
    auto* stepper = add<Label>(card, name, sign, {3660, top, 210, 210});
    stepper->setFrameShape(QFrame::Box);
    stepper->setIndent(0);
    stepper->setAlignment(Qt::AlignCenter);
    stepper->setCursor(Qt::PointingHandCursor);
    return stepper;
}

} // namespace

ItemCard::ItemCard(QWidget* parent)
    : QScrollArea(parent)
{
    // setWidget takes ownership of the card. The scroll area does not resize it by itself, so
    // arrange and resizeEvent must.
    auto* card = new QWidget;
    setWidget(card);
    setBackgroundRole(QPalette::Base);
    card->setBackgroundRole(QPalette::Base);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);

    picDual = add<PictureBox>(card, "picDual", {90, 90, 480, 480});
    lblCnt = add<Label>(card, "lblCnt", "+1", {600, 120});
    lblTitle = add<NameLabel>(card, "lblTitle", {TitleLeft, 120});
    lblGrade = add<Label>(card, "lblGrade", {TitleLeft, 120});
    lblType = add<Label>(card, "lblType", {TitleLeft, TypeTop});
    for (Label* heading : std::initializer_list<Label*>{lblCnt, lblTitle, lblGrade})
        heading->setBold();
    lblTitle->sizeToText(false, false);
    setTextColour(lblCnt, bgr(0x0000FF));
    setTextColour(lblType, bgr(0x404040));
    setBackColour(lblGrade, Colour::Black);
    setTextColour(lblGrade, Colour::White);
    lblGrade->setContentsMargins(2, 0, 2, 0);

    // The loop variable is a reference to the pointer, so the assignment fills the array. Object
    // names count from 1.
    for (int index = 0; Label * &line : lblName) {
        line = add<Label>(card, indexed("lblName", ++index), {90, LinesTop, LineWidth});
        line->wrap();
    }
    lblNotes = add<Label>(card, "lblNotes", {90, LinesTop, LineWidth});
    lblNotes->wrap();

    // The steppers belong to the viewport, not the card, so they stay in place while the text
    // scrolls.
    lblBPlus = addStepper(viewport(), "lblBPlus", "+", 60);
    lblBMinus = addStepper(viewport(), "lblBMinus", "-", 300);
    on(lblBPlus, &Label::clicked, [this] {
        // Stops at the largest int, where adding one would overflow.
        if (iEnchant < std::numeric_limits<int>::max())
            setEnchant(iEnchant + 1);
    });
    on(lblBMinus, &Label::clicked, [this] {
        if (iEnchant > 0)
            setEnchant(iEnchant - 1);
    });
    ClearItemPanel();
}

void ItemCard::ShowItemCard(const GameFile& game, const Item& item)
{
    // Built before anything changes, so if this throws, the card still shows the earlier item in
    // full.
    const CardText text = cardText(game, item, wordingFor(item));
    m_item = item;
    picDual->show();
    showText(text);
}

void ItemCard::ShowItemPicture(const Item& item)
{
    const auto show = [&] {
        picDual->setPixmap(item.isDualSword() ? dualSwordPicture() : checkedPictureOf(item.name));
    };
    // An error is reported here, so a bad picture does not keep the caller from filling the rest
    // of the sheet.
    guarded(show, [](const Error& error) { tell(error.text("\r\n")); });
}

void ItemCard::ClearItemPanel()
{
    // Must precede showText, which takes the name, grade and steppers from m_item.
    m_item = {};
    picDual->hide();
    showText({});
}

void ItemCard::showText(const CardText& text)
{
    // The level is reset directly, because setEnchant would overwrite the first lines with its own
    // wording.
    iEnchant = 0;
    lblCnt->hide();
    lblBPlus->setVisible(canEnchant(m_item));
    lblBMinus->setVisible(canEnchant(m_item));

    lblTitle->setText(m_item.name);
    lblGrade->setText(gradeLetter(m_item.grade));
    lblGrade->setVisible(isGraded(m_item.grade));
    lblType->setText(text.type);
    // A list shorter than the labels yields empty strings, which clear what the earlier item left.
    for (int index = 0; Label * line : lblName)
        line->setText(text.lines.value(index++));
    lblNotes->setText(text.notes);
    arrange();
    ensureVisible(0, 0);
}

// Each figure starts from the stored item, not from the text on show, so stepping up and down does
// not add up bonuses. A stored 100 with a bonus of 12 at level 3 reads "112  (+3)"; at level 0 the
// suffix is gone.
void ItemCard::setEnchant(int level)
{
    iEnchant = level;
    lblCnt->setText("+" + QString::number(level));
    lblCnt->setVisible(level > 0);

    const QString suffix = level > 0 ? "  (+" + QString::number(level) + ")" : QString();
    const auto raised = [&](Number stored, qint64 bonus) {
        return FormatAmount(stored.whole() + bonus, "#,###") + suffix;
    };
    // A weapon has two figures to rewrite. Anything else with visible steppers is armour or an
    // accessory and has only its defence in the first line.
    if (m_item.isWeapon()) {
        const WeaponBonus bonus =
            weaponEnchantBonus(m_item.grade, m_item.hands, m_item.type1 == u"활", level);
        lblName[0]->setText("공격력 : " + raised(m_item.attackP, bonus.physical));
        lblName[1]->setText("마법력 : " + raised(m_item.attackM, bonus.magic));
    } else {
        lblName[0]->setText(defenceCaption(m_item)
                            + raised(m_item.defence, defenceEnchantBonus(m_item.grade, level)));
    }
    arrange();
}

/// The heading runs from left to right, and a long name wraps before the steppers with its grade beside it.
/// A line that wraps pushes those below it down.
void ItemCard::arrange()
{
    const auto rightOf = [](const QWidget* label, int gap) { return label->x() + label->width() + px(gap); };
    const int titleLeft = iEnchant > 0 ? rightOf(lblCnt, 30) : px(TitleLeft);
    // isHidden tells whether the label itself was hidden; isVisible would also be false while the
    // window is not yet shown.
    const int gradeRoom = lblGrade->isHidden() ? 0 : px(60) + lblGrade->width();
    // With the stepper at 244 pixels, a margin of 6, 20 for the grade and the title at 42, 176
    // remain. The lower limit of 1 keeps the width positive on a narrow card.
    const int room = std::max(1, lblBPlus->x() - px(90) - gradeRoom - titleLeft);
    lblTitle->fitWithin(room);
    lblTitle->move(titleLeft, lblTitle->y());
    // Comes after the title is fitted and moved, since it starts from the title's right edge.
    lblGrade->move(rightOf(lblTitle, 60), lblGrade->y());

    // The height at unlimited width is that of one line, so this is what wrapping added: 28
    // against 14 gives 14.
    const int extra = std::max(0, lblTitle->height() - lblTitle->heightForWidth(QWIDGETSIZE_MAX));
    lblType->move(lblType->x(), px(TypeTop) + extra);
    int top = px(LinesTop) + extra;
    int bottom = top;
    // Labels without text do not move the bottom, so empty lines at the end and the gap before
    // empty notes add nothing to scroll.
    const auto stack = [&](Label* line) {
        top = line->stackAt(top);
        bottom = line->text().isEmpty() ? bottom : top;
    };
    std::ranges::for_each(lblName, stack);
    top += px(30);
    stack(lblNotes);
    widget()->resize(width(), bottom);
}

void ItemCard::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    widget()->resize(width(), widget()->height());
    // The steppers move before arrange, which measures the title's room from them. The viewport's
    // width leaves out the scroll bar, so they stay clear of it.
    for (Label* stepper : {lblBPlus, lblBMinus})
        stepper->move(viewport()->width() - stepper->width() - px(45), stepper->y());
    arrange();
}

} // namespace hub
