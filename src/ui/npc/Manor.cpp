/*
 * Fills a wide table with the manor crops: levels, standard prices and the two rewards. The crops
 * come from a text resource that is read again on each call, not from the game database, and no
 * row reacts to a click.
 */
#include "ui/npc/Manor.h"

#include "text/Amount.h"
#include "text/Outline.h"

namespace npc {
namespace {

// The order is that of the fields on a line of the resource. `cropRow` indexes by it without a
// check, so each line needs all six.
enum CropField { Name, Level, SeedPrice, CropPrice, FirstReward, SecondReward };

QStringList cropRow(const QStringList& crop, const QString& prefix)
{
    const auto amount = [&](CropField field) { return FormatAmount(crop[field], "#,## "); };
    return {" " + prefix + crop[Name], amount(Level),           amount(SeedPrice),
            amount(CropPrice),         " " + crop[FirstReward], " " + crop[SecondReward]};
}

} // namespace

Manor::Manor(Counter& counter)
    : m_counter(counter)
{
    fgrd9 = counter.addList("fgrd9", {
                                         narrowColumn(""),
                                         nameColumn(2000, "작물이름"),
                                         amountColumn(800, "레벨"),
                                         amountColumn(1000, "씨앗기준가"),
                                         amountColumn(1000, "작물기준가"),
                                         nameColumn(1500, "보상타입1"),
                                         nameColumn(1600, "보상타입2"),
                                         marginColumn(),
                                     });
    place(fgrd9, {3480, 720, 8595, 8055});
}

void Manor::ShowManorCrops()
{
    m_counter.info().hide();
    m_counter.showLists({fgrd9});

    // An improved crop differs in nothing but its name.
    const std::vector<OutlineLine> crops = ReadOutline(":/ui/npc/crops.txt");
    Rows rows;
    // The plain crops come first as a block, then the same crops once more under the prefix; 30
    // lines in the resource would give 60 rows.
    for (const char* prefix : {"", "개량"}) {
        for (const OutlineLine& crop : crops)
            rows.push_back(cropRow(crop.fields, prefix));
    }
    setNumberedList(fgrd9, rows);
}

} // namespace npc
