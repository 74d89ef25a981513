/*
 * Builds the dialogue strip, the progress bar and the info panel, and makes the links and lists
 * that the services ask for. The lists all take the same place in the window, so changing pages is
 * a matter of visibility. Everything made here is also kept in m_links or m_lists, which clear,
 * showLists and reachDownTo work through.
 */
#include "ui/npc/Counter.h"

namespace npc {
namespace {

void SetGrid(Grid* list, std::vector<GridColumn> columns)
{
    list->setFixedBack(Colour::Header);
    list->setColumns(std::move(columns));
    list->setList({});
}

} // namespace

Counter::Counter(QWidget* window)
    : m_window(window)
    , picDialogue(add<Panel>(window, "picDialogue", {3480, 60, 8595, 615}))
    , proBar(add<ProgressBar>(picDialogue, "proBar", {0, 0, 8595, 75}))
    , picINFO(add<InfoPanel>(window, "picINFO", {8280, 720, 3795, 8055}))
{
}

Label* Counter::addLink(const QString& name, const QString& caption, Place where, const Handler& onClick)
{
    Label* link = m_links.emplace_back(add<LinkLabel>(picDialogue, name, caption, where));
    link->hide();
    on(link, &Label::clicked, [onClick] { withDatabase(onClick); });
    return link;
}

Grid* Counter::addList(const QString& name, std::vector<GridColumn> columns, const Handler& onClick)
{
    Grid* list = m_lists.emplace_back(add<Grid>(m_window, name, {3480, 720, 4755, 8055}));
    list->hide();
    SetGrid(list, std::move(columns));
    // The row is highlighted even for a list without a handler, and before the handler runs.
    on(list, &Grid::cellClicked, [list, onClick] {
        list->highlightRow(list->row());
        if (onClick)
            withDatabase(onClick);
    });
    return list;
}

void Counter::showLists(std::initializer_list<Grid*> shown)
{
    for (Grid* list : m_lists)
        list->setVisible(std::ranges::count(shown, list) > 0);
}

void Counter::clear()
{
    showLists({});
    for (Label* link : m_links)
        link->hide();
    picINFO->ClearItemPanel();
    // A service may have turned this off, as the fishing guild does for its goods, so it is set
    // back for the next page.
    picINFO->setNeedsOffered(true);
    picINFO->hideValue();
    picINFO->show();
}

void Counter::reachDownTo(int bottom)
{
    for (Grid* list : m_lists)
        extendDownTo(list, bottom);
    extendDownTo(picINFO, bottom);
}

// Numbers start at 1, and the other cells move one column to the right: a row of "A", "B" becomes
// "1", "A", "B".
void setNumberedList(Grid* list, Rows rows)
{
    for (int number = 1; QStringList & row : rows)
        row.prepend(QString::number(number++));
    list->setList(rows);
}

// Services put a blank before the names in their cells. Without the trimming, such a text would
// not match the name it was made from.
QString currentText(const Grid* list, int column)
{
    return list->text(list->row(), column).trimmed();
}

} // namespace npc
