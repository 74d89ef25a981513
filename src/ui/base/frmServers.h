#pragma once

#include "rules/Servers.h"
#include "ui/common/Window.h"
#include "ui/controls/Controls.h"

#include <span>

/// The server chooser. Its title always holds the server that a confirmation would choose.
class frmServers : public Window {
public:
    frmServers();

private:
    void addServerGrid(const QString& name, Place where, std::span<const GameServer> servers);
    void cmdOK_Click();
};
