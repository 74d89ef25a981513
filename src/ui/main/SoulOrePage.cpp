/*
 * Shows three panels side by side, one per colour, with what each ability of a weapon does and
 * what it takes. ShowSoulOreCosts clears the page, looks the abilities up, builds the lines they
 * share and completes them for each panel. arrange() must run after the panels are filled, because
 * the texts decide how far down the lines start and how tall the panels get.
 */
#include "ui/main/SoulOrePage.h"

#include "data/WeaponAbilities.h"
#include "rules/AbilityCost.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"
#include "ui/controls/Controls.h"

namespace hub {
namespace {

/// The page belongs to no town, so it quotes the fee at this castle tax.
constexpr int QuotedTax = 5;

// These lengths are in the units that px() turns into pixels.
constexpr int PanelTop = 60;
constexpr int PanelHeight = 3645;
constexpr int LinesTop = 1230;

// The order is that of the lines from top to bottom, and LineCount sizes the arrays.
enum LineIndex { WeaponLine, CrystalLine, GemstoneLine, FeeLine, LineCount };

struct Line {
    QPixmap picture;
    QString name;
    QString count;
};
using Lines = std::array<Line, LineCount>;

/// What the three colours have in common.
Lines sharedLines(const QString& weapon, int stage)
{
    Lines lines;
    lines[WeaponLine] = {pictureOf(weapon), weapon, "x 1"};
    const auto cost = abilityCost(stage);
    if (cost) {
        const QString gemstone = gemstoneName(cost->gemstoneGrade);
        // The count is left out because it differs by colour; ShowSoulOreCosts adds it.
        lines[GemstoneLine] = {.picture = pictureOf(gemstone), .name = gemstone};
    }
    // Below stage 1 and beyond the last town stage the fee line stays blank.
    if (stage >= 1 && stage <= LastTownStage) {
        const QString fee = FormatAmount(cost ? cost->fee(QuotedTax) : 0, "#,## ");
        // A fee text of 12,000 gives "x 12,000 (5%)".
        lines[FeeLine] = {pictureOf("아데나"), "아데나", QString("x %1 (%2%)").arg(fee).arg(QuotedTax)};
    }
    return lines;
}

} // namespace

class SoulOrePage::AbilityPanel : public Panel {
public:
    explicit AbilityPanel(QWidget* parent)
        : Panel(parent)
    {
    }

    void addControls(const QString& letter, const QColor& colour)
    {
        lblTitle = add<Label>(this, "lblTitle" + letter, {75, 45, 2535});
        lblTitle->wrap();
        lblComt = add<Label>(this, "lblComt" + letter, {75, 0, 2535});
        lblComt->wrap();
        setTextColour(lblComt, colour);
        for (int line = 0; line < LineCount; ++line)
            picDual[line] = add<PictureBox>(this, indexed("picDual" + letter, line), {0, 0, 480, 480});
        for (int label = 0; label < 2 * LineCount; ++label)
            lblDual[label] = add<Label>(this, indexed("lblDual" + letter, label), {0, 0, 2040, 225});
    }

    void fill(const QString& title, const QString& description, const Lines& lines)
    {
        lblTitle->setText(title);
        lblComt->setText(description);
        for (size_t line = 0; line < lines.size(); ++line) {
            picDual[line]->setPixmap(lines[line].picture);
            lblDual[2 * line]->setText(lines[line].name);
            lblDual[2 * line + 1]->setText(lines[line].count);
        }
    }

    /// Where the lines may start, below the title and the description; in pixels.
    int linesTop()
    {
        // More than a query: the description first moves below the title, as the result depends on
        // where it ends.
        lblComt->move(lblComt->x(), lblTitle->geometry().bottom() + px(45));
        return std::max(px(LinesTop), lblComt->geometry().bottom() + px(30));
    }

    /// Returns the height that the panel needs.
    int placeLines(int top)
    {
        // Lines are 510 apart. From the usual top of 1230 the last picture starts at 2760 and ends
        // at 3240, so the panel keeps its normal height of 3645.
        for (size_t line = 0; line < picDual.size(); ++line, top += px(510)) {
            picDual[line]->move(px(75), top);
            lblDual[2 * line]->move(px(615), top + px(15));
            lblDual[2 * line + 1]->move(px(615), top + px(240));
        }
        // QRect::bottom() is the last pixel row inside the rectangle, hence the + 1.
        return std::max(px(PanelHeight), picDual.back()->geometry().bottom() + 1 + px(30));
    }

private:
    Label* lblTitle = nullptr;
    Label* lblComt = nullptr;
    std::array<PictureBox*, LineCount> picDual{};
    /// Each line's name, then its count.
    std::array<Label*, size_t{2} * LineCount> lblDual{};
};

SoulOrePage::SoulOrePage()
{
    auto* panels = new QWidget;
    // The scroll area takes ownership of the widget.
    setWidget(panels);
    setFrameShape(QFrame::NoFrame);
    m_panels = {add<AbilityPanel>(panels, "Picture2", {75, PanelTop, 2685, PanelHeight}),
                add<AbilityPanel>(panels, "Picture3", {2805, PanelTop, 2685, PanelHeight}),
                add<AbilityPanel>(panels, "Picture4", {5535, PanelTop, 2685, PanelHeight})};
    m_panels[0]->addControls("R", {255, 0, 0});
    m_panels[1]->addControls("G", {0, 192, 0});
    m_panels[2]->addControls("B", {0, 0, 255});
    clear();
}

/// A long title or description pushes the lines of all three panels down alike, and the panels grow; the
/// page scrolls when they outgrow it.
void SoulOrePage::arrange()
{
    // This pass has to finish before any line is placed, since the panel with the longest text
    // sets the start for all three.
    int top = 0;
    for (AbilityPanel* panel : m_panels)
        top = std::max(top, panel->linesTop());
    int height = 0;
    for (AbilityPanel* panel : m_panels)
        height = std::max(height, panel->placeLines(top));
    for (AbilityPanel* panel : m_panels)
        panel->resize(panel->width(), height);
    widget()->resize(m_panels.back()->geometry().right() + 1 + px(75), px(PanelTop) + height + px(PanelTop));
}

void SoulOrePage::ShowSoulOreCosts(const GameFile& game, const Item& item)
{
    // Clearing first means that the early return, or a colour without an ability, leaves an empty
    // panel and not the previous weapon's.
    clear();
    if (item.soulOre < FirstAbilityStage)
        return;

    const auto titleOf = [&](size_t colour) { return withAbility(item.name, item.abilities[colour]); };
    std::array<std::optional<WeaponAbility>, 3> abilities;
    for (size_t colour = 0; colour < abilities.size(); ++colour)
        abilities[colour] = abilityByName(game, titleOf(colour));

    // All three follow the blue ability's stage.
    const auto& blue = abilities.back();
    // Without a blue ability the item's own soulOre value serves as the stage.
    const Number stage = blue ? blue->stage : Number(item.soulOre);
    Lines lines = sharedLines(item.name, stage.whole());
    for (size_t colour = 0; colour < abilities.size(); ++colour) {
        const auto& ability = abilities[colour];
        if (!ability)
            continue;
        const QString crystal = SoulCrystalColours[colour];
        // Each round overwrites the crystal line and the gemstone count; the rest of the lines is
        // the same for all colours.
        lines[CrystalLine] = {pictureOf(crystal), crystal + " - 단계 " + stage.text(), "x 1"};
        lines[GemstoneLine].count = "x " + FormatAmount(ability->gemstones, "#,##");
        m_panels[colour]->fill(titleOf(colour), ability->notes, lines);
    }
    arrange();
}

void SoulOrePage::clear()
{
    for (AbilityPanel* panel : m_panels)
        panel->fill({}, {}, {});
    arrange();
}

} // namespace hub
