/*
 * Checks a craft's materials against the stored holdings, asks the user, and writes back what one
 * craft leaves. The check and the subtraction are separate database operations with the question
 * between them. The subtraction reads the holdings afresh and so starts from what is stored by
 * then.
 */
#include "ui/common/CraftFromStock.h"

#include "app/Databases.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"

namespace {

StockLine stockOf(PriceFile& prices, const MaterialNeed& need)
{
    const auto held = prices.findHolding(need.name);
    // A name without a row gets one and counts as a holding of 0.
    if (!held)
        prices.ensureHoldingRow(need.name);
    return {need.amount, held.value_or(Number()).value()};
}

bool stockSuffices(const std::vector<MaterialNeed>& needs)
{
    // Opened for writing although this is a check, since `stockOf` may add rows. The check ends at
    // the first shortage, so names after it get no row here.
    PriceDb prices(ReadWrite);
    return std::ranges::all_of(needs,
                               [&](const auto& need) { return stockOf(prices, need).shortage() == 0; });
}

void subtractOneCraft(const std::vector<MaterialNeed>& needs)
{
    PriceDb prices(ReadWrite);
    for (const MaterialNeed& need : needs)
        prices.saveHolding(need.name, static_cast<double>(stockOf(prices, need).leftAfterCraft()));
}

} // namespace

QString shortageText(const StockLine& line)
{
    const qint64 shortage = line.shortage();
    return shortage > 0 ? FormatAmount(shortage, "#,### ") : QString();
}

CraftOutcome craftFromStock(const QString& title, const std::vector<MaterialNeed>& needs)
{
    bool suffices = false;
    if (!withDatabase([&] { suffices = stockSuffices(needs); }))
        return CraftOutcome::NotCrafted;
    if (!suffices) {
        showMessage({"재료가 부족하여 제작이 불가능합니다.", "재료부족", QMessageBox::Critical});
        return CraftOutcome::ShortOfMaterials;
    }
    // The subtraction runs only after Yes, and No is the default. If it fails, the outcome is
    // `NotCrafted`, as after a refusal.
    const bool crafted = confirm("아이템을 제작합니다.\r\n\r\n'예' 를 누르면 자동으로 보유량이 차감 됩니다.",
                                 title, QMessageBox::No)
                         && withDatabase([&] { subtractOneCraft(needs); });
    return crafted ? CraftOutcome::Crafted : CraftOutcome::NotCrafted;
}
