/*
 * Shows the program's message boxes. The helpers differ in icon, buttons and default and all end
 * in `showMessage`, which runs the box inside `pauseOperation`.
 */
#include "ui/common/Messages.h"

#include "app/State.h"
#include "data/Database.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QWindow>

namespace {

QMessageBox::StandardButton runBox(const Message& message)
{
    // A box may come up during an operation under the wait cursor. The arrow is stacked on top of
    // that cursor and taken off again when the box closes.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restoreCursor = qScopeGuard(QApplication::restoreOverrideCursor);

    // A window that is being closed must not take the box with it, so the box has no parent.
    QMessageBox box(message.icon, message.title.isEmpty() ? "Kovrinware" : message.title, message.text,
                    message.buttons);
    if (const QWidget* active = QApplication::activeWindow()) {
        // Asking for the id creates the native window, without which `windowHandle` would be null
        // on the next line.
        box.winId();
        // The transient parent keeps the box in front of the active window without making that
        // window its owner.
        box.windowHandle()->setTransientParent(active->windowHandle());
    }
    // Names and error texts may contain characters that would otherwise be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // No other button of the program has a picture.
    for (QAbstractButton* button : box.buttons())
        button->setIcon({});
    const auto first = message.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    // With Yes and No and no default given, Yes is chosen; a box with OK alone gets OK.
    box.setDefaultButton(message.defaultButton == QMessageBox::NoButton ? first : message.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QMessageBox::StandardButton showMessage(const Message& message)
{
    auto answer = QMessageBox::NoButton;
    pauseOperation([&] { answer = runBox(message); });
    return answer;
}

void tell(const QString& text, const QString& title)
{
    showMessage({text, title});
}

void inform(const QString& text, const QString& title)
{
    showMessage({text, title, QMessageBox::Information});
}

bool confirm(const QString& text, const QString& title, QMessageBox::StandardButton defaultButton)
{
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    // Whatever is not Yes counts as a refusal.
    return showMessage({text, title, QMessageBox::Information, buttons, defaultButton}) == QMessageBox::Yes;
}

void informNothingFound(const QString& title)
{
    inform("찾는 데이타가 존재하지 않습니다.", title);
}

void ShowDbError(const Error& error)
{
    tell(error.text());
}

bool requireServer(ServerNeededTo purpose)
{
    // 0 stands for no server chosen.
    if (ServerID != 0)
        return true;
    // The purpose affects only the words; the answer is false in each case.
    switch (purpose) {
    case ServerNeededTo::ShowSheet:
        tell("서버 설정후 사용하세요");
        break;
    case ServerNeededTo::List:
        tell("서버설정후 사용바람");
        break;
    case ServerNeededTo::Save:
        tell("서버 설정 먼저 하세용~~");
        break;
    }
    return false;
}
