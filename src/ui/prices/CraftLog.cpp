/*
 * Writes each crafting or dismantling action of the simulator as lines of Korean text. The four
 * public methods choose the wording and take the figures from the Workbench, addLine() formats and
 * colours one line, and endAction() closes the action by trimming the log and scrolling to its
 * end. It has to come last, since it works on the rows just added.
 */
#include "ui/prices/CraftLog.h"

#include "text/Amount.h"
#include "text/Strings.h"

namespace prices {

namespace {

constexpr int MostLines = 500;
constexpr int LinesDroppedAtOnce = 5;
/// Enough for any typed fraction, and too few for the noise of 3 x 0.1.
constexpr int Decimals = 6;
constexpr QColor Yellow = bgr(0x00FFFF);

} // namespace

CraftLog::CraftLog(QWidget* parent)
    : Grid(parent)
{
    // With no fixed rows, row 0 is the oldest line, which endAction() relies on when it drops
    // lines.
    setFixed(0, 0);
    setColumns({{.width = Width, .align = Align::LeftCentre}});
    setBack(Colour::Black);
    setLineColour(Colour::Black);
    setSelectionColour(Colour::Black);
    setHighlight(Highlight::Never);
}

void CraftLog::crafted(const Workbench& bench, double crafts)
{
    addMaterials(Loss, bench, crafts, "개가 사라졌습니다.");
    // When a craft gives several units, the object particle follows the count and the name stands
    // bare; otherwise the name carries the particle and the count does without.
    if (bench.unitsPerCraft > 1)
        addLine(Gain, bench.product, bench.unitsFrom(crafts), "개를 얻었습니다.");
    else
        addLine(Gain, AddParticle(bench.product, Particle::Object), bench.unitsFrom(crafts),
                "개 얻었습니다.");
    endAction();
}

void CraftLog::craftRefused(const Workbench& bench, double crafts)
{
    for (const auto& [name, missing] : bench.shortages(crafts))
        addLine(Loss, AddParticle(name, Particle::Subject), missing, "개 부족합니다.");
    endAction();
}

void CraftLog::dismantled(const Workbench& bench, double crafts)
{
    if (bench.unitsPerCraft > 1)
        addLine(Loss, bench.product, bench.unitsFrom(crafts), "개가 해체되었습니다.");
    else
        addLine(Loss, AddParticle(bench.product, Particle::Subject), bench.unitsFrom(crafts),
                "개 해체되었습니다.");
    addMaterials(Gain, bench, crafts, "개를 얻었습니다.");
    endAction();
}

void CraftLog::dismantlingRefused(const Workbench& bench, double crafts)
{
    addLine(Loss, "해체할 " + AddParticle(bench.product, Particle::Subject),
            bench.shortageToDismantle(crafts), "개 부족합니다.");
    endAction();
}

void CraftLog::addLine(Tone tone, const QString& subject, double count, const char* ending)
{
    const int line = addRow({subject + " " + PlainNumber(RoundAsShown(count, Decimals)) + ending});
    setCellFore(line, 0, tone == Gain ? Yellow : Colour::White);
    setCellBold(line, 0, tone == Gain);
}

void CraftLog::addMaterials(Tone tone, const Workbench& bench, double crafts, const char* ending)
{
    // Without units there is no meaningful number of crafts to multiply the materials by.
    if (!bench.yieldsUnits())
        return;
    for (const Workbench::Line& line : bench.lines)
        addLine(tone, line.name, line.needFor(crafts), ending);
}

void CraftLog::endAction()
{
    // The length is checked once per action. A log of 501 lines loses its five oldest and goes on
    // with 496.
    if (rows() > MostLines) {
        for (int dropped = 0; dropped < LinesDroppedAtOnce; ++dropped)
            removeRow(0);
    }
    setCurrent(rows() - 1, 0);
    scrollToBottom();
}

} // namespace prices
