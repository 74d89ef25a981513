/*
 * Lists the base materials of one kind with the amounts held, takes additions to them and feeds
 * the selected material to the craft simulator. Choosing a kind, saving and a change made by the
 * simulator all end in optSelect_Click(), which reads the list again from the databases. The
 * simulator is enabled for the workshop kind alone.
 */
#include "ui/prices/BaseHoldingsPage.h"

#include "app/Databases.h"
#include "ui/common/Handlers.h"

namespace prices {

namespace {

/// A shorter list is filled up with blank rows.
constexpr int LeastRows = 30;

/// A material that is listed for the first time is given a row that holds 0.
std::optional<Number> heldOrNew(PriceFile& prices, const QString& name)
{
    // The table has to exist before it is searched. A new material is still returned as an empty
    // optional after its 0 is saved, and cellText() formats that as a zero amount.
    prices.CreateHoldingsTable();
    const auto held = prices.findHolding(name);
    if (!held)
        prices.saveHolding(name, 0);
    return held;
}

} // namespace

BaseHoldingsPage::BaseHoldingsPage(std::function<void(const QString&)> showName)
    : m_showName(std::move(showName))
{
    fgrd = add<EntryList>(this, "fgrd", {0, 90, 4485, 6780});
    fgrd->setUp({.ledger = Ledger::Holdings,
                 .nameHeader = "아이템 명칭",
                 .nameWidth = 2270,
                 .figureWidth = 1100,
                 .entryWidth = 1100,
                 .trailing = {{.width = 0}, {}, {}, {}, {}}},
                "txtData");
    fgrd->setRows(BlankListRows);
    on(fgrd, &Grid::cellClicked, [this] { fgrd_Click(); });
    onClick(add<QPushButton>(this, "cmdSave", "저장", {3390, 6930, 1095, 375}), [this] { cmdSave_Click(); });

    auto* frame = add<QGroupBox>(this, {}, " 재료 선택 ", {4590, 0, 3915, 1170});
    for (int kind = 0; kind < KindsPerSet; ++kind) {
        const QString caption = BaseKinds[kind].caption + QString(kind == WorkshopKind ? " (공방)" : "");
        optSelect[kind] =
            add<OptionButton>(frame, indexed("optSelect", kind), caption, {150, 360 + kind * 255, 0, 240});
        onChoice(
            optSelect[kind], [this, kind] { optSelect_Click(kind); }, m_listFailed);
    }

    fraMyItem = add<Simulator>(this, "fraMyItem", {4590, 1230, 3915, 3465});
    fraMyItem->log = add<CraftLog>(this, "fgrdResult", {4590, 4770, CraftLog::Width, 2520});
    fraMyItem->holdingsChanged = [this] { optSelect_Click(iKind); };
}

void BaseHoldingsPage::optSelect_Click(int kind)
{
    m_listFailed = !ListMaterials(kind);
    iKind = kind;
    fraMyItem->setEnabled(kind == WorkshopKind);
    // For the workshop kind the buttons keep their state, because this also runs after the
    // simulator has changed the holdings.
    if (kind != WorkshopKind)
        fraMyItem->enableButtons(false);
    fgrd->setCurrent(1, fgrd->entryColumn());
}

bool BaseHoldingsPage::ListMaterials(int kind)
{
    // A material whose holding fails is listed without one, and each failure is told once.
    QStringList failures;
    const auto note = [&](const Error& error) { failures.append(error.text("")); };

    const bool listed =
        requireServer(ServerNeededTo::List) && withDatabase([&] {
            const auto materials = listedMaterials(GameDb(), BaseKinds[kind].materials);
            // An empty result keeps the rows already shown and still counts as a successful
            // listing.
            if (materials.empty())
                return;
            // Listing needs write access, since heldOrNew() may create the table and add rows.
            PriceDb prices(ReadWrite);
            std::vector<QStringList> texts;
            for (const ListedMaterial& material : materials) {
                texts.push_back({" " + material.name});
                // The name is already in the row at this point, so a failed lookup costs only the
                // figure and the loop goes on.
                guarded([&] { texts.back().append(cellText(heldOrNew(prices, material.name))); }, note);
            }
            fgrd->setDataRows(texts);
            fgrd->sortRows(0, 1);
            // Blank rows are added after the sorting, which keeps them at the end. The count
            // includes the header: 12 materials make 13 rows, which are filled up to 30.
            fgrd->setRows(std::max(fgrd->rows(), LeastRows));
        });

    failures.removeDuplicates();
    for (const QString& failure : failures)
        tell(failure);
    return listed && failures.isEmpty();
}

void BaseHoldingsPage::fgrd_Click()
{
    const QString name = fgrd->nameAt(fgrd->row());
    if (!fraMyItem->showMaterial(name, fgrd->figureAt(fgrd->row())))
        return;
    m_showName(name);
    fraMyItem->enableButtons(iKind == WorkshopKind);
}

void BaseHoldingsPage::cmdSave_Click()
{
    if (!fgrd->save(nullptr, EntryList::EveryRow))
        return;
    optSelect_Click(iKind);
    // Listing again does not disable the buttons for the workshop kind, so it is done here until a
    // material is clicked.
    fraMyItem->enableButtons(false);
}

} // namespace prices
