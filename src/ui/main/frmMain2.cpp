#include "ui/main/frmMain2.h"

#include "app/Settings.h"
#include "app/State.h"
#include "ui/common/Handlers.h"
#include "ui/main/ItemSheet.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MaintenanceTools.h"
#include "ui/main/SearchPanel.h"

#include <QGuiApplication>
#include <QSessionManager>

frmMain2::frmMain2()
    : Window("frmMain2", titleWithServer(), Sizable, 12855, 7575)
{
    setMinimumHeight(px(4000));
    m_menu = new hub::MainMenu(this, [this] { mnuExit_Click(); });
    m_client = new QWidget(this);
    setBackColour(add<QWidget>(m_client, "Line1", {0, 0, 20380, 15}), Colour::White);
    m_search = new hub::SearchPanel(m_client);
    m_sheet = new hub::ItemSheet(m_client);
    on(m_search, &hub::SearchPanel::itemClicked, [this](int codeNo) { m_sheet->select(codeNo); });
    on(m_search, &hub::SearchPanel::searched, [this] { m_sheet->disableBasket(); });

    auto* tools = new hub::MaintenanceTools(m_client);
    on(m_sheet, &hub::ItemSheet::itemChanged, [this, tools] { tools->setItem(m_sheet->item()); });
    on(tools, &hub::MaintenanceTools::itemDeleted, [this](int codeNo) { m_search->removeItem(codeNo); });

    add<StatusBar>(m_client, "staBar");
    AlwaysOnTop = add<QCheckBox>(m_client, "AlwaysOnTop", "Always On Top", {90, 6720});
    AlwaysOnTop->hide();

    for (QLineEdit* box : findChildren<QLineEdit*>())
        m_menu->keepShortcutsFrom(box);

    // Before the session ends, every window may keep it going. When it ends, the program ends as it does when
    // this window closes, and not as Qt would end it, closing every window as though the user had.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager& session) {
        if (!querySessionEnd([&] { return session.allowsInteraction(); }))
            session.cancel();
    });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, endProgram);
}

/// The settings are saved now, for the end may not wait for another chance, and nobody may be there to read
/// an error.
bool frmMain2::sessionMayEnd(const std::function<bool()>&)
{
    guarded([this] { saveSettings(); }, ignoreError);
    return true;
}

void frmMain2::Form_Load()
{
    AlwaysOnTop->setChecked(Setting::AlwaysOnTop.get() == 1);
    restorePlacement();
    m_search->restoreFilters();
}

void frmMain2::Form_Unload()
{
    guarded([this] { saveSettings(); });
    endProgram();
}

void frmMain2::mnuExit_Click()
{
    guarded([this] { m_search->saveFilters(); });
    endProgram();
}

void frmMain2::saveSettings() const
{
    Setting::AlwaysOnTop.save(AlwaysOnTop->isChecked() ? 1 : 0);
    m_search->saveFilters();
    savePlacement();
}

void frmMain2::restorePlacement()
{
    if (Setting::MainWindowState.get() == 1) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    resize(px(Setting::MainFormWidth.get()), px(Setting::MainFormHeight.get()));
    // The screen that it was closed on may be gone.
    const QPoint corner(px(Setting::MainFormLeft.get()), px(Setting::MainFormTop.get()));
    move(QGuiApplication::screenAt(corner + QPoint(width() / 2, 10)) ? corner : QPoint());
}

void frmMain2::savePlacement() const
{
    if (isMinimized())
        return;
    Setting::MainWindowState.save(isMaximized() ? 1 : 0);
    if (isMaximized())
        return;
    Setting::MainFormLeft.save(toTwips(x()));
    Setting::MainFormTop.save(toTwips(y()));
    Setting::MainFormWidth.save(toTwips(width()));
    Setting::MainFormHeight.save(toTwips(height()));
}

void frmMain2::resizeEvent(QResizeEvent*)
{
    const int menuHeight = m_menu->sizeHint().height();
    m_menu->setGeometry(0, 0, width(), menuHeight);
    m_client->setGeometry(0, menuHeight, width(), height() - menuHeight);

    const int bottom = m_client->height();
    m_search->resize(px(3495), bottom - px(300));
    m_sheet->setGeometry(px(3570), 0, std::max(0, width() - px(3570)), bottom - px(300));
}
