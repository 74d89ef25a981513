/*
 * Shows keyed texts as a one-column tree, backed by an item model of its own. A node's address is
 * the link between the parts: Qt's indexes carry it, a hash finds it by key, and siblings are
 * listed by it. Changes go through the model, which announces them to the view and keeps the
 * stored row of a node equal to its place among its siblings. The view narrows Qt's mouse and
 * keyboard handling, so that `nodeClicked` reports what the user chose and not what code selected.
 */
#include "ui/controls/Tree.h"

#include "text/Strings.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <deque>

class Tree::Model : public QAbstractItemModel {
public:
    struct Node {
        QString key;
        QString text;
        Node* parent = nullptr;
        int row = 0;
        std::vector<Node*> children;
    };

    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // `hasIndex` checks row and column against the counts below, so the subscript stays in
        // range.
        return hasIndex(row, column, parent) ? indexOf(nodeAt(parent).children[row]) : QModelIndex();
    }
    // A root's parent is `m_root`, which `indexOf` turns into an invalid index; that is how Qt
    // recognises the top level.
    QModelIndex parent(const QModelIndex& child) const override { return indexOf(nodeAt(child).parent); }
    int rowCount(const QModelIndex& parent) const override
    {
        return static_cast<int>(nodeAt(parent).children.size());
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? nodeAt(index).text : QVariant();
    }

    const Node& nodeAt(const QModelIndex& index) const
    {
        // An invalid index stands for the hidden root, whose key and text are empty. Lookups of
        // unknown keys rely on this.
        return index.isValid() ? *static_cast<const Node*>(index.internalPointer()) : m_root;
    }
    QModelIndex indexOf(const Node* node) const
    {
        // Null and the hidden root, which alone has no parent, both give an invalid index.
        return node && node->parent ? createIndex(node->row, 0, node) : QModelIndex();
    }

    bool add(const TreeNode& added)
    {
        Node* parent = parentFor(added);
        if (!parent)
            return false;
        auto& siblings = parent->children;
        // The binary search needs siblings that are already in order. An equal text goes behind
        // its equals: a second "b" added to "a", "b", "c" gets row 2.
        const auto at =
            sorted ? std::ranges::upper_bound(siblings, added.text, before, &Node::text) : siblings.end();
        const int row = static_cast<int>(at - siblings.begin());
        beginInsertRows(indexOf(parent), row, row);
        // `make` extends the deque and the hash but not `siblings`, so `at` is still valid here.
        siblings.insert(at, make(added, parent));
        // Starts at the new node itself, whose row `make` left at 0.
        renumber(*parent, row);
        endInsertRows();
        return true;
    }

    void replace(std::vector<TreeNode> all)
    {
        beginResetModel();
        byKey.clear();
        byKey.reserve(std::ssize(all));
        m_root.children.clear();
        m_nodes.clear();
        // Parents are looked up while the nodes come in, so a child listed ahead of its parent is
        // passed over.
        for (TreeNode& added : all) {
            if (Node* parent = parentFor(added))
                parent->children.push_back(make(std::move(added), parent));
        }
        // Sorting waits until all nodes are in, so each list of siblings is sorted once and not
        // searched for every node.
        arrange(m_root);
        endResetModel();
    }

    // Must not be given the hidden root, as the parent is dereferenced. The reference stays usable
    // throughout, because the node's storage is not freed here.
    void remove(const Node& node)
    {
        Node& parent = *node.parent;
        const int row = node.row;
        beginRemoveRows(indexOf(&parent), row, row);
        forget(node);
        parent.children.erase(parent.children.begin() + row);
        // The later siblings move up: after row 1 of four is removed, rows 2 and 3 become 1 and 2.
        renumber(parent, row);
        endRemoveRows();
    }

    QHash<QString, Node*> byKey;
    bool sorted = false;

private:
    static bool before(const QString& left, const QString& right) { return CompareText(left, right) < 0; }

    /// Most comparisons are settled by the prefixes, which lie side by side in memory as the texts do not.
    static void sortByText(std::vector<Node*>& nodes)
    {
        std::vector<std::pair<quint64, Node*>> order;
        order.reserve(nodes.size());
        for (Node* node : nodes)
            order.emplace_back(TextOrderPrefix(node->text), node);
        // Differing prefixes decide alone, so they must order as `CompareText` does; equal ones
        // fall back to the texts. Being stable, the sort keeps equal texts in the order given, as
        // `add` does.
        std::ranges::stable_sort(order, [](const auto& left, const auto& right) {
            return left.first != right.first ? left.first < right.first
                                             : before(left.second->text, right.second->text);
        });
        std::ranges::transform(order, nodes.begin(), [](const auto& entry) { return entry.second; });
    }

    static void renumber(Node& parent, int from)
    {
        for (int row = from; row < std::ssize(parent.children); ++row)
            parent.children[row]->row = row;
    }

    /// None when the node is refused.
    Node* parentFor(const TreeNode& added)
    {
        // An empty key is refused because it means the top level in `parentKey` and `childKeys`.
        // An unknown parent key yields null below, which refuses the node too.
        if (added.key.isEmpty() || byKey.contains(added.key))
            return nullptr;
        return added.parentKey.isEmpty() ? &m_root : byKey.value(added.parentKey);
    }

    Node* make(TreeNode added, Node* parent)
    {
        // A deque does not move its elements when it grows at the end, so the pointers in the
        // hash, in `children` and in Qt's indexes stay good. A vector would break them.
        Node* node = &m_nodes.emplace_back(Node{added.key, std::move(added.text), parent});
        byKey.emplace(std::move(added.key), node);
        return node;
    }

    void arrange(Node& node) const
    {
        if (sorted)
            sortByText(node.children);
        renumber(node, 0);
        for (Node* child : node.children)
            arrange(*child);
    }

    // Drops only the hash entries of the whole branch; a node left in the hash would still be
    // found by its key.
    void forget(const Node& node)
    {
        byKey.remove(node.key);
        for (Node* child : node.children)
            forget(*child);
    }

    Node m_root;
    /// Owns every node, removed ones too, until the tree is replaced.
    std::deque<Node> m_nodes;
};

Tree::Tree(QWidget* parent)
    : QTreeView(parent)
    , m_model(new Model(this))
{
    setModel(m_model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(14);
    setEditTriggers(NoEditTriggers);
    // Long texts scroll into view instead of being cut. Only the rows on screen are measured.
    setTextElideMode(Qt::ElideNone);
    // While the last section stretches, Qt ignores its resize mode, so `ResizeToContents` below
    // works only with this off.
    header()->setStretchLastSection(false);
    header()->setResizeContentsPrecision(0);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // A copy, because a receiver may refill the tree.
        emit nodeClicked(QString(m_model->nodeAt(index).key));
    });
}

// Nodes already in place are not rearranged, yet `add` searches them as if they were in order, so
// set this before the first node.
void Tree::setSorted(bool sorted)
{
    m_model->sorted = sorted;
}

bool Tree::add(const TreeNode& node)
{
    return m_model->add(node);
}

void Tree::setNodes(std::vector<TreeNode> nodes)
{
    // Cleared ahead of the reset, so that the width is no longer held up by the old rows.
    m_widestSeen = 0;
    m_model->replace(std::move(nodes));
    scrollToTop();
}

void Tree::remove(const QString& key)
{
    const auto* node = m_model->byKey.value(key);
    if (!node)
        return;
    // Qt would move the selection to a neighbour.
    const auto selected = selectedKey();
    m_model->remove(*node);
    // If the remembered key is gone, the selected node was the removed one or lay below it.
    if (selected && !contains(*selected))
        selectionModel()->clear();
}

int Tree::count() const
{
    return static_cast<int>(m_model->byKey.size());
}

QString Tree::text(const QString& key) const
{
    return m_model->nodeAt(indexOf(key)).text;
}

QString Tree::parentKey(const QString& key) const
{
    // Both a root and an unknown key end at the hidden root and give an empty key.
    return m_model->nodeAt(indexOf(key).parent()).key;
}

QStringList Tree::path(const QString& key) const
{
    QStringList texts;
    // Climbs from the node and puts each text in front, so "c" below "b" below "a" gives a, b, c.
    for (QModelIndex index = indexOf(key); index.isValid(); index = index.parent())
        texts.prepend(m_model->nodeAt(index).text);
    return texts;
}

QStringList Tree::childKeys(const QString& key) const
{
    QStringList keys;
    // Without this check an unknown key would resolve to the hidden root and return the roots.
    if (key.isEmpty() || contains(key)) {
        for (const auto* child : m_model->nodeAt(indexOf(key)).children)
            keys.append(child->key);
    }
    return keys;
}

QModelIndex Tree::indexOf(const QString& key) const
{
    return m_model->indexOf(m_model->byKey.value(key));
}

bool Tree::select(const QString& key)
{
    if (!contains(key))
        return false;
    // Qt asks `selectionCommand` how to select, which replaces the earlier selection.
    setCurrentIndex(indexOf(key));
    scrollTo(currentIndex());
    return true;
}

std::optional<QString> Tree::selectedKey() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::nullopt : std::optional(m_model->nodeAt(selected.front()).key);
}

void Tree::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressedAt = event->position();
    QTreeView::mousePressEvent(event);
}

/// The press has selected a node, so the click is that node's, wherever the pointer has slipped to since.
void Tree::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt reports a click only when press and release hit the same index, so the release is
    // replayed at the position of the press.
    QMouseEvent inPlace(event->type(), m_pressedAt, viewport()->mapToGlobal(m_pressedAt), event->button(),
                        event->buttons(), event->modifiers());
    QTreeView::mouseReleaseEvent(&inPlace);
}

/// Dragging would move the selection without a click.
void Tree::mouseMoveEvent(QMouseEvent*) {}

void Tree::keyPressEvent(QKeyEvent* event)
{
    const auto before = selectedKey();
    QTreeView::keyPressEvent(event);
    // A key that leaves the selection where it was, such as Up on the first node, reports nothing.
    if (const auto after = selectedKey(); after && after != before)
        emit nodeClicked(*after);
}

/// Qt would search for composed text and move the selection without a click.
void Tree::inputMethodEvent(QInputMethodEvent* event)
{
    event->ignore();
}

void Tree::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // Vertical scrolling uncovers rows that have not been measured yet, and one of them may be
    // wider.
    if (dy != 0)
        resizeColumnToContents(0);
}

int Tree::sizeHintForColumn(int column) const
{
    // It never shrinks: a scroll bar that hides the long row it came for would come and go without end.
    m_widestSeen = std::max(m_widestSeen, QTreeView::sizeHintForColumn(column));
    // The column fills at least the view: a widest row of 180 in a viewport of 250 gives 250, one
    // of 300 gives 300 and can be scrolled to.
    return std::max(m_widestSeen, viewport()->width());
}

/// Neither Ctrl nor a click beside the nodes takes the selection away.
QItemSelectionModel::SelectionFlags Tree::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}
