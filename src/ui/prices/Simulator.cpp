/*
 * Shows what the selected material is made of and how often it can be crafted, and books crafts
 * and dismantlings in the stored holdings. showMaterial reads item, recipe and counts, and keeps
 * item and recipe for later actions. act reads the holdings afresh, checks the action against
 * them, stores the result and reads them once more for the frame and the log. The owner has to set
 * log and holdingsChanged before a button is clicked; the buttons stay disabled until
 * enableButtons turns them on.
 */
#include "ui/prices/Simulator.h"

#include "app/Databases.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"
#include "ui/common/Pictures.h"
#include "ui/prices/EntryList.h"

namespace prices {

namespace {

// The grid is 1380 high with rows of 230, which makes six: the header and five lines.
constexpr size_t LeastLines = 5;

// Takes every count from the price file and none from the labels. Recipe lines with a blank name
// are left out, so the bench can have fewer lines than the grid.
Workbench storedBench(const PriceFile& prices, const Item& item, const std::vector<RecipeLine>& recipe)
{
    Workbench bench{item.name, item.produce.value(), prices.holding(item.name).value()};
    for (const RecipeLine& line : recipe) {
        if (const QString name = line.name.trimmed(); !name.isEmpty())
            bench.lines.push_back({name, line.amount.value(), prices.holding(name).value()});
    }
    return bench;
}

// One row for each recipe line, blank names included. The name is trimmed for the lookup, as in
// storedBench, but not for display.
std::vector<QStringList> storedLines(const PriceFile& prices, const std::vector<RecipeLine>& recipe)
{
    std::vector<QStringList> texts;
    for (const RecipeLine& line : recipe)
        texts.push_back({" ", " " + line.name, FormatAmount(line.amount, "#,## "),
                         FormatAmount(prices.holding(line.name.trimmed()), "#,## ")});
    return texts;
}

// The product and its materials go to the price file in one call, since they change together.
void store(PriceFile& prices, const std::vector<Workbench::Quantity>& counts)
{
    std::vector<Holding> holdings;
    for (const auto& [name, count] : counts)
        holdings.push_back({name, count});
    prices.saveHoldingsTogether(holdings);
}

} // namespace

Simulator::Simulator(QWidget* parent)
    : QGroupBox(parent)
{
    ImgLogo = add<PictureBox>(this, "ImgLogo", {210, 375, 480, 480});
    ImgLogo->setPixmap(placeholderPicture());
    lblLevel = add<Label>(this, "lblLevel", {90, 870, 720, 210});
    lblLevel->setAlignment(Qt::AlignCenter);
    setTextColour(lblLevel, Colour::Link);
    lblMyMP = addFigure("Label1", "소모 MP :", "lblMyMP", {1020, 375, 870});
    lblMySuccess = addFigure("Label2", "성공확률 :", "lblMySuccess", {1020, 615, 870});
    lblMyProduce = addFigure("Label3", "결과물수 :", "lblMyProduce", {1020, 855, 870});

    using enum Align;
    fgrdMyItem = add<Grid>(this, "fgrdMyItem", {90, 1125, 3735, 1380});
    fgrdMyItem->setColumns({
        {.width = 0, .align = LeftBottom},
        {"재료 리스트", 2000, LeftBottom},
        {"필요수", 800, RightBottom},
        {"보유수", 900, RightBottom},
    });
    fgrdMyItem->setUsualHeight(230);
    // As many as the grid has room for, as after a selection.
    fgrdMyItem->setRows(1 + static_cast<int>(LeastLines));
    fgrdMyItem->setBanded();

    lblMyCnt = addFigure("Label4", "보유수량 :", "lblMyCnt", {120, 2535, 1260});
    lblCnt = addFigure("Label6", "제작가능수량 :", "lblCnt", {120, 2760, 1260});
    for (Label* count : {lblMyCnt, lblCnt}) {
        count->setCursor(Qt::PointingHandCursor);
        on(count, &Label::clicked, [this, count] { takeCount(count); });
    }

    // The count box is wide enough for the largest count that a label can hand it.
    cmdBreak = add<QPushButton>(this, "cmdBreak", "해체", {90, 3030, 855, 360});
    add<Label>(this, "Label5", "x", {1050, 3030, 0, 360});
    txtCnt = add<AmountBox>(this, "txtCnt", {1245, 3045, 1470, 330});
    txtCnt->setAlignment(Qt::AlignCenter);
    cmdMyItem = add<QPushButton>(this, "cmdMyItem", "제작", {2970, 3030, 855, 360});
    onClick(cmdBreak, [this] { act(Dismantle); });
    onClick(cmdMyItem, [this] { act(Craft); });
    enableButtons(false);
}

/// `where` has the width of the caption; the figure follows it.
Label* Simulator::addFigure(const QString& captionName, const QString& caption, const QString& name,
                            Place where)
{
    add<Label>(this, captionName, caption, {where.left, where.top, where.width, 225})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The figure starts 90 twips behind its caption: at 1020 + 870 + 90 = 1980 for the MP.
    auto* figure = add<Label>(this, name, "0", {where.left + where.width + 90, where.top, 1500, 225});
    setTextColour(figure, Colour::Link);
    return figure;
}

void Simulator::enableButtons(bool enabled)
{
    cmdBreak->setEnabled(enabled);
    cmdMyItem->setEnabled(enabled);
}

// Everything is read into locals first and taken over only after a successful read, which keeps
// the old frame on a failure. An empty name needs no database. An unknown name or an item without
// a recipe also counts as read, and leaves an empty item that gets only the name.
bool Simulator::showMaterial(const QString& name, double held)
{
    Item item;
    std::vector<RecipeLine> recipe;
    Workbench bench;
    std::vector<QStringList> lines;
    const bool read = name.isEmpty() || withDatabase([&] {
                          const GameDb game;
                          if (const auto found = itemByName(game, name); found && found->hasRecipe()) {
                              item = *found;
                              recipe = recipeLines(game, item.recipe);
                              const PriceDb prices;
                              bench = storedBench(prices, item, recipe);
                              lines = storedLines(prices, recipe);
                          }
                      });
    if (!read)
        return false;

    m_item = item;
    m_item.name = name;
    m_recipe = recipe;
    showItem();
    // A recipe whose lines are missing from the game data can be neither crafted nor undone.
    setHidden(item.hasRecipe() && recipe.empty());
    // The caller's count is what the frame shows; an action still goes by the stored one.
    bench.held = held;
    // Asks for the flag just set. isVisible() would also be false while the window itself is not
    // yet shown.
    if (!isHidden())
        showCounts(bench, lines);
    return true;
}

void Simulator::showItem()
{
    const bool crafted = m_item.hasRecipe();
    setTitle(m_item.name);
    lblLevel->setText(crafted ? "Lv." + m_item.skillLevel.text() : QString());
    lblMyMP->setText(FormatAmount(m_item.mpRecipe, "#,## "));
    lblMySuccess->setText(crafted ? "100%" : "");
    lblMyProduce->setText(FormatAmount(m_item.produce, "#,## "));
    txtCnt->setText("1");
    showPicture();
}

// An Error from the picture lookup comes before setPixmap, so the former picture stays. The user
// is told the error's number, and the rest of the selection goes on.
void Simulator::showPicture()
{
    guarded([this] { ImgLogo->setPixmap(checkedPictureOf(m_item.name)); },
            [](const Error& error) { tell(QString::number(error.number())); });
}

void Simulator::showCounts(const Workbench& bench, const std::vector<QStringList>& lines)
{
    fgrdMyItem->setDataRows(lines);
    // Fills up short recipes: 3 lines give 6 rows with the header, 8 lines give 9.
    fgrdMyItem->setRows(1 + static_cast<int>(std::max(lines.size(), LeastLines)));
    lblCnt->setText(FormatAmount(bench.craftable(), "#,##0"));
    lblMyCnt->setText(FormatAmount(bench.held, "#,##0"));
}

// A label that shows 0 puts 0 into the box, which act turns into 1.
void Simulator::takeCount(const Label* label)
{
    txtCnt->setText(label->text());
    txtCnt->selectAll();
}

void Simulator::act(Action action)
{
    if (m_item.name.isEmpty())
        return;
    if (LeadingNumber(txtCnt->text()) <= 0)
        txtCnt->setText("1");
    // Read before the database is opened, so that a count that is not finite does not get as far
    // as the holdings.
    const double crafts = RequireFinite(ReadAmount(txtCnt->text()));

    Workbench bench;
    std::vector<QStringList> lines;
    bool allowed = false;
    const bool done = withDatabase([&] {
        PriceDb prices(ReadWrite);
        // Check and store use the same fresh reading. Dismantling is crafting with the sign
        // turned: 3 units go to holdingsAfter as -3.
        bench = storedBench(prices, m_item, m_recipe);
        allowed = action == Craft ? bench.allows(crafts) : bench.shortageToDismantle(crafts) == 0;
        if (allowed && bench.yieldsUnits())
            store(prices, bench.holdingsAfter(action == Craft ? crafts : -crafts));
        // Read again, so that frame and log get the counts as stored. After a refusal these are
        // the unchanged ones.
        bench = storedBench(prices, m_item, m_recipe);
        lines = storedLines(prices, m_recipe);
    });

    // A failed database operation reaches neither branch, and a refusal goes to the log alone,
    // without holdingsChanged.
    if (done && allowed) {
        action == Craft ? log->crafted(bench, crafts) : log->dismantled(bench, crafts);
        showCounts(bench, lines);
        holdingsChanged();
    } else if (done) {
        action == Craft ? log->craftRefused(bench, crafts) : log->dismantlingRefused(bench, crafts);
    }
    (action == Craft ? cmdMyItem : cmdBreak)->setFocus();
}

} // namespace prices
