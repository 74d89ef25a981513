#pragma once

#include <QTreeView>

#include <optional>
#include <vector>

struct TreeNode {
    QString key;
    QString text;
    /// Empty for a root.
    QString parentKey;
};

/// A tree of texts, each under a key of its own. Nothing is selected until the user or the code says so.
class Tree : public QTreeView {
    Q_OBJECT

public:
    explicit Tree(QWidget* parent = nullptr);

    /// Nodes added from now on stand in the order of their texts, not of their addition.
    void setSorted(bool sorted);

    /// Returns false, and adds nothing, when the key is taken or the parent is not there.
    bool add(const TreeNode& node);
    /// Replaces all nodes in one go, passing over those that `add` would refuse. Parents come first.
    void setNodes(std::vector<TreeNode> nodes);
    void clear() { setNodes({}); }
    /// Removes the node and all below it.
    void remove(const QString& key);

    int count() const;
    bool contains(const QString& key) const { return indexOf(key).isValid(); }
    /// These are empty for an unknown key.
    QString text(const QString& key) const;
    QString parentKey(const QString& key) const;
    /// The texts from the root down to the node.
    QStringList path(const QString& key) const;
    /// The keys directly below a node as they are shown; the roots for an empty key.
    QStringList childKeys(const QString& key = {}) const;
    QModelIndex indexOf(const QString& key) const;

    /// Selects the node and brings it into view, without a click. Returns false for an unknown key.
    bool select(const QString& key);
    std::optional<QString> selectedKey() const;

signals:
    /// A click on a node, also on the selected one, or a keyboard move onto it.
    void nodeClicked(const QString& key);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    int sizeHintForColumn(int column) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    class Model;
    Model* m_model;
    QPointF m_pressedAt;
    /// Of the rows that have been on screen since the last `setNodes`.
    mutable int m_widestSeen = 0;
};
