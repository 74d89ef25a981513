/*
 * Lists the weapon abilities that the selected smith can give and shows what the clicked one
 * costs. The link handler picks the range of stages by the kind of smith, and the list is built
 * with one row for each ability of each weapon, then sorted by a hidden key. A click reads weapon,
 * ability and stage back from the row, so the texts in the grid are the input for the card and the
 * needs.
 */
#include "ui/npc/SpecialAbilities.h"

#include "app/Databases.h"
#include "data/NpcServices.h"
#include "data/WeaponAbilities.h"
#include "rules/AbilityCost.h"
#include "text/Amount.h"
#include "text/Strings.h"
#include "ui/common/Pictures.h"

namespace npc {
namespace {

enum Column { SortKey, RowNumber, Name, Stage, Grade };

// A weapon of grade 2 and stage 13 gets a key that starts with "20170", one of stage 12 "20180",
// so stage 13 comes first. Taking the stage from 30 keeps two digits for stages 1 to 20, which the
// order as text depends on. The second cell stays empty until the rows are numbered.
QStringList abilityRow(const Item& weapon, const QString& ability)
{
    // As text this orders by grade, the higher stage first, then by weapon and ability.
    const QString key = QString::number(weapon.grade) + "0" + QString::number(30 - weapon.soulOre) + "0"
                        + weapon.name + " " + ability;
    return {key,
            {},
            " " + withAbility(weapon.name, ability),
            QString::number(weapon.soulOre),
            gradeLetter(weapon.grade)};
}

std::vector<Need> needsOf(const QString& weapon, const WeaponAbility& ability, int stage, int castleTax)
{
    std::vector<Need> needs{need(weapon, "1"), need(ability.colour, "1")};
    // The stage is added after `need` has looked up the picture, which goes by the plain colour.
    needs.back().name += "-단계" + ability.stage.text();
    // A stage without a known cost asks for no more than the weapon and the crystal, and the fee
    // is left out when it comes to nothing.
    if (const auto cost = abilityCost(stage)) {
        needs.push_back(need(gemstoneName(cost->gemstoneGrade), FormatAmount(ability.gemstones, "#,##")));
        if (const qint64 fee = cost->fee(castleTax); fee > 0)
            needs.push_back(feeNeed(fee, castleTax));
    }
    return needs;
}

} // namespace

SpecialAbilities::SpecialAbilities(Counter& counter)
    : m_counter(counter)
{
    fgrd1 = counter.addList("fgrd1",
                            {hiddenColumn(), narrowColumn(), nameColumn(3270), narrowColumn("Lv."),
                             narrowColumn("급"), marginColumn()},
                            [this] { fgrd1_Click(); });
    lblDialSmith2 =
        counter.addLink("lblDialSmith2", "무기 특수능력 부여", {150, 330}, [this] { lblDialSmith2_Click(); });
}

void SpecialAbilities::lblDialSmith2_Click()
{
    m_counter.showLists({fgrd1});
    // The ranges do not overlap: Mammon's smith starts one stage above the last that the others
    // offer.
    if (m_counter.npcIsSelected && m_counter.npc.isMammonSmith())
        ShowSpecialAbilityList(LastTownStage + 1, SoulCrystalStages);
    else if (m_counter.npcIsSelected)
        ShowSpecialAbilityList(FirstAbilityStage, LastTownStage);
    fgrd1->highlightRow(fgrd1->row());
}

void SpecialAbilities::ShowSpecialAbilityList(int lowestStage, int highestStage)
{
    fgrd1->setList({});
    const auto weapons = weaponsOfStages(GameDb(), lowestStage, highestStage);
    if (weapons.empty()) {
        fgrd1->hide();
        return;
    }
    Rows rows;
    for (Progress progress(m_counter.progressBar(), weapons.size()); const Item& weapon : weapons) {
        for (const QString& ability : weapon.abilities)
            rows.push_back(abilityRow(weapon, ability));
        progress.step();
    }
    fgrd1->setList(rows);
    fgrd1->sortRows(SortKey, SortKey, GridSort::Text);
    // Numbered only after the sort, or the numbers would be scattered with the rows.
    fgrd1->numberRows(RowNumber);
}

void SpecialAbilities::fgrd1_Click()
{
    InfoPanel& info = m_counter.info();
    info.hideNeeds();
    const QString name = currentText(fgrd1, Name);
    if (name.isEmpty())
        return;
    const GameDb game;
    const auto ability = abilityByName(game, name);
    if (!ability) {
        info.ClearItemPanel();
        return;
    }

    const QString weapon = GetField(name, "-", 1).trimmed();
    // The card is filled as for the plain weapon first. Picture and notes are then replaced, so
    // these calls have to come after it.
    info.ShowItemCard(game, weapon);
    info.card().setPicture(pictureOf(weapon, 1));
    info.card().setAbility(GetField(fgrd1->text(fgrd1->row(), Name), "-", 2));
    info.card().setNotes(ability->notes);
    info.showNeeds(
        needsOf(weapon, *ability, currentText(fgrd1, Stage).toInt(), m_counter.npc.castleTax.whole()));
}

} // namespace npc
