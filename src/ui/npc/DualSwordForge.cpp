/*
 * Lists the dual swords of the selected smith's type and, for a clicked one, shows its card and
 * what the smith takes for it. The list and the card are joined by the name alone: a click reads
 * it from the row, and ShowDualSwordCard looks it up again both as a dual sword and as an item.
 * The smith's type, role and tax come from the shared counter.
 */
#include "ui/npc/DualSwordForge.h"

#include "app/Databases.h"
#include "data/DualSwords.h"
#include "rules/Grades.h"
#include "rules/NpcPrices.h"
#include "rules/Smiths.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"

namespace npc {
namespace {

enum Column { RowNumber, Name };

// The order is the order of display: the two weapons, one of each, then the smith's materials, and
// the fee last.
std::vector<Need> needsOf(const DualSword& sword, const Npc& smith)
{
    std::vector<Need> needs{need(sword.weapons[0], "1"), need(sword.weapons[1], "1")};
    auto materials = smithMaterials(smith.smithType, sword.mainCount, sword.stampCount);
    // Mammon's smith names the stamps first.
    if (smith.isMammonSmith())
        std::ranges::reverse(materials);
    for (const SmithMaterial& material : materials)
        needs.push_back(need(material.name, FormatAmount(material.count, "#,##")));

    // A tax of 0 adds no fee row at all.
    if (const int tax = smith.castleTax.whole(); tax > 0)
        needs.push_back(feeNeed(forgingFee(sword.feeRate, tax), tax));
    return needs;
}

// The item is taken by value, so the changed type reaches the card only. The extra sentence for
// Mammon's smith is a supplement to existing notes and does not appear on its own.
CardText swordText(const GameFile& game, const DualSword& sword, Item item, const Npc& smith)
{
    // Whatever a smith forges has a weapon's card, however its row is filed.
    item.type = "무기";
    CardText text = cardText(game, item, {.pattern = "#,##"});
    text.notes = dualSwordNotes(sword);
    if (smith.isMammonSmith() && !text.notes.isEmpty())
        text.notes += " PvP시 가해지는 데미지가 증가한다.";
    return text;
}

} // namespace

DualSwordForge::DualSwordForge(Counter& counter)
    : m_counter(counter)
{
    // The handler reads fgrd3 when a row is clicked, by which time the assignment is complete.
    fgrd3 = counter.addList("fgrd3", {narrowColumn(), nameColumn(3670), narrowColumn("급"), marginColumn()},
                            [this] { ShowDualSwordCard(currentText(fgrd3, Name)); });
    lblDialSmith1 =
        counter.addLink("lblDialSmith1", "이도류 제작", {150, 90}, [this] { lblDialSmith1_Click(); });
}

void DualSwordForge::show()
{
    lblDialSmith1->show();
    ShowDualSwordList();
}

void DualSwordForge::lblDialSmith1_Click()
{
    m_counter.info().card().setAbility({});
    ShowDualSwordList();
}

void DualSwordForge::ShowDualSwordList()
{
    m_counter.showLists({fgrd3});
    if (!m_counter.npcIsSelected)
        return;
    CurrentItemCode = m_counter.npc.smithType;
    // Emptied before the database is read, so that a failure does not leave another smith's swords
    // standing.
    fgrd3->setList({});
    const GameDb game;
    const auto swords = dualSwordsOfType(game, m_counter.npc.smithType);
    // A sword without an item of its name stays in the list with "X" for its grade. A click on it
    // empties the info panel and shows no card.
    const auto rowOf = [&](const DualSword& sword) {
        const auto item = itemByName(game, sword.name);
        return QStringList{" " + sword.name, item ? gradeLetter(item->grade) : "X"};
    };
    setNumberedList(fgrd3, m_counter.rowsOf(swords, rowOf));
    // Hidden when the smith has no swords. This goes by the swords found and not by the rows made
    // from them.
    fgrd3->setHidden(swords.empty());
}

void DualSwordForge::ShowDualSwordCard(const QString& name)
{
    // Without a name the panel keeps what it shows. With one it is emptied before the lookups, so
    // a name that is not found leaves no earlier card behind.
    if (name.isEmpty())
        return;
    InfoPanel& info = m_counter.info();
    info.ClearItemPanel();
    const GameDb game;
    const auto sword = dualSwordByName(game, name);
    const auto item = itemByName(game, name);
    if (!sword || !item)
        return;
    info.card().setItem(dualSwordPicture(), name, swordText(game, *sword, *item, m_counter.npc));
    info.showNeeds(needsOf(*sword, m_counter.npc));
}

} // namespace npc
