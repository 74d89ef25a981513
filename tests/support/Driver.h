#pragma once

#include "support/Printers.h"
#include "ui/controls/Grid.h"
#include "ui/controls/Tree.h"

#include <QPointer>

/// Lets posted work, such as a grid's layout or a closed window's deletion, happen.
void settleEvents();

/// Works one window as a user would, finding its controls by name. An unknown name fails the test, and so
/// does using a control that is hidden or disabled. A control on another tab has its tab brought to the
/// front.
class Driver {
public:
    Driver(QWidget* window = nullptr);

    QWidget* operator->() const { return m_window; }
    bool isOpen() const { return m_window && m_window->isVisible(); }

    template <typename Control = QWidget>
    Control* find(const QString& name) const
    {
        if (auto* control = dynamic_cast<Control*>(findObject(name)))
            return control;
        throw std::runtime_error("No such control, or of another kind: " + name.toStdString());
    }
    Grid* grid(const QString& name) const { return find<Grid>(name); }
    Tree* tree(const QString& name) const { return find<Tree>(name); }

    /// Of a label, a button, a text box, a drop-down list or a frame.
    QString text(const QString& name) const;
    /// Whether the control shows, or would on its tab.
    bool shows(const QString& name) const;
    QString cell(const QString& grid, int row, int column) const;
    QStringList row(const QString& grid, int row) const;
    /// The data rows only.
    QStringList column(const QString& grid, int column) const;
    /// Each data row as its cells joined by "|".
    QStringList rows(const QString& grid) const;
    QColor cellColour(const QString& grid, int row, int column) const;
    /// The captions that lack room or lie outside their parent, on every tab.
    QStringList cutOffTexts() const;

    void click(const QString& name) const;
    /// Replaces the text of a box.
    void type(const QString& name, const QString& text) const;
    void choose(const QString& list, const QString& entry) const;
    /// Sends a key to the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void clickCell(const QString& grid, int row, int column) const;
    void doubleClickCell(const QString& grid, int row, int column) const;
    /// Opens the cell editor and types, leaving it open. Fails the test when it does not open.
    void typeInCell(const QString& grid, int row, int column, const QString& text) const;
    /// As `typeInCell`, and then leaves the editor.
    void edit(const QString& grid, int row, int column, const QString& text) const;
    /// Whether a double-click opens the cell editor.
    bool isEditable(const QString& grid, int row, int column) const;
    void clickNode(const QString& tree, const QString& key) const;
    void close() const;

private:
    QObject* findObject(const QString& name) const;
    QWidget* reach(const QString& name) const;
    QPoint pointAt(Grid* grid, int row, int column) const;
    void activate() const;

    QPointer<QWidget> m_window;
};
