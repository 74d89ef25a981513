#pragma once

#include "ui/common/Window.h"

namespace reference {
class MonsterPanel;
}

/// One monster at one level, as the item sheet asks for it. A double-click on a grid closes it.
class frmMonsters2 : public Window {
public:
    frmMonsters2();

    /// Whatever cannot be read shows as empty, without a message.
    void ShowMonsters(const QString& name, int level);

    /// The level and the name last asked for.
    int iNodeNo = 0;
    QString sNode;

private:
    void Form_Load() override;
    void resizeEvent(QResizeEvent*) override { Form_Resize(); }
    void Form_Resize();

    reference::MonsterPanel* m_panel;
};
