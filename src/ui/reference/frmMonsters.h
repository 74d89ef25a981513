#pragma once

#include "data/Monsters.h"
#include "text/Outline.h"
#include "ui/common/Window.h"

class QComboBox;
class QLineEdit;
class Tree;

namespace reference {
class MonsterPanel;
}

/// Finds monsters by name, or by level, kind and place, and shows the one that is clicked.
class frmMonsters : public Window {
public:
    frmMonsters();

    /// The search by name.
    void Search1();

private:
    void addFilterFrame();
    void addNameFrame();
    void Form_Load() override;
    void resizeEvent(QResizeEvent*) override { Form_Resize(); }
    void Form_Resize();
    void cboRegion_Click();
    /// The search by the four lists.
    void Search2();
    void listMonsters(const std::vector<MonsterHeading>& monsters);
    void tvResult_NodeClick(const QString& key);

    QComboBox* cboLevel;
    QComboBox* cboType;
    QComboBox* cboRegion;
    QComboBox* cboArea;
    QLineEdit* txtSeek;
    Tree* tvResult;
    reference::MonsterPanel* m_panel;
    /// Each territory, followed by its areas.
    std::vector<OutlineLine> m_places = ReadOutline(":/ui/reference/areas.txt");
};
