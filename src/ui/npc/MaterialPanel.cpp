/*
 * Builds the entries for what an NPC asks and stacks them in a panel with a fixed set of five
 * lines. The widgets are made once, and `setNeeds` refills and moves all of them, so nothing stays
 * from the needs before.
 */
#include "ui/npc/MaterialPanel.h"

#include "text/Amount.h"
#include "ui/common/Pictures.h"
#include "ui/npc/TextFlow.h"

namespace npc {
namespace {

/// A few items are shown with blanks that their names in the files lack.
QString shownName(const QString& item)
{
    for (const QString shown :
         {"정화의 돌", "이도류 제작 인지", "고대의 아데나", "디멘션 다이아몬드", "노블레스 게이트 패스"}) {
        if (QString(shown).remove(u' ') == item)
            return shown;
    }
    return item;
}

} // namespace

Need need(const QString& item, const QString& count)
{
    // The picture is looked up by the name in the files; only the text beside it gets the blanks.
    return {pictureOf(item), shownName(item), "x " + count};
}

Need feeNeed(qint64 adena, int castleTax)
{
    return need("아데나", FormatAmount(adena, "#,## ") + " (" + QString::number(castleTax) + "%)");
}

MaterialPanel::MaterialPanel(QWidget* parent)
    : Panel(parent)
{
    for (int number = 1; Line & line : m_lines) {
        line = {add<PictureBox>(this, indexed("picDual", number), {90, 90, 480, 480}),
                addBoxLabel(this, indexed("lblDual", 2 * number - 1), BesidePicture),
                addBoxLabel(this, indexed("lblDual", 2 * number), BesidePicture)};
        ++number;
    }
}

void MaterialPanel::setNeeds(const std::vector<Need>& needs)
{
    int top = px(90);
    for (size_t index = 0; const Line& line : m_lines) {
        // Lines without a need are emptied, and needs past the fifth are not shown.
        const Need shown = index < needs.size() ? needs[index] : Need();
        ++index;
        line.picture->setPixmap(shown.picture);
        line.picture->setHidden(shown.picture.isNull());
        line.name->setText(shown.name);
        line.count->setText(shown.count);

        line.picture->move(line.picture->x(), top);
        const int textBottom = line.count->stackAt(line.name->stackAt(top + px(30)));
        // A line takes at least 510 twips, even when empty, and more if its texts wrap. Five such
        // lines make the panel 90 + 2550 + 75 = 2715 twips high.
        top = std::max(top + px(510), textBottom + px(30));
    }
    resize(px(BoxWidth), top + px(75));
}

} // namespace npc
