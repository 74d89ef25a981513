#pragma once

#include "ui/common/Window.h"

class MainMenu;
class QCheckBox;
class QStatusBar;
class QTabWidget;
class SearchPanel;

/// The hub: the menu, the search and the item sheet. Closing it ends the program.
class frmMain2 : public Window {
public:
    frmMain2();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load() override;
    void Form_Unload() override;
    void mnuExit_Click();
    void restorePlacement();
    void savePlacement() const;

    MainMenu* m_menu;
    /// Everything below the menu.
    QWidget* m_client;
    SearchPanel* m_search;
    QTabWidget* tabMain;
    QStatusBar* staBar;
    QCheckBox* AlwaysOnTop;
};
