/*
 * Sets up two calculators that differ in what they hand to the shared `ShotCalculator`: a count,
 * the prompt, the headers, the column widths and the function that turns a number into batches.
 * One starts from the shots wanted, the other from the crystals at hand. The second also gets a
 * row of option buttons that run the calculation with a preset crystal count.
 */
#include "ui/calculators/frmSoulshot.h"

#include "ui/common/Handlers.h"

namespace {

/// A jewellery set, and the crystals that breaking it up gives.
struct CrystalPreset {
    const char* caption;
    int crystals;
    Place where;
};

constexpr std::array<CrystalPreset, 5> CrystalPresets{{
    {"엘븐셋(D-791)", 791, {90, 8580, 1485, 270}},
    {"봉인셋(C-686)", 686, {1620, 8580, 1485, 270}},
    {"이벤셋(C-788)", 788, {3150, 8580, 1485, 270}},
    {"아다만셋(B-373)", 373, {4680, 8580, 1695, 270}},
    {"흑광셋(B-574)", 574, {6420, 8580, 1485, 270}},
}};

} // namespace

frmSoulshot::frmSoulshot()
    : ShotCalculator(
        "frmSoulshot", 8460,
        {
            .count = "1,000,000",
            .prompt = "발 생산에 필요한 결정체 및 정령석 또는 마정석의 갯수는 얼마일까요 ?   ---->>",
            .batches = batchesForShots,
            .crystalHeader = "결정체",
            .oreHeader = "정령석/마정석",
            .costHeader = "합계",
            .widths = {600, 600, 1200, 1000, 1500, 1000, 1500, 1500, 1200},
        })
{
}

frmSoulshot2::frmSoulshot2()
    : ShotCalculator(
        "frmSoulshot2", 8895,
        {
            .count = "1,000",
            .prompt = "개의 결정체로 생성 가능한 발수와 필요 정령석 또는 마정석의 갯수는?   ---->>",
            .batches = batchesFromCrystals,
            .crystalHeader = "소요 결정체",
            .oreHeader = "필요 정령석/마정석",
            .costHeader = "원가",
            .widths = {600, 600, 1100, 800, 1300, 930, 1300, 1300, 1000, 1150},
        })
{
    // The handler keeps its own copy of the crystal count, 791 for the first button, and so needs
    // nothing of the loop afterwards.
    for (int index = 0; const CrystalPreset& preset : CrystalPresets) {
        auto* option = add<OptionButton>(this, indexed("optCrystal", index++), preset.caption, preset.where);
        on(option, &OptionButton::chosen, [this, crystals = preset.crystals] {
            // `on`, unlike `onClick`, does not finish the typing itself, so it is done here before
            // the calculation.
            finishTyping(this);
            calculateFor(crystals);
        });
    }
}
