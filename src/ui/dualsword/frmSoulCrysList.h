#pragma once

#include "ui/dualsword/TableWindow.h"

/// Every weapon that takes soul crystals: by grade, then from the highest stage down, then by type.
class frmSoulCrysList : public dualsword::TableWindow {
public:
    frmSoulCrysList();

private:
    void Form_Load() override;
    void ListWeapons();
};
