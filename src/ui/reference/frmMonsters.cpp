/*
 * Finds monsters in two ways and lists them in one tree. Search1 looks for the text typed as a
 * name, Search2 combines the choices of four lists, and both hand what they find to listMonsters.
 * A click on an entry takes the monster's number back out of the node's key, reads the monster
 * with its areas and drops, and passes all of it to the panel, whose grids Form_Load has set up
 * before.
 */
#include "ui/reference/frmMonsters.h"

#include "app/Databases.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Tree.h"
#include "ui/reference/MonsterPanel.h"

using reference::MonsterPanel;

namespace {

/// The first entry of every list.
constexpr const char* All = "전체";

// Both bounds lie just outside the band: "11~20" is above 10 and below 21. An empty `below` marks
// a band without an upper end.
struct LevelBand {
    const char* caption;
    int above;
    Number below;
};

// cboLevel is filled from this array, and Search2 uses the list's index to pick the band, so the
// order here is also the order on screen.
constexpr auto LevelBands = std::to_array<LevelBand>({
    {All, 0, {}},
    {"1~10", 0, 11},
    {"11~20", 10, 21},
    {"21~30", 20, 31},
    {"31~40", 30, 41},
    {"41~50", 40, 51},
    {"51~60", 50, 61},
    {"61~70", 60, 71},
    {"71~80", 70, 81},
    {"81~", 80, {}},
});

/// Nothing for "전체".
std::optional<QString> choiceOf(const QComboBox* list)
{
    // Index 0 is `All`; -1, an empty list, counts as no choice too.
    return list->currentIndex() > 0 ? std::optional(list->currentText()) : std::nullopt;
}

} // namespace

frmMonsters::frmMonsters()
    : Window("frmMonsters", "몬스터 정보", Sizable, 10495, 6975)
{
    setMinimumHeight(px(4000));
    addFilterFrame();
    addNameFrame();
    tvResult = add<Tree>(this, "tvResult", {60, 1230, 3435, 4065});
    tvResult->setRootIsDecorated(false);
    m_panel = add<MonsterPanel>(this, "picMonster", {3540, 1230, MonsterPanel::Width, 5445});
    add<StatusBar>(this, "staBar");
    on(tvResult, &Tree::nodeClicked, [this](const QString& key) { tvResult_NodeClick(key); });
}

void frmMonsters::addFilterFrame()
{
    auto* frame = add<QGroupBox>(this, "fraFilter", {60, 0, 6645, 1155});
    add<Label>(frame, "lblLevel", "레벨", {240, 330});
    cboLevel = add<QComboBox>(frame, "cboLevel", {690, 270, 1365, 300});
    add<Label>(frame, "lblKind", "종류", {240, 690});
    cboType = add<QComboBox>(frame, "cboType", {690, 630, 1365, 300});
    add<Label>(frame, "lblRegion", "영지선택", {2280, 330});
    cboRegion = add<QComboBox>(frame, "cboRegion", {3090, 270, 2415, 300});
    add<Label>(frame, "lblArea", "세부지역", {2280, 690});
    cboArea = add<QComboBox>(frame, "cboArea", {3090, 630, 2415, 300});
    onClick(add<QPushButton>(frame, "cmdSearch(1)", "검색", {5670, 600, 795, 345}), [this] { Search2(); });
    // Connected before the list has entries. The first entry added to an empty combo box becomes
    // current, which runs cboRegion_Click and so gives cboArea its `All`.
    on(cboRegion, &QComboBox::currentIndexChanged, [this] { cboRegion_Click(); });

    for (const LevelBand& band : LevelBands)
        cboLevel->addItem(band.caption);
    cboType->addItems({All, "몬스터", "보스", "레이드"});
    cboRegion->addItem(All);
    // Only the lines of depth 0 are territories; the deeper ones wait for cboRegion_Click.
    for (const OutlineLine& place : m_places) {
        if (place.depth == 0)
            cboRegion->addItem(place.fields.front());
    }
}

void frmMonsters::addNameFrame()
{
    auto* frame = add<QGroupBox>(this, "fraName", {6840, 0, 3465, 1155});
    add<Label>(frame, "lblSeek", "몬스터 이름 검색", {150, 300});
    txtSeek = add<QLineEdit>(frame, "txtSeek(0)", {150, 630, 2235, 300});
    onEnter(txtSeek, [this] { Search1(); });
    onClick(add<QPushButton>(frame, "cmdSearch(0)", "검색", {2490, 600, 795, 345}), [this] { Search1(); });
}

void frmMonsters::Form_Load()
{
    placeOverMain(10495);
    m_panel->Clear_Screen();
    txtSeek->setFocus();
}

void frmMonsters::Form_Resize()
{
    extendDownTo(tvResult, height() - px(300));
    extendDownTo(m_panel, height() - px(300));
}

void frmMonsters::cboRegion_Click()
{
    cboArea->clear();
    cboArea->addItem(All);
    for (const OutlineLine& place : m_places) {
        // `parent` is an index into m_places. The depth is tested first, since a territory has no
        // parent to look up.
        if (place.depth > 0 && m_places[place.parent].fields.front() == cboRegion->currentText())
            cboArea->addItem(place.fields.front());
    }
}

void frmMonsters::Search1()
{
    withDatabase([this] {
        if (const auto found = monstersContaining(GameDb(), txtSeek->text().trimmed()); !found.empty())
            listMonsters(found);
        else
            informNothingFound({});
    });
}

void frmMonsters::Search2()
{
    const LevelBand& band = LevelBands.at(cboLevel->currentIndex());
    const auto area = choiceOf(cboArea);
    // An area is looked for in every territory; one may lie in two.
    const MonsterFilter filter{
        .levelAbove = band.above,
        .levelBelow = band.below,
        .kind = choiceOf(cboType),
        .region = area ? std::nullopt : choiceOf(cboRegion),
        .area = area,
    };
    withDatabase([&] {
        // The result itself tells whether there was a hit, whereas Search1 gets a list and has to
        // ask if it is empty.
        if (const auto found = monstersLocated(GameDb(), filter))
            listMonsters(*found);
        else
            informNothingFound({});
    });
}

void frmMonsters::listMonsters(const std::vector<MonsterHeading>& monsters)
{
    std::vector<TreeNode> nodes;
    // Number 37 becomes the key "37_", from which tvResult_NodeClick gets 37 again through
    // LeadingNumber. Two monsters of one name thus keep different keys.
    for (const MonsterHeading& monster : monsters)
        nodes.push_back({QString::number(monster.id) + "_", monster.name});
    tvResult->setNodes(std::move(nodes));
}

void frmMonsters::tvResult_NodeClick(const QString& key)
{
    if (!requireServer(ServerNeededTo::ShowSheet))
        return;
    withDatabase([&] {
        const GameDb game;
        // Set before the read, so it holds the clicked number even when monsterById throws.
        CurrentItemCode = ToInt32(LeadingNumber(key));
        const MonsterStats stats = monsterById(game, CurrentItemCode);
        // The number finds the monster, and the name found with it leads to the areas and drops.
        // The panel is filled only after all three reads, so an error leaves the previous monster
        // on show.
        const QStringList areas = areasOfMonster(game, stats.name);
        m_panel->showMonster({stats.name, stats, areas, dropsOfMonster(game, stats.name)});
    });
}
