#pragma once

#include "data/Sets.h"
#include "ui/calculators/SetMaterials.h"
#include "ui/calculators/SetSheet.h"
#include "ui/common/Window.h"

#include <QHash>

class Tree;

/// The armour-set calculator: a tree of the sets, the chosen set's parts, and the materials they take.
class frmSets : public Window {
public:
    frmSets();

    /// Lists the materials of the ticked parts, with the stored prices and holdings.
    void ListRedraw();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitGrids();
    void FillTree();
    void addSets(const GameFile& game);
    void NodeClick(const QString& key);

    Tree* tvTree;
    calculators::SetSheet m_sheet;
    calculators::SetMaterials m_materials;
    /// By node key. A key is never taken apart, since a name may contain its separator.
    QHash<QString, SetPart> m_sets;
};
