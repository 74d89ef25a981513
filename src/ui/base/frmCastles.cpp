#include "ui/base/frmCastles.h"

#include "app/Databases.h"
#include "rules/Castles.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"

namespace {

enum TownColumn { Domain, TownName, BaseRate, CastleRate, AppliedRate };
enum CastleColumn { CastleName, Rate };

} // namespace

frmCastles::frmCastles()
    : Window("frmCastles", "세율 정보", Modal, 9195, 5460)
{
    fgrdCastles = add<Grid>(this, "fgrdCastles", {90, 90, 5730, 5250});
    auto* Frame1 = add<QGroupBox>(this, "Frame1", " 세율 입력 ", {5940, 90, 3165, 3150});
    fgrdInfo = add<Grid>(Frame1, "fgrdInfo", {150, 450, 2850, 2070});
    CellEditor::attach(fgrdInfo, "txtData", {.columns = {Rate}, .patternOnLeave = "#,###"});
    onClick(add<QPushButton>(Frame1, "cmdAdd", "저장", {1905, 2640, 1095, 375}), [this] { cmdAdd_Click(); });
    onClick(add<QPushButton>(this, "cmdCancel", "종료", {8010, 4965, 1095, 375}), [this] { close(); });

    auto* ResetFrame = add<QGroupBox>(this, "ResetFrame", {5940, 3360, 1800, 1080});
    ResetFrame->hide();
    onClick(add<QPushButton>(ResetFrame, "ResetScreen", "Reset Screen", {120, 120, 1560, 375}),
            [this] { SetGrid(); });
    onClick(add<QPushButton>(ResetFrame, "ResetData", "Reset Data", {120, 585, 1560, 375}),
            [this] { LoadRates(); });
}

void frmCastles::Form_Load()
{
    SetGrid();
    // Opening stores what it has read, so that all eight rows exist from then on.
    if (LoadRates())
        cmdAdd_Click();
}

void frmCastles::SetGrid()
{
    using enum Align;
    fgrdCastles->setFixed(2, 2);
    fgrdCastles->setColumns({
        {.header = "영지 (성)", .width = 1300, .align = LeftCentre, .fixedAlign = Centre, .merges = true},
        {.header = "마을 . 필드", .width = 2000, .align = LeftBottom, .fixedAlign = Centre, .merges = true},
        {.header = "세율 (%)", .width = 800, .align = CentreBottom, .fixedAlign = Centre},
        {.header = "세율 (%)", .width = 800, .align = CentreBottom, .fixedAlign = Centre},
        {.header = "세율 (%)", .width = 800, .align = CentreBottom, .fixedAlign = Centre},
    });
    fgrdCastles->setTexts(1, {"영지 (성)", "마을 . 필드", "기본", "성", "적용"});
    fgrdCastles->setDataRows({});
    for (const Town& town : Towns)
        fgrdCastles->addRow({QString(" ") + town.domain,
                             QString(" ") + town.name,
                             PlainNumber(town.baseTax),
                             {},
                             PlainNumber(town.baseTax)});
    fgrdCastles->setRowMerges(0);
    fgrdCastles->setRowMerges(1);

    fgrdInfo->setFixed(1, 1);
    fgrdInfo->setColumns({
        {.header = "성", .width = 1800, .align = LeftBottom},
        {.header = "세율 (%)", .width = 1000, .align = CentreBottom},
    });
    fgrdInfo->setDataRows({});
    for (const char* castle : Castles)
        fgrdInfo->addRow({QString(" ") + castle});
    m_ratesLoaded = false;

    for (Grid* grid : {fgrdCastles, fgrdInfo}) {
        grid->setUsualHeight(230);
        grid->setFixedBack(Colour::White);
        for (int row = 0; row < grid->fixedRows(); ++row) {
            grid->setHeight(row, 240);
            grid->paintRow(row, Colour::Band);
        }
    }
}

bool frmCastles::LoadRates()
{
    m_ratesLoaded = withDatabase([this] {
        const PriceDb prices;
        for (int row = 1; row < fgrdInfo->rows(); ++row) {
            if (const Number rate = prices.price(fgrdInfo->text(row, CastleName).trimmed()); !rate.isNull())
                fgrdInfo->setText(row, Rate, rate.text());
        }
    });
    return m_ratesLoaded;
}

void frmCastles::cmdAdd_Click()
{
    // A rate that could not be read and was not typed is unknown, not 0.
    std::vector<int> knownRows;
    for (int row = 1; row < fgrdInfo->rows(); ++row) {
        if (m_ratesLoaded || !fgrdInfo->text(row, Rate).isEmpty())
            knownRows.push_back(row);
    }
    for (const int row : knownRows)
        fgrdInfo->setText(row, Rate, PlainNumber(RequireFinite(ReadAmount(fgrdInfo->text(row, Rate)))));
    showTownRates();

    withDatabase([&] {
        PriceDb prices(ReadWrite);
        for (const int row : knownRows)
            prices.savePrice(fgrdInfo->text(row, CastleName).trimmed(),
                             ReadAmount(fgrdInfo->text(row, Rate)));
    });
}

void frmCastles::showTownRates()
{
    for (int row = fgrdCastles->fixedRows(); const Town& town : Towns) {
        const Number rate = castleRate(town.domain);
        fgrdCastles->setText(row, CastleRate, rate.text());
        fgrdCastles->setText(row, AppliedRate, PlainNumber(town.appliedTax(rate.value())));
        ++row;
    }
}

Number frmCastles::castleRate(const QString& domain) const
{
    for (int row = 1; row < fgrdInfo->rows(); ++row) {
        if (fgrdInfo->text(row, CastleName).trimmed() == castleOf(domain)
            && !fgrdInfo->text(row, Rate).isEmpty())
            return ReadAmount(fgrdInfo->text(row, Rate));
    }
    return {};
}
