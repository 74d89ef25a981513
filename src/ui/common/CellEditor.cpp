/*
 * Lays a box over a grid's current cell and writes the typed text back into the cell. The free
 * functions open a box, close it and handle its keys, and `CellEditor` ties them to the grid's
 * signals and its own focus and key events. A write goes to whichever cell is current at that
 * moment, so an open box has to be closed before the current cell changes. `leave` does this, and
 * it does nothing once the box is hidden, so several events may call it for the same edit.
 */
#include "ui/common/CellEditor.h"

#include "text/Amount.h"
#include "text/Strings.h"
#include "ui/common/Window.h"
#include "ui/controls/Controls.h"

#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace {

/// Empty for text, which is written as typed.
std::string_view patternOf(Editing::Kind kind)
{
    return kind == Editing::Number ? "#,### " : kind == Editing::Decimal ? "#,##0.00 " : "";
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void layOverCell(Grid* grid, QWidget* box, int overhang)
{
    // The overhang moves the left and top edges outwards and leaves the right and bottom ones:
    // with 1, the box grows by a pixel to the left and upwards.
    const QRect cell = grid->cellRect(grid->row(), grid->col()).adjusted(-overhang, -overhang, 0, 0);
    // The cell's rectangle is relative to the viewport, but the box may have another parent, so
    // the position goes through screen coordinates.
    box->setGeometry(
        cell.translated(box->parentWidget()->mapFromGlobal(grid->viewport()->mapToGlobal(QPoint()))));
    box->show();
    box->setFocus();
}

void openBox(Grid* grid, QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->selectAll();
    layOverCell(grid, box, 1);
}

/// Hands the focus to the grid, since hiding would give it to whichever control comes next.
void closeBox(Grid* grid, QLineEdit* box, const QString& cellText)
{
    // Asked before the box is hidden, because hiding takes the focus away. The window's focus
    // widget is known even while the window is inactive, when `hasFocus` would be false.
    const bool hadFocus = box->window()->focusWidget() == box;
    grid->setText(grid->row(), grid->col(), cellText);
    // Hidden before the grid takes the focus: the grid's `gotFocus` calls `leave`, which must find
    // the box closed and not write a second time.
    box->hide();
    if (hadFocus)
        grid->setFocus();
    // Emitted last, so that a handler finds the new text in the cell and the box closed. A plain
    // line edit has no such signal.
    if (auto* editor = qobject_cast<CellEditor*>(box))
        emit editor->committed(grid->row(), grid->col());
}

void handleKey(Grid* grid, QLineEdit* box, int key, Editing::Kind kind)
{
    const bool hasRowBelow = grid->row() < grid->rows() - 1;
    if (key == Qt::Key_Escape || isEnter(key)) {
        closeBox(grid, box, kind == Editing::Text ? box->text() : FormatAmount(box->text(), patternOf(kind)));
        // The current row has to move before the box opens, since opening reads and covers the
        // current cell. On the last row Enter just closes the box. Decimals open like numbers, as
        // opening only strips the separators.
        if (isEnter(key) && hasRowBelow) {
            grid->setRow(grid->row() + 1);
            kind == Editing::Text ? GridEditOpenText(grid, box) : GridEditOpenNumber(grid, box);
        }
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // The grid gets the focus while the old row is still current, so that a box that closes on
        // losing it writes into the cell it was opened on.
        grid->setFocus();
        // Up stops at the first row below the fixed ones: with one fixed row, row 1 stays where it
        // is.
        if (key == Qt::Key_Up ? grid->row() > grid->fixedRows() : hasRowBelow)
            grid->setRow(grid->row() + (key == Qt::Key_Up ? -1 : 1));
    }
}

} // namespace

void GridEditOpenNumber(Grid* grid, QLineEdit* box)
{
    openBox(grid, box, ReplaceText(grid->text(grid->row(), grid->col()), ",", "").trimmed());
}

void GridEditOpenText(Grid* grid, QLineEdit* box)
{
    openBox(grid, box, grid->text(grid->row(), grid->col()));
}

void GridEditOpenText(Grid* grid, QComboBox* list)
{
    ComboFind(list, grid->text(grid->row(), grid->col()), ComboMatch::SelectPrefix);
    layOverCell(grid, list, 0);
}

void GridEditKeyNumber(Grid* grid, QLineEdit* box, int key)
{
    handleKey(grid, box, key, Editing::Number);
}

void GridEditKeyDecimal(Grid* grid, QLineEdit* box, int key)
{
    handleKey(grid, box, key, Editing::Decimal);
}

void GridEditKeyText(Grid* grid, QLineEdit* box, int key)
{
    handleKey(grid, box, key, Editing::Text);
}

CellEditor* CellEditor::attach(Grid* grid, const QString& name, Editing rules)
{
    auto* editor = new CellEditor(grid, std::move(rules));
    editor->setObjectName(name);
    return editor;
}

CellEditor::CellEditor(Grid* grid, Editing rules)
    : QLineEdit(grid->viewport())
    , m_grid(grid)
    , m_rules(std::move(rules))
{
    setFont(programFont(8.25));
    // The viewport is the parent, so a mouse event that the box does not handle would otherwise
    // reach the grid beneath as a click on it.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    connect(grid, &Grid::cellDoubleClicked, this, [this] {
        if (std::ranges::count(m_rules.byKeyOnly, m_grid->col()) == 0)
            open();
    });
    connect(grid, &Grid::keyPressed, this, [this](QKeyEvent* event) {
        // The key is accepted only if the box opens. An open box is left alone, since opening it
        // again would replace what has been typed.
        if ((isEnter(event->key()) || event->key() == Qt::Key_Space) && isHidden() && open())
            event->accept();
    });
    connect(grid, &Grid::gotFocus, this, &CellEditor::leave);
    connect(grid, &Grid::leavingCell, this, &CellEditor::leave);
}

void CellEditor::leave()
{
    if (isHidden())
        return;
    // A syllable still being composed has to reach the box before its text is read. The input
    // method serves the focused widget, so without the focus there is nothing of this box to
    // commit.
    if (hasFocus())
        QApplication::inputMethod()->commit();

    const std::string_view pattern =
        m_rules.patternOnLeave.empty() ? patternOf(m_rules.kind) : m_rules.patternOnLeave;
    // Used only when the rules ask for it. An amount that is not finite falls through to the last
    // branch, which formats the text itself.
    const double amount = ReadAmount(text());
    if (m_rules.kind == Editing::Text)
        closeBox(m_grid, this, text());
    else if (m_rules.readsAmountOnLeave && std::isfinite(amount))
        closeBox(m_grid, this, FormatAmount(amount, pattern));
    else
        closeBox(m_grid, this, FormatAmount(text(), pattern));
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const auto* form = dynamic_cast<Window*>(window());
    // In a window with a cancel button, Esc is not an editing key: ignoring it leaves it to the
    // parents, and the window presses that button.
    if (key == Qt::Key_Escape && form && form->hasCancelButton()) {
        event->ignore();
    } else if (key == Qt::Key_Escape || isEnter(key) || key == Qt::Key_Up || key == Qt::Key_Down) {
        QApplication::inputMethod()->commit();
        // Without an active window no focus event would do this.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            leave();
        handleKey(m_grid, this, key, m_rules.kind);
        // Enter has opened the row below without consulting the rules. If they bar that cell, the
        // box closes again with the cell's own text, which leaves the cell as it was, though
        // `committed` is emitted for it too.
        if (!isHidden() && !mayEdit())
            closeBox(m_grid, this, m_grid->text(m_grid->row(), m_grid->col()));
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void CellEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup, such as the box's context menu, takes the focus only for a while, so the box stays
    // open for it.
    if (event->reason() != Qt::PopupFocusReason)
        leave();
}

bool CellEditor::mayEdit() const
{
    const auto& columns = m_rules.columns;
    // `allows` is asked last and so sees only data cells in the permitted columns.
    return m_grid->isOnDataCell() && (columns.empty() || std::ranges::count(columns, m_grid->col()) > 0)
           && (!m_rules.allows || m_rules.allows(m_grid->row(), m_grid->col()));
}

bool CellEditor::open()
{
    if (!mayEdit())
        return false;
    // Text of an edit still open is written back before the box is filled anew.
    leave();
    // Scrolling comes first, because the box is placed by where the cell is then shown.
    m_grid->scrollTo(m_grid->currentIndex());
    m_rules.kind == Editing::Text ? GridEditOpenText(m_grid, this) : GridEditOpenNumber(m_grid, this);
    return true;
}
