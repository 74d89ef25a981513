#pragma once

#include "ui/common/Window.h"

class frmAbout : public Window {
public:
    frmAbout();

    /// Starts the system-information program, or says that there is none.
    static void StartSysInfo();
};
