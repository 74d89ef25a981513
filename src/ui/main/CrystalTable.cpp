/*
 * Shows what a number of crystals is worth at a series of unit prices. GetCrystals looks up the
 * price range for the grade and turns each resulting pair of price and value into a row.
 */
#include "ui/main/CrystalTable.h"

#include "app/Settings.h"
#include "rules/CrystalValues.h"
#include "rules/Grades.h"
#include "text/Amount.h"

namespace hub {
namespace {

PriceRange rangeOf(int grade)
{
    if (!isGraded(grade))
        return {};
    // Settings are ordered by grade with S at index 0; the test above keeps other grades from
    // reaching this lookup.
    const TextSetting& setting = Setting::CrystalRanges.at(grade - GradeS);
    // A saved range that cannot be parsed gives way to the built-in one, which must itself parse
    // because it is dereferenced each time.
    return PriceRange::parse(setting.get()).value_or(*PriceRange::parse(setting.fallback));
}

} // namespace

CrystalTable::CrystalTable(QWidget* parent)
    : Grid(parent)
{
    std::vector<GridColumn> columns(7, {.width = 1100, .align = Align::RightBottom});
    columns[0] = {.header = "단가", .width = 800, .align = Align::RightBottom};
    columns[1].header = "환산가";
    setColumns(columns);
    setFixedBack(Colour::Header);
    setList({});
}

void CrystalTable::GetCrystals(int iiCrystal, int iiGrade)
{
    if (iiCrystal == 0) {
        setList({});
        return;
    }
    std::vector<QStringList> lines;
    for (const auto& [unitPrice, value] : crystalValues(iiCrystal, rangeOf(iiGrade)))
        lines.push_back({FormatAmount(unitPrice, "#,### "), FormatAmount(value, "#,### ")});
    setDataRows(lines);
}

} // namespace hub
