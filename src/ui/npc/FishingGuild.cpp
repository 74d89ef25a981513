/*
 * Offers three links: the goods for sale, the barter of materials for tokens, and the skills that
 * tokens buy. The goods list is handed in from outside and only shown here. The other two tables
 * share fgrd6, whose columns and rows are replaced on each visit. m_showsSkills records which of
 * them it holds, so it must be set before showTable, and it decides whether a click on a row does
 * anything.
 */
#include "ui/npc/FishingGuild.h"

#include "rules/NpcPrices.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"

namespace npc {
namespace {

constexpr auto Token = "어획의증표";
constexpr auto TokenDescription =
    "낚시꾼의 증표. 이것을 모아서 낚시 조합원에게 가면 슬롯 확장 관련 스킬을 습득할수 있다.";

// Starts with a blank like the other name cells: a count of 3 gives " 어획의증표 (3)".
QString countedCell(const QString& item, int count)
{
    return " " + item + " (" + QString::number(count) + ")";
}

} // namespace

FishingGuild::FishingGuild(Counter& counter, Grid* goods)
    : m_counter(counter)
    , m_goods(goods)
{
    // Starts without columns, because each of the two tables sets its own.
    fgrd6 = counter.addList("fgrd6", {}, [this] { fgrd6_Click(); });
    m_links = {
        counter.addLink("lblFishing1", "낚시용품 사기", {150, 90}, [this] { lblFishing1_Click(); }),
        counter.addLink("lblFishing2", "재료를 어획의 증표로 교환한다.", {150, 330},
                        [this] { lblFishing2_Click(); }),
        counter.addLink("lblFishing3", "낚시스킬배우기 (익스팬드 시리즈 정보)", {3660, 120},
                        [this] { lblFishing3_Click(); }),
    };
}

void FishingGuild::showLinks()
{
    for (Label* link : m_links)
        link->show();
}

void FishingGuild::lblFishing1_Click()
{
    // The goods list does without the needs; showTable turns them on again for the other two
    // tables.
    m_counter.info().setNeedsOffered(false);
    m_counter.showLists({m_goods});
}

void FishingGuild::lblFishing2_Click()
{
    m_showsSkills = false;
    fgrd6->setColumns({narrowColumn(), nameColumn(1780), nameColumn(2300, "필요한아이템"), marginColumn()});
    Rows rows;
    // The rows must keep the order of FishingTokenRates, since fgrd6_Click finds the rate by the
    // row's position.
    for (const BarterRate& rate : FishingTokenRates)
        rows.push_back({countedCell(Token, rate.count), countedCell(rate.item, 1)});
    setNumberedList(fgrd6, rows);
    showTable();
}

void FishingGuild::lblFishing3_Click()
{
    m_showsSkills = true;
    m_counter.info().ClearItemPanel();
    // The skill's number and name are repeated on the row of each level, and these two columns are
    // the ones marked to merge.
    fgrd6->setColumns({
        {.header = " ", .width = 400, .align = Align::Centre, .merges = true},
        {.header = "아이템", .width = 1870, .align = Align::LeftCentre, .merges = true},
        narrowColumn("단"),
        amountColumn(900, "증표"),
        amountColumn(900, "누적량"),
        marginColumn(),
    });
    Rows rows;
    for (const ExpandSkillLevel& step : expandSkillLevels())
        rows.push_back({QString::number(step.skillNumber), QString(" ") + step.skill,
                        QString::number(step.level), FormatAmount(step.tokens, "#,## "),
                        FormatAmount(step.tokensSoFar, "#,## ")});
    // Set without setNumberedList, because column 0 already holds the skill's number.
    fgrd6->setList(rows);
    showTable();
}

void FishingGuild::showTable()
{
    fgrd6->setWraps(m_showsSkills);
    fgrd6->highlightRow(1);
    m_counter.info().setNeedsOffered(true);
    m_counter.showLists({fgrd6});
}

void FishingGuild::fgrd6_Click()
{
    // The skill rows have no counterpart in FishingTokenRates, so a click must end before the
    // lookup.
    if (m_showsSkills)
        return;
    // Row 0 is the header, so row 1 is entry 0.
    const BarterRate& rate = FishingTokenRates.at(fgrd6->row() - 1);
    // The card shows what is received and the needs what is given: with a count of 5, one piece of
    // the material brings "어획의증표 x5".
    m_counter.info().card().setItem(pictureOf(Token), Token + (" x" + QString::number(rate.count)),
                                    {"무게 : 0", {TokenDescription}});
    m_counter.info().showNeeds({need(rate.item, "1")});
}

} // namespace npc
