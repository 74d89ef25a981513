#pragma once

#include "ui/dualsword/TableWindow.h"

/// The abilities that a soul crystal can give a weapon. It needs neither a file nor a server.
class frmSoulCrystal : public dualsword::TableWindow {
public:
    frmSoulCrystal();

private:
    void Form_Load() override;
};
