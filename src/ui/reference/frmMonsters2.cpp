/*
 * Shows a monster at a given level in a window of its own. Form_Load sets up the panel's grids, so
 * it has to run before ShowMonsters fills them.
 */
#include "ui/reference/frmMonsters2.h"

#include "app/Databases.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/reference/MonsterPanel.h"

using reference::MonsterPanel;

frmMonsters2::frmMonsters2()
    : Window("frmMonsters2", "몬스터 정보", Sizable, 6855, 6030)
{
    setMinimumHeight(px(4000));
    m_panel = add<MonsterPanel>(this, "picMonster", {30, 30, MonsterPanel::Width, 5445});
    add<StatusBar>(this, "staBar");
    on(m_panel, &MonsterPanel::gridDoubleClicked, [this] { close(); });
}

void frmMonsters2::Form_Load()
{
    placeOverMain(toTwips(width()));
    m_panel->Clear_Screen();
}

void frmMonsters2::Form_Resize()
{
    extendDownTo(m_panel, height() - px(300));
}

void frmMonsters2::ShowMonsters(const QString& name, int level)
{
    if (!requireServer(ServerNeededTo::ShowSheet))
        return;
    CurrentItemCode = level;

    reference::MonsterDetails monster{.title = name};
    withDatabase(
        [&] {
            const GameDb game;
            // Each read has its own guard: if the areas fail, stats and drops still arrive. The
            // outer ignoreError takes what the guards don't enclose, such as a failure to open the
            // database.
            guarded([&] { monster.stats = monsterAtLevel(game, name, level); }, ignoreError);
            guarded([&] { monster.areas = areasOfMonster(game, name, level); }, ignoreError);
            guarded([&] { monster.drops = dropsOfMonster(game, name, level); }, ignoreError);
        },
        ignoreError);
    // Runs even when nothing could be read, so the name replaces the previous monster.
    m_panel->showMonster(monster);
}
