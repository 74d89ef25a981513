/*
 * Keeps exceptions from leaving a handler and brings pending input to where the handler reads it.
 * `guarded` turns an exception into a report and a false result, and `withDatabase` builds on it
 * with the wait cursor and a database operation.
 */
#include "ui/common/Handlers.h"

#include "data/Database.h"
#include "ui/common/CellEditor.h"

#include <QApplication>
#include <QInputMethod>
#include <QScopeGuard>

bool guarded(const std::function<void()>& work, const ErrorReport& report)
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        // The report runs outside the `try`, so it must not throw itself.
        report(error);
    } catch (const std::exception& error) {
        report(Error(Error::Unexpected, QString::fromLocal8Bit(error.what())));
    }
    return false;
}

bool withDatabase(const std::function<void()>& work, const ErrorReport& report)
{
    return guarded(
        [&] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Restored while the exception unwinds, hence before the report is made: an error is
            // not shown under this call's wait cursor.
            const auto restoreCursor = qScopeGuard(QApplication::restoreOverrideCursor);
            runOperation(work);
        },
        report);
}

void finishTyping(QWidget* control)
{
    // The syllable must be in its box before `leave` copies the box into the cell.
    QApplication::inputMethod()->commit();
    for (QLineEdit* box : control->window()->findChildren<QLineEdit*>()) {
        if (auto* editor = qobject_cast<CellEditor*>(box))
            editor->leave();
    }
}

void onClick(QAbstractButton* button, std::function<void()> handler)
{
    on(button, &QAbstractButton::clicked, [button, handler = std::move(handler)] {
        finishTyping(button);
        handler();
    });
}

void onEnter(QLineEdit* box, std::function<void()> handler)
{
    on(box, &QLineEdit::returnPressed, [box, handler = std::move(handler)] {
        finishTyping(box);
        handler();
    });
}
