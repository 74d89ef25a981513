/*
 * Offers the sets in a tree of grades, sets and parts, and shows the chosen set in a sheet with
 * its materials beside it. The keys tie the levels together: a set names its grade as parent, a
 * part the key of its set. `m_sets` keeps the head of each set under its key for `NodeClick`.
 */
#include "ui/calculators/frmSets.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "rules/Grades.h"
#include "ui/common/Handlers.h"
#include "ui/common/Trees.h"
#include "ui/controls/Tree.h"

namespace {

// The success rate is in the key because a set can occur at several rates. Set X at 60 gives X_60,
// its node 0_X_60, and its parts start with X_60_.
QString variantKey(const SetPart& part)
{
    return part.set + "_" + part.success.text();
}

QString setKey(const SetPart& part)
{
    return "0_" + variantKey(part);
}

TreeNode setNode(const SetPart& head)
{
    const bool showsRate = gradeOfLetter(head.grade) <= GradeB;
    return {setKey(head), showsRate ? head.set + " (" + head.success.text() + "%)" : head.set, head.grade};
}

TreeNode partNode(const SetPart& part)
{
    return {variantKey(part) + "_" + part.item + "_" + part.sort.text(), part.item, setKey(part)};
}

} // namespace

frmSets::frmSets()
    : Window("frmSets", "세트아이템 원가 계산", Sizable, 12270, 8025)
    , tvTree(add<Tree>(this, "tvTree", {0, 0, 3405, 6765}))
    , m_sheet(this, [this] { ListRedraw(); })
    , m_materials(this, m_sheet)
{
    add<StatusBar>(this, "staBar");
    on(tvTree, &Tree::nodeClicked, [this](const QString& key) { NodeClick(key); });
}

void frmSets::Form_Load()
{
    placeOverMain(12285);
    InitGrids();
    FillTree();
    if (const auto key = selectRememberedNode(tvTree, Setting::SetsItem))
        NodeClick(*key);
}

void frmSets::Form_Unload()
{
    rememberNode(tvTree, Setting::SetsItem);
}

void frmSets::resizeEvent(QResizeEvent*)
{
    extendDownTo(tvTree, contentBottom());
    m_materials.reachDownTo(contentBottom());
}

void frmSets::InitGrids()
{
    m_sheet.initGrid();
    m_materials.initGrid();
}

void frmSets::FillTree()
{
    for (int grade = GradeS; grade <= NoGrade; ++grade)
        tvTree->add({gradeName(grade), gradeCaption(grade)});
    withDatabase([this] { addSets(GameDb()); }, ignoreError);
}

/// Stops at the first row that has no place in the tree.
void frmSets::addSets(const GameFile& game)
{
    const QStringList grades = tvTree->childKeys();
    // Heads go in before the parts, since a part needs its set's node as parent.
    for (const SetPart& head : setHeads(game)) {
        if (!grades.contains(head.grade) || !tvTree->add(setNode(head)))
            return;
        m_sets.insert(setKey(head), head);
    }
    for (const SetPart& part : allSetParts(game)) {
        if (!tvTree->add(partNode(part)))
            return;
    }
}

void frmSets::NodeClick(const QString& key)
{
    // Grades and parts have no entry in `m_sets`, so clicking one leaves the shown set alone.
    if (!m_sets.contains(key))
        return;
    m_sheet.showSet(m_sets.value(key));
    // The sheet reports only changes made by the user, so the materials have to be redrawn here,
    // after the new set is in place.
    ListRedraw();
}

void frmSets::ListRedraw()
{
    m_materials.redraw();
}
