#pragma once

#include "ui/common/Window.h"
#include "ui/main/ItemField.h"
#include "ui/main/NotesBox.h"

/// Adds an item to the game data, or overwrites the one of the same name.
class frmNewItems : public Window {
public:
    frmNewItems();

    /// The item whose values the fields start with, 0 for none. Read once, when the window loads.
    int iCodeNo = 0;

private:
    QLayout* addFields();
    void Form_Load() override;
    void LoadItem();
    void cmdApply_Click();
    void cmdCancel_Click();
    ItemValues typedValues() const;

    std::vector<hub::ItemField> m_fields;
    hub::NotesBox* txtNotes = nullptr;
};
