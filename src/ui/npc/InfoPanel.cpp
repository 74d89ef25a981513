/*
 * Stacks the item card, the material panel and the value box in one scrolling column and fills
 * them for the NPC screens. Callers only set contents or visibility. The boxes report their own
 * changes of size and visibility to `eventFilter`, which runs `arrange` to move what lies below
 * and to fit the scrolled area. An ability set on the card outlives `ShowItemCard` and
 * `showBriefCard`, and goes with `ClearItemPanel`.
 */
#include "ui/npc/InfoPanel.h"

#include "rules/Crafting.h"
#include "text/Amount.h"
#include "text/Strings.h"
#include "ui/common/Pictures.h"
#include "ui/npc/TextFlow.h"

#include <QEvent>

namespace npc {
namespace {

/// Some families of items, named by what stands before the "-", share one picture.
QString pictureName(const QString& item)
{
    static const QStringList families{"부적",       "행운의부적", "설계도",   "성형의물약", "헤어체인지물약",
                                      "염색의물약", "초록루어",   "자빛루어", "황색루어"};
    static const QStringList packs{"무급정령탄압축팩", "무급마정탄압축팩", "무급축마정탄압축팩"};
    static const QStringList greaterPacks{"고급무급정령탄압축팩", "고급무급마정탄압축팩",
                                          "고급무급축마정탄압축팩"};

    // Fields count from 1, so this is the part before the first "-": a name that starts with "부적-"
    // is looked up as "부적". A family in none of the lists keeps the full item name.
    const QString family = GetField(item, "-", 1);
    if (packs.contains(family))
        return "압축팩";
    if (greaterPacks.contains(family))
        return "고급압축팩";
    return families.contains(family) ? family : item;
}

} // namespace

InfoPanel::InfoPanel(QWidget* parent)
    : QScrollArea(parent)
{
    auto* content = new QWidget;
    add<Label>(content, "lblName(0)", "아이템정보", {0, 90});
    pic1 = add<ItemCard>(content, "pic1", {0, 300, BoxWidth, 3075});
    m_needsHeading = add<Label>(content, "lblName(7)", "필요한 아이템");
    pic2 = add<MaterialPanel>(content, "pic2");
    picWon = add<::Panel>(content, "picWon", {0, 0, BoxWidth, 1275});
    lblWon = add<Label>(picWon, "lblWon", {60, 60, 3360, 1080});
    lblWon->wrap();

    setWidget(content);
    content->setBackgroundRole(QPalette::Base);
    setBackgroundRole(QPalette::Base);
    // Centred, the boxes give up their margins to the scroll bar and keep their width.
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // The filter goes on last, when all the widgets that `arrange` moves exist. The heading needs
    // none, as its place depends on `pic1` alone.
    for (QWidget* box : std::initializer_list<QWidget*>{pic1, pic2, picWon})
        box->installEventFilter(this);
}

bool InfoPanel::ShowItemCard(const GameFile& game, const QString& sItemName, double iPrice)
{
    const auto item = itemByName(game, sItemName);
    if (!item) {
        ClearItemPanel();
        return false;
    }
    CardWording wording{.pattern = "#,##0"};
    // A price of 0, the default, or an item without crystals leaves the wording as it is, so the
    // cost of one crystal is worked out only from two positive figures.
    if (const double crystals = item->crystal.value(); crystals > 0 && iPrice > 0)
        wording.afterCrystals = "   (" + FormatAmount(costOfOne(iPrice, crystals), "#,##0.0#") + ")";
    pic1->setItem(pictureOf(pictureName(sItemName)), sItemName, cardText(game, *item, wording));
    return true;
}

void InfoPanel::showBriefCard(const GameFile& game, const QString& name, const QPixmap& picture)
{
    const auto item = itemByName(game, name);
    // An unknown item still gets its picture and name, with empty texts below them.
    pic1->setItem(picture, name,
                  item ? CardText{"무게 : " + item->weight.text(), {item->notes}} : CardText());
}

void InfoPanel::ClearItemPanel()
{
    // The ability is emptied on its own because `setItem` leaves it alone.
    pic1->setAbility({});
    pic1->setItem({}, {}, {});
    hideNeeds();
}

void InfoPanel::showNeeds(const std::vector<Need>& needs)
{
    pic2->setNeeds(needs);
    pic2->show();
}

void InfoPanel::hideNeeds()
{
    pic2->hide();
    pic2->setNeeds({});
}

void InfoPanel::setNeedsOffered(bool offered)
{
    m_needsHeading->setVisible(offered);
    pic2->setVisible(offered);
}

void InfoPanel::showValue(const QString& text)
{
    lblWon->setText(text);
    picWon->show();
}

void InfoPanel::hideValue()
{
    picWon->hide();
    lblWon->setText({});
}

bool InfoPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // QScrollArea also filters the events of the content widget, whose parent is the viewport. The
    // test on the parent leaves those out, so the resize at the end of `arrange` does not start it
    // again. The ToParent events come even while the window itself is hidden, which keeps the
    // layout right before it first shows.
    if (watched->parent() == widget()
        && (type == QEvent::Resize || type == QEvent::ShowToParent || type == QEvent::HideToParent))
        arrange();
    // The base class needs the content's resize events to adjust its scroll bars.
    return QScrollArea::eventFilter(watched, event);
}

/// Each box follows the one above it, and the panel scrolls no further than the last that shows.
void InfoPanel::arrange()
{
    const auto below = [](const QWidget* box) { return box->y() + box->height() + px(75); };
    m_needsHeading->move(0, below(pic1));
    pic2->move(0, m_needsHeading->y() + px(240));
    picWon->move(0, below(pic2));

    int bottom = 0;
    // `isHidden` tells whether the box itself was hidden, whatever the state of the window. With
    // `picWon` hidden and `pic2` shown, the bottom is 75 twips below `pic2`. A hidden `pic2` still
    // keeps its room above `picWon`.
    for (const QWidget* box : std::initializer_list<QWidget*>{pic1, pic2, picWon})
        bottom = box->isHidden() ? bottom : below(box);
    widget()->resize(px(BoxWidth), bottom);
}

} // namespace npc
