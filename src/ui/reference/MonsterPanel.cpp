/*
 * Shows one monster in two grids: six properties beside the list of its areas, and below them what
 * it yields. Clear_Screen gives the grids their columns and the upper one its rows and captions,
 * so it has to run before showMonster, which only fills in values. A double-click on either grid
 * leaves the panel as the same signal.
 */
#include "ui/reference/MonsterPanel.h"

#include "text/Amount.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"

namespace reference {
namespace {

enum PropertyColumn { Caption, PropertyValue, AreasCaption, Areas };
enum DropColumn { DropKind, DropItem };

// In the order of the values from propertyValues. showStats pairs the two by row index, so a
// property added to one needs the same place in the other.
constexpr std::array Captions{"레벨", "HP", "MP", "공격성", "종류", "속성"};
constexpr int RowHeight = 240;

QStringList propertyValues(const MonsterStats& stats)
{
    return {stats.level.text(),
            FormatAmount(stats.hp, "#,##"),
            FormatAmount(stats.mp, "#,##"),
            stats.aggressiveness,
            stats.kind,
            stats.attribute};
}

} // namespace

MonsterPanel::MonsterPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* Picture1 = add<Panel>(this, "Picture1", {0, 0, Width, 315});
    lblTitle = add<Label>(Picture1, "lblTitle", {150, 60});
    lblTitle->setBold(9.75);
    setTextColour(lblTitle, palette().color(QPalette::Active, QPalette::Highlight));
    // Just tall enough for the six rows and the border, so that it needs no scroll bar.
    fgrd = add<Grid>(this, "fgrd", {0, 330, Width, 1470});
    fgrd->setHighlight(Grid::Highlight::Never);
    fgrd2 = add<Grid>(this, "fgrd2", {0, 1830, Width, 3615});

    for (Grid* grid : {fgrd, fgrd2}) {
        grid->setFixed(0, 0);
        grid->setUsualHeight(RowHeight);
        grid->setWraps(true);
        connect(grid, &Grid::cellDoubleClicked, this, &MonsterPanel::gridDoubleClicked);
    }
}

void MonsterPanel::Clear_Screen()
{
    using enum Align;
    fgrd->setColumns({
        {.width = 900, .align = Centre},
        {.width = 1800, .align = LeftCentre},
        {.width = 1100, .align = Centre, .merges = true},
        {.width = 3000, .align = LeftCentre, .merges = true},
    });
    fgrd->setRows(Captions.size());
    for (int row = 0; row < fgrd->rows(); ++row) {
        fgrd->setText(row, Caption, Captions[row]);
        fgrd->setCellBack(row, Caption, Colour::Band);
        fgrd->setCellFore(row, Caption, bgr(0x770000));
        fgrd->setText(row, AreasCaption, "출현지역\r\n");
        fgrd->setCellBack(row, AreasCaption, Colour::Band);
    }
    // Needs the rows and columns from above, as it writes to the Areas column and aligns cells of
    // the first and last row.
    showAreas({});

    fgrd2->setColumns({
        {.width = 900, .align = Centre, .merges = true},
        {.width = 6800, .align = LeftBottom},
    });
    showDrops({});
}

void MonsterPanel::showMonster(const MonsterDetails& monster)
{
    lblTitle->setText(monster.title);
    showStats(monster.stats);
    showAreas(monster.areas);
    showDrops(monster.drops);
}

void MonsterPanel::resizeEvent(QResizeEvent*)
{
    extendDownTo(fgrd2, height());
}

void MonsterPanel::showStats(const std::optional<MonsterStats>& stats)
{
    // Without stats the old values are blanked; `values` is empty then and must not be indexed.
    const QStringList values = stats ? propertyValues(*stats) : QStringList();
    for (int row = 0; row < fgrd->rows(); ++row)
        fgrd->setText(row, PropertyValue, stats ? " " + values[row] : QString());
}

void MonsterPanel::showAreas(const QStringList& areas)
{
    // Two areas A and B give " A\r\n B\r\n", so each line is indented by a blank. The loop puts
    // the same text into all rows, for the column that merges.
    const QString text = areas.isEmpty() ? QString(" ") : " " + areas.join("\r\n ") + "\r\n";
    for (int row = 0; row < fgrd->rows(); ++row)
        fgrd->setText(row, Areas, text);
    fgrd->scrollToTop();

    // A long list stretches the last row out of view; the texts beside the list must not go with it.
    const int last = fgrd->rows() - 1;
    // Measured after the text is set, since the height depends on it. Both outcomes are written
    // below, so a short list after a long one brings the centring back.
    const bool stretched = fgrd->cellRect(last, Caption).height() > px(RowHeight);
    fgrd->setCellAlign(last, Caption, stretched ? Align::CentreTop : Align::Centre);
    fgrd->setCellAlign(last, PropertyValue, stretched ? Align::LeftTop : Align::LeftCentre);
    fgrd->setCellAlign(0, AreasCaption, stretched ? Align::CentreTop : Align::Centre);
}

void MonsterPanel::showDrops(const std::vector<Drop>& drops)
{
    std::vector<QStringList> rows;
    for (const Drop& drop : drops)
        rows.push_back({drop.kind == Drop::Dropped ? "드랍" : "스포일", " " + drop.item});
    fgrd2->setDataRows(rows);
    // Comes after setDataRows, so that it runs over the rows of this monster.
    for (int row = 0; row < fgrd2->rows(); ++row)
        fgrd2->setCellBack(row, DropKind, Colour::Band);
}

} // namespace reference
