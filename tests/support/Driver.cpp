/*
 * Finds widgets by object name below one window, works them with synthetic mouse, key and
 * input-method events, and reads back what they show. Actions on a named control first go through
 * reach, which activates the window, brings the tabs around the control to the front and records a
 * failure if it is hidden or disabled. Cell actions build on one another: edit calls typeInCell,
 * which calls doubleClickCell, which calls clickCell. Grid rows count the fixed rows too, so data
 * starts at row fixedRows.
 */
#include "support/Driver.h"

#include "ui/controls/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {

/// The tab widget of which this is a page, if any.
QTabWidget* tabsOf(const QWidget* page)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is a page's
    // grandparent; a stacked widget used by itself gives null.
    const auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

QLineEdit* openEditor(const Grid* grid)
{
    auto* editor = grid->findChild<QLineEdit*>();
    return editor && !editor->isHidden() ? editor : nullptr;
}

/// Fixed rows lie in the header.
QWidget* surfaceOf(const Grid* grid, int row)
{
    return row < grid->fixedRows() ? grid->horizontalHeader()->viewport() : grid->viewport();
}

/// Through the input method, because key events cannot carry Hangul.
void replaceText(QLineEdit* box, const QString& text)
{
    // Deleting the selected text first makes the commit replace the old text instead of adding to
    // it.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(box, &typed);
}

QString captionOf(const QWidget* control)
{
    // The first property the control has wins, even when it is empty: a QComboBox has no text and
    // falls to currentText, a QGroupBox to title.
    for (const char* property : {"text", "currentText", "title", "plainText"}) {
        if (const QVariant value = control->property(property); value.isValid())
            return value.toString();
    }
    return {};
}

bool isCutOff(const QWidget* control)
{
    const QString caption = captionOf(control).trimmed().remove(u'&');
    if (caption.isEmpty())
        return false;
    // A direct child of a scroll area's viewport may be scrolled partly out of sight without
    // lacking room.
    const bool scrolls =
        qobject_cast<QAbstractScrollArea*>(control->parentWidget()->parentWidget()) != nullptr;
    if (!scrolls && !control->parentWidget()->rect().contains(control->geometry()))
        return true;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap()) {
            // A run without a place to break stays one line, however long, unless it is a name's.
            const int breaks =
                Qt::TextWordWrap | (dynamic_cast<const NameLabel*>(label) ? Qt::TextWrapAnywhere : 0);
            const int widest =
                label->fontMetrics().boundingRect(label->contentsRect(), breaks, caption).width();
            return label->heightForWidth(label->width()) > label->height()
                   || widest > label->contentsRect().width();
        }
        return label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height() + 2;
    }
    // An arrow or a mark takes room beside the text: a 50-pixel caption needs a control 70 pixels
    // wide with one, 56 without.
    const bool hasMark =
        qobject_cast<const QComboBox*>(control)
        || (qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QPushButton*>(control));
    const bool isOneLine = !qobject_cast<const QPlainTextEdit*>(control) && !caption.contains(u'\n');
    return isOneLine
           && control->fontMetrics().horizontalAdvance(caption) + (hasMark ? 20 : 6) > control->width();
}

} // namespace

void settleEvents()
{
    QApplication::processEvents();
    // processEvents leaves deferred deletions waiting when it is called outside an event loop, so
    // they are sent by hand; the second round handles what they post in turn.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

Driver::Driver(QWidget* window)
    : m_window(window)
{
    settleEvents();
}

QString Driver::text(const QString& name) const
{
    return captionOf(find(name));
}

// Walks up through the parents, because a control inside a hidden frame is not hidden itself. A
// tab page is passed over, since QTabWidget hides the pages that are not in front.
bool Driver::shows(const QString& name) const
{
    for (const QWidget* widget = find(name); widget; widget = widget->parentWidget()) {
        if (widget->isHidden() && !tabsOf(widget))
            return false;
    }
    return true;
}

QString Driver::cell(const QString& name, int row, int column) const
{
    return grid(name)->model()->index(row, column).data().toString();
}

QStringList Driver::row(const QString& name, int row) const
{
    QStringList texts;
    for (int column = 0; column < grid(name)->cols(); ++column)
        texts.append(cell(name, row, column));
    return texts;
}

QStringList Driver::column(const QString& name, int column) const
{
    QStringList texts;
    for (int row = grid(name)->fixedRows(); row < grid(name)->rows(); ++row)
        texts.append(cell(name, row, column));
    return texts;
}

QStringList Driver::rows(const QString& name) const
{
    QStringList lines;
    for (int number = grid(name)->fixedRows(); number < grid(name)->rows(); ++number)
        lines.append(row(name, number).join(u'|'));
    return lines;
}

QColor Driver::cellColour(const QString& name, int row, int column) const
{
    return grid(name)->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
}

QStringList Driver::cutOffTexts() const
{
    QStringList found;
    const auto look = [&] {
        settleEvents();
        for (const QWidget* control : m_window->findChildren<QWidget*>()) {
            // A child window's geometry is in screen coordinates and says nothing about room in
            // its parent.
            if (control->isVisible() && !control->isWindow() && isCutOff(control))
                found.append(control->objectName() + ": " + captionOf(control));
        }
    };
    look();
    for (QTabWidget* tabs : m_window->findChildren<QTabWidget*>()) {
        // Once round, back to the tab that was in front.
        for (int step = 0; step < tabs->count(); ++step) {
            // With three tabs and the second in front, the steps show indexes 2, 0 and 1.
            tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
            look();
        }
    }
    found.removeDuplicates();
    return found;
}

void Driver::click(const QString& name) const
{
    QWidget* control = reach(name);
    // A check box or an option button answers only on its mark and text, which start at the left.
    QTest::mouseClick(control, Qt::LeftButton, {},
                      {std::min(8, control->width() / 2), control->height() / 2});
    settleEvents();
}

void Driver::type(const QString& name, const QString& text) const
{
    reach(name)->setFocus();
    replaceText(find<QLineEdit>(name), text);
}

void Driver::choose(const QString& name, const QString& entry) const
{
    reach(name)->setFocus();
    auto* list = find<QComboBox>(name);
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << name << " has no entry " << entry;
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so
    // handlers of that signal need it sent here.
    emit list->activated(index);
    settleEvents();
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    activate();
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.data(), key, modifiers);
    settleEvents();
}

void Driver::clickCell(const QString& name, int row, int column) const
{
    reach(name)->setFocus();
    QTest::mouseClick(surfaceOf(grid(name), row), Qt::LeftButton, {}, pointAt(grid(name), row, column));
    settleEvents();
}

void Driver::doubleClickCell(const QString& name, int row, int column) const
{
    clickCell(name, row, column);
    QTest::mouseDClick(surfaceOf(grid(name), row), Qt::LeftButton, {}, pointAt(grid(name), row, column));
    settleEvents();
}

void Driver::typeInCell(const QString& name, int row, int column, const QString& text) const
{
    doubleClickCell(name, row, column);
    QLineEdit* editor = openEditor(grid(name));
    // The editor must be in the column asked for. A failed assertion returns from this method
    // alone, so edit still goes on to move the focus.
    ASSERT_TRUE(editor && grid(name)->col() == column) << name << " does not edit " << row << "," << column;
    replaceText(editor, text);
}

void Driver::edit(const QString& name, int row, int column, const QString& text) const
{
    typeInCell(name, row, column, text);
    grid(name)->setFocus();
    settleEvents();
}

bool Driver::isEditable(const QString& name, int row, int column) const
{
    doubleClickCell(name, row, column);
    // Read before the focus leaves the editor, since that ends the edit.
    const bool opened = openEditor(grid(name)) && grid(name)->col() == column;
    grid(name)->setFocus();
    return opened;
}

void Driver::clickNode(const QString& name, const QString& key) const
{
    reach(name)->setFocus();
    Tree* nodes = tree(name);
    ASSERT_TRUE(nodes->contains(key)) << name << " has no node " << key;
    nodes->scrollTo(nodes->indexOf(key));
    settleEvents();
    // Clipping to the viewport keeps the click on a node wider than the view: one from x 10 to 509
    // in a view 200 wide is clicked at 104, not at 259.
    const QRect area = nodes->visualRect(nodes->indexOf(key)) & nodes->viewport()->rect();
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, area.center());
    settleEvents();
}

void Driver::close() const
{
    m_window->close();
    settleEvents();
}

QObject* Driver::findObject(const QString& name) const
{
    // Looks for any QObject, because menu entries are QActions and not widgets.
    return m_window ? m_window->findChild<QObject*>(name) : nullptr;
}

QWidget* Driver::reach(const QString& name) const
{
    QWidget* control = find(name);
    activate();
    // Goes all the way up, so that tabs within tabs are each turned to the page that holds the
    // control.
    for (QWidget* page = control; page; page = page->parentWidget()) {
        if (QTabWidget* tabs = tabsOf(page))
            tabs->setCurrentWidget(page);
    }
    settleEvents();
    EXPECT_TRUE(control->isVisible() && control->isEnabled()) << name << " is hidden or disabled";
    return control;
}

QPoint Driver::pointAt(Grid* grid, int row, int column) const
{
    // Scrolling comes first, because it changes the positions asked for next. The y of a fixed row
    // is relative to the header's viewport, which surfaceOf picks by the same test.
    grid->scrollTo(grid->model()->index(row, column));
    return {grid->columnViewportPosition(column) + 2,
            (row < grid->fixedRows() ? 0 : grid->rowViewportPosition(row)) + 2};
}

void Driver::activate() const
{
    if (!m_window->isActiveWindow()) {
        m_window->activateWindow();
        settleEvents();
    }
}
