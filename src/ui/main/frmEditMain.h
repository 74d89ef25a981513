#pragma once

#include "data/Maintenance.h"
#include "ui/common/Window.h"
#include "ui/main/NotesBox.h"

class Grid;

/// Every column of one item, as it was stored and as it is to be saved.
class frmEditMain : public Window {
public:
    frmEditMain();

    /// The item to load, 0 for none. Read once, when the window loads.
    int iCodeNo = 0;

    /// Keeps a later save away from a new item that is given the same code.
    void itemDeleted(int codeNo);

private:
    void Form_Load() override;
    void SetGrid();
    void LoadItem();
    /// False when the save failed.
    bool cmdApply_Click();
    ItemValues typedValues() const;

    Grid* fgrd;
    hub::NotesBox* txtNotes;
    std::optional<int> m_loadedCode;
};
