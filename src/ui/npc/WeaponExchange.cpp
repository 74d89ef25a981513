/*
 * Offers Mammon's smith's two weapon exchanges as a pair of linked lists. A link sets the mode and
 * fills the upper list from the game database. A click on a row there fills the lower list with
 * the weapons that may be handed over for it and passes what is needed to the info panel. The
 * chosen weapon is not kept in a field: isDualSword() and tier() read it back from the cells of
 * the upper list's current row, so they make sense only while a weapon's row is current.
 */
#include "ui/npc/WeaponExchange.h"

#include "app/Databases.h"
#include "data/NpcServices.h"
#include "rules/Grades.h"
#include "rules/Smiths.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"

namespace npc {
namespace {

enum WeaponColumn { SortKey, DualFlag, RowNumber, Name, Grade, Crystals };
enum CandidateColumn { CandidateNumber, CandidateName };

/// The cells that both lists show of a weapon, from an empty number on.
QStringList shownCells(const Item& weapon)
{
    // The first cell stays empty until numberRows() fills it, which has to wait for the sorting.
    return {{}, " " + weapon.name, gradeLetter(weapon.grade), FormatAmount(weapon.crystal, "#,## ")};
}

QStringList weaponRow(const Item& weapon)
{
    // As text this orders by grade, dual swords last, the most crystals first, then by name.
    const QString flag = weapon.isDualSword() ? "1" : "0";
    // Grade 3, not dual and 1,500 crystals give "3 00 8500 " and the name; 2,000 crystals give
    // 8000, which sorts before 8500. The differences are compared as text, so they order correctly
    // among those with the same number of digits.
    const QString key = QString::number(weapon.grade) + " 0" + flag + " "
                        + PlainNumber(10'000 - weapon.crystal.value()) + " " + weapon.name;
    return QStringList{key, flag} + shownCells(weapon);
}

Rows noCandidates()
{
    return {{"", " 없음"}};
}

} // namespace

WeaponExchange::WeaponExchange(Counter& counter)
    : m_counter(counter)
{
    std::vector columns{narrowColumn(), nameColumn(2770), narrowColumn("급"), amountColumn(900, "결정체"),
                        marginColumn()};
    // The two hidden columns put SortKey and DualFlag in front of the columns shared with the
    // lower list, so the visible cells start at RowNumber here and at CandidateNumber there.
    std::vector weaponColumns{hiddenColumn(), hiddenColumn()};
    weaponColumns.insert(weaponColumns.end(), columns.begin(), columns.end());
    fgrd10 = counter.addList("fgrd10", weaponColumns, [this] { fgrd10_Click(); });
    fgrd11 = counter.addList("fgrd11", columns);
    lblDialSmith3 =
        counter.addLink("lblDialSmith3", "상위무기교환", {2520, 90}, [this] { listWeapons(Upwards); });
    lblDialSmith4 =
        counter.addLink("lblDialSmith4", "동급무기교환", {2520, 330}, [this] { listWeapons(WithinTier); });
}

void WeaponExchange::showLinks()
{
    lblDialSmith3->show();
    lblDialSmith4->show();
}

void WeaponExchange::fitHeight(int windowHeight, int bottom)
{
    // The calculation is in twips and turned back to pixels at the end. A height of 9,000 twips
    // puts the split at 6,000 and ends the upper list at 5,940, which leaves a gap of 60.
    const int split = toTwips(windowHeight) * 2 / 3;
    extendDownTo(fgrd10, px(split - 60));
    fgrd11->move(fgrd11->x(), px(split));
    extendDownTo(fgrd11, bottom);
}

void WeaponExchange::listWeapons(Mode mode)
{
    m_mode = mode;
    fgrd11->setText(0, CandidateName, mode == Upwards ? "필요한 아이템" : "교환 가능 아이템");
    m_counter.info().ClearItemPanel();
    m_counter.info().setNeedsOffered(true);
    m_counter.showLists({fgrd10, fgrd11});
    // Both lists are emptied before the database is read, so neither an early return nor a failed
    // read leaves rows from the other mode.
    fgrd10->setList({});
    fgrd11->setList({});

    Rows rows;
    for (const Item& weapon : exchangeableWeapons(GameDb()))
        rows.push_back(weaponRow(weapon));
    if (rows.empty())
        return;
    fgrd10->setList(rows);
    fgrd10->sortRows(SortKey, SortKey, GridSort::Text);
    fgrd10->numberRows(RowNumber);
}

void WeaponExchange::fgrd10_Click()
{
    const QString name = currentText(fgrd10, Name);
    if (name.isEmpty())
        return;
    const GameDb game;
    InfoPanel& info = m_counter.info();
    info.showNeeds(m_mode == Upwards ? exchangeUpwards(game) : exchangeWithinTier());
    info.ShowItemCard(game, name);
    if (isDualSword())
        info.card().setPicture(dualSwordPicture());
}

std::vector<Need> WeaponExchange::exchangeUpwards(const GameFile& game)
{
    // Without a step for this tier there is nothing to hand over, and the empty result leaves the
    // info panel without needs.
    const auto step = exchangeUpTo(tier(), isDualSword());
    if (!step) {
        listCandidates(noCandidates());
        return {};
    }
    Rows rows;
    for (const Item& weapon : weaponsOfTier(game, step->given.grade, step->given.crystals, isDualSword()))
        rows.push_back(shownCells(weapon));
    if (rows.empty())
        fgrd11->setList(noCandidates());
    else
        listCandidates(rows);
    return {oneCandidate("왼쪽의 필요한 아이템중 한개"),
            need(AncientAdena, FormatAmount(step->ancientAdena, "#,##"))};
}

std::vector<Need> WeaponExchange::exchangeWithinTier()
{
    Rows rows;
    for (int row = 1; row < fgrd10->rows(); ++row) {
        // The listed rows are searched instead of the database. A dual sword matches only dual
        // swords, and the name has to differ so that the weapon is not offered for itself.
        const auto same = [&](int column) {
            return fgrd10->text(row, column).trimmed() == currentText(fgrd10, column);
        };
        if (same(Crystals) && same(Grade) && same(DualFlag) && !same(Name))
            rows.push_back(
                {{}, " " + fgrd10->text(row, Name), fgrd10->text(row, Grade), fgrd10->text(row, Crystals)});
    }
    if (rows.empty() || !exchangesWithinTier(tier())) {
        listCandidates(noCandidates());
        return {};
    }
    listCandidates(rows);
    return {oneCandidate("왼쪽의 교환 가능 아이템중 한개")};
}

void WeaponExchange::listCandidates(const Rows& rows)
{
    fgrd11->setList(rows);
    fgrd11->sortRows(CandidateName, CandidateName, GridSort::Text);
    fgrd11->numberRows(CandidateNumber);
    fgrd11->highlightRow(1);
}

Need WeaponExchange::oneCandidate(const QString& caption) const
{
    return {isDualSword() ? dualSwordPicture() : placeholderPicture(), caption, "x 1"};
}

bool WeaponExchange::isDualSword() const
{
    return currentText(fgrd10, DualFlag) == u"1";
}

WeaponTier WeaponExchange::tier() const
{
    // The crystals are read from formatted text, so "1,500 " has to go through ReadAmount() before
    // it is a number again.
    return {gradeOfLetter(currentText(fgrd10, Grade)), ToInt32(ReadAmount(currentText(fgrd10, Crystals)))};
}

} // namespace npc
