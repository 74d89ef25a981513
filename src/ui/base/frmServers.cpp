/*
 * Offers the game servers in two grids that act as one list. A click writes the chosen row into
 * the window title, and cmdOK_Click reads the server's number back from that title, so the title's
 * layout is also a data format. Confirming switches the server, retitles the main window and loads
 * the base prices.
 */
#include "ui/base/frmServers.h"

#include "app/State.h"
#include "text/Number.h"
#include "ui/common/Handlers.h"
#include "ui/common/LoadBasePrices.h"
#include "ui/controls/Grid.h"

frmServers::frmServers()
    : Window("frmServers", ServerName, Modal, 7080, 4800)
{
    // Both first and subspan need GameServers to hold at least this many entries.
    constexpr size_t InLeftGrid = 20;
    addServerGrid("fgrd", {90, 120, 3405, 4530}, std::span(GameServers).first(InLeftGrid));
    addServerGrid("fgrd2", {3585, 120, 3405, 2955}, std::span(GameServers).subspan(InLeftGrid));

    auto* cmdOK = add<QPushButton>(this, "cmdOK", "확인", {5895, 4275, 1095, 375});
    setDefaultButton(cmdOK);
    onClick(cmdOK, [this] { cmdOK_Click(); });
}

void frmServers::addServerGrid(const QString& name, Place where, std::span<const GameServer> servers)
{
    auto* grid = add<Grid>(this, name, where);
    grid->setFixed(0, 0);
    grid->setColumns({
        {.width = 600, .align = Align::Centre},
        {.width = 1200, .align = Align::RightCentre},
        {.width = 1600},
    });
    grid->setUsualHeight(225);
    grid->setBanded();
    // Until a click, the first row must not look like a choice.
    grid->setHighlight(Grid::Highlight::Never);
    for (const GameServer& server : servers)
        grid->addRow({QString::number(server.number), server.korean, server.english});

    const auto showChoice = [this, grid] {
        const int row = grid->row();
        // The number has to lead the title: from " 7 : ..." LeadingNumber takes the 7 that
        // changeServer gets.
        setWindowTitle(" " + grid->text(row, 0) + " : " + grid->text(row, 1) + " (" + grid->text(row, 2)
                       + ") ");
        // Each grid keeps a current row of its own, so the other one must lose its highlight, or
        // two servers would seem chosen.
        for (Grid* list : findChildren<Grid*>())
            list->setHighlight(list == grid ? Grid::Highlight::Usual : Grid::Highlight::Never);
        grid->highlightRow(row);
    };
    on(grid, &Grid::cellClicked, showChoice);
    // The title has to be updated before cmdOK_Click reads it.
    on(grid, &Grid::cellDoubleClicked, [this, showChoice] {
        showChoice();
        cmdOK_Click();
    });
}

void frmServers::cmdOK_Click()
{
    const QString choice = windowTitle();
    const auto answer = showMessage({
        .text = "\"" + choice + "\" 서버로 설정하시겠습니까?",
        .title = "서버선택",
        .icon = QMessageBox::Information,
        .buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
    });
    if (answer == QMessageBox::Yes) {
        changeServer(ToInt32(LeadingNumber(choice)), choice);
        mainWindow()->setWindowTitle(titleWithServer());
        LoadBasePrices();
    }
    // No closes the window with the server unchanged, while Cancel keeps it open for another pick.
    if (answer != QMessageBox::Cancel)
        close();
}
