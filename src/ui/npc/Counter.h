#pragma once

#include "ui/common/Handlers.h"
#include "ui/npc/Columns.h"
#include "ui/npc/InfoPanel.h"

namespace npc {

/// The NPC whose page the window shows.
struct Npc {
    QString role;
    QString name;
    QString town;
    /// 0 for all but smiths.
    int smithType = 0;
    /// In percent, as it was when the NPC was selected; Null where none is levied.
    Number castleTax;

    bool isMammonSmith() const { return role == u"MammonSmith"; }
};

using Rows = std::vector<QStringList>;

/// What the services share: the dialogue links, the place where a list stands, the info panel and the NPC.
/// The handlers given to it run as one database operation each, so a service only throws.
class Counter {
public:
    using Handler = std::function<void()>;

    explicit Counter(QWidget* window);

    InfoPanel& info() const { return *picINFO; }

    /// Both start hidden, and the list empty.
    Label* addLink(const QString& name, const QString& caption, Place where, const Handler& onClick);
    Grid* addList(const QString& name, std::vector<GridColumn> columns, const Handler& onClick = {});

    /// Hides all other lists.
    void showLists(std::initializer_list<Grid*> shown);
    /// Hides every list and link, and leaves the info panel empty.
    void clear();
    /// Lets the lists and the info panel end there, in pixels.
    void reachDownTo(int bottom);

    /// A row for each source, under the progress bar. One that fails is reported and left out.
    template <typename Source, typename MakeRow>
    Rows rowsOf(const std::vector<Source>& sources, MakeRow makeRow) const
    {
        Rows rows;
        Progress progress(proBar, sources.size());
        for (const Source& source : sources) {
            guarded([&] { rows.push_back(makeRow(source)); },
                    [](const Error& error) { tell(error.description()); });
            progress.step();
        }
        return rows;
    }

    QProgressBar* progressBar() const { return proBar; }

    Npc npc;
    /// False once the tree's selection has moved on to a town or a root. Links then show a list as it stands.
    bool npcIsSelected = false;

private:
    QWidget* m_window;
    Panel* picDialogue;
    ProgressBar* proBar;
    InfoPanel* picINFO;
    std::vector<Label*> m_links;
    std::vector<Grid*> m_lists;
};

/// Replaces a list's rows and numbers them in column 0, which `rows` leave out.
void setNumberedList(Grid* list, Rows rows);

/// A cell of the list's current row, without its outer blanks.
QString currentText(const Grid* list, int column);

} // namespace npc
