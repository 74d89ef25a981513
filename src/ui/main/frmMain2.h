#pragma once

#include "ui/common/Window.h"

class QCheckBox;

namespace hub {
class ItemSheet;
class MainMenu;
class SearchPanel;
} // namespace hub

/// The hub: the menu, the search and the item sheet. Closing it ends the program.
class frmMain2 : public Window {
public:
    frmMain2();

    bool sessionMayEnd(const std::function<bool()>& mayAsk) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load() override;
    void Form_Unload() override;
    void mnuExit_Click();
    void saveSettings() const;
    void restorePlacement();
    void savePlacement() const;

    hub::MainMenu* m_menu;
    /// Everything below the menu.
    QWidget* m_client;
    hub::SearchPanel* m_search;
    hub::ItemSheet* m_sheet;
    QCheckBox* AlwaysOnTop;
};
