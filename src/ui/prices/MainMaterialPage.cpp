/*
 * Builds the page and turns a chosen filter into a listing. An option's index is its row in the
 * filter table; optSearch_Click reads the matching materials, hands them to the list and sorts
 * them. A save goes through the list, and for holdings the same filter is then listed again. The
 * flag m_listFailed ties a failed listing to the options, so that a further click on the chosen
 * one tries again.
 */
#include "ui/prices/MainMaterialPage.h"

#include "app/Databases.h"
#include "data/ListedGoods.h"
#include "ui/common/Handlers.h"

namespace prices {

namespace {

struct Filter {
    const char* caption;
    MaterialListFilter materials;
};

// The row order gives the options their numbers and their order from top to bottom. A row without
// a second text stands for a whole type.
constexpr Filter Filters[]{
    {"무기 전체", {"무기"}},
    {"장검", {"무기", "장검"}},
    {"단검", {"무기", "단검"}},
    {"둔기", {"무기", "둔기"}},
    {"격투", {"무기", "격투"}},
    {"창", {"무기", "창"}},
    {"활", {"무기", "활"}},
    {"기타", {"무기", "기타"}},
    {"방어구 전체", {"방어"}},
    {"중갑", {"방어", "중갑"}},
    {"경갑", {"방어", "경갑"}},
    {"로브", {"방어", "로브"}},
    {"헬멧", {"방어", "투구"}},
    {"장갑", {"방어", "장갑"}},
    {"부츠", {"방어", "부츠"}},
    {"방패", {"방어", "방패"}},
    {"악세사리 전체", {"액세서리"}},
    {"목걸이", {"액세서리", "목걸이"}},
    {"귀걸이", {"액세서리", "귀걸이"}},
    {"반지", {"액세서리", "반지"}},
};

constexpr int ListWidth = 6480;
constexpr int FrameLeft = ListWidth + 90;

} // namespace

MainMaterialPage::MainMaterialPage(const Design& design)
    : m_ledger(design.ledger)
{
    fgrdM = add<EntryList>(this, "fgrdM", {0, 90, ListWidth, design.height - 90});
    fgrdM->setUp({.ledger = design.ledger,
                  .descriptions = {{"종류", 870, Align::CentreBottom}},
                  .nameHeader = "재료 명칭",
                  .nameWidth = 3000,
                  .figureWidth = 1100,
                  .entryWidth = 1200},
                 "txtDataM");

    const int frameWidth = design.width - FrameLeft;
    addFilters(
        add<QGroupBox>(this, {}, " 주재료 종류 선택 ", {FrameLeft, 0, frameWidth, design.height - 630}),
        design.armourAside);

    const Place progress{FrameLeft, design.height - 570, frameWidth, 135};
    proBarM = add<ProgressBar>(this, "proBarM", progress);
    ProgBarM = add<ProgressBar>(this, "ProgBarM", progress);
    onClick(add<QPushButton>(this, "cmdSaveM", "저장", {design.width - 1095, design.height - 375, 1095, 375}),
            [this] { cmdSaveM_Click(); });
}

void MainMaterialPage::addFilters(QWidget* frame, bool armourAside)
{
    // Each column keeps its own next top. In column 0 the first option moves from 330 to 420 and
    // the second stands at 720; the eight weapon options use up the room to 2820, so the next
    // whole type in that column starts at 2910.
    std::array nextTop{330, 330};
    for (int index = 0; const auto& [caption, materials] : Filters) {
        const int column = armourAside && std::string_view(materials.type) == "방어" ? 1 : 0;
        const bool wholeType = materials.type1 == nullptr;
        int& top = nextTop[column];
        top += wholeType ? 90 : 0;
        auto* option = add<OptionButton>(frame, indexed("optSearch", index), caption,
                                         {(wholeType ? 150 : 390) + column * 1500, top, 0, 270});
        onChoice(
            option, [this, index] { optSearch_Click(index); }, m_listFailed);
        top += 300;
        ++index;
    }
}

void MainMaterialPage::optSearch_Click(int index)
{
    // Set before the server check, so that a refusal counts as a failed listing too.
    m_listFailed = true;
    if (!requireServer(ServerNeededTo::List))
        return;
    iSearch = index;
    m_listFailed = !withDatabase([this] {
        std::vector<EntryList::Entry> entries;
        for (const ListedMaterial& material : listedMaterials(GameDb(), Filters[iSearch].materials))
            entries.push_back({{material.type1}, material.name, material.storePrice});
        fgrdM->fill(entries, proBarM);

        const int name = fgrdM->nameColumn();
        fgrdM->sortRows(0, name);
        if (m_ledger == Ledger::Prices)
            fgrdM->sortRows(name, name, GridSort::Text);
    });
}

void MainMaterialPage::cmdSaveM_Click()
{
    // The additions are now part of the stored counts, so the rows are read again to show the new
    // totals.
    if (fgrdM->save(ProgBarM) && m_ledger == Ledger::Holdings)
        optSearch_Click(iSearch);
}

} // namespace prices
