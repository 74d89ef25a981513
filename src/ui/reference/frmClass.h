#pragma once

#include "ui/common/Window.h"
#include "ui/reference/ClassCard.h"

class Grid;
class Tree;

/// The races and their classes, each with its card and its skills by learn level.
class frmClass : public Window {
public:
    frmClass();

private:
    void Form_Load() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent*) override { Form_Resize(); }
    void Form_Resize();
    void layOutGrid();
    void FillTree();
    /// Part of the caller's operation. Throws, and changes nothing, when the game data cannot be read.
    void tvTree_NodeClick(const QString& key);
    void listSkills(const std::vector<ClassSkill>& skills);
    void fgrd_EnterCell();

    Tree* tvTree;
    ProgressBar* proBar;
    reference::ClassCard* picDialogue;
    Grid* fgrd;
    Panel* lblStatus;
    Label* lblStatusT;
    Label* lblStatu;
};
