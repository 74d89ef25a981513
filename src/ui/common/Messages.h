#pragma once

// Message boxes. Each first commits and closes any open database file, so a "saved" is never said too early
// and no file is held while the user reads.

#include "text/Error.h"

#include <QMessageBox>

struct Message {
    QString text;
    /// Empty shows the program's name.
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    /// None makes the first button the default.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

QMessageBox::StandardButton showMessage(const Message& message);

/// OK only, without an icon.
void tell(const QString& text, const QString& title = {});
/// OK only, with the information icon.
void inform(const QString& text, const QString& title = {});
/// A Yes/No question with the information icon. True for Yes.
bool confirm(const QString& text, const QString& title = {},
             QMessageBox::StandardButton defaultButton = QMessageBox::Yes);

/// Says that a search or a list has come up empty.
void informNothingFound(const QString& title = "입력오류");

/// The common error box: the number, " : " and the description.
void ShowDbError(const Error& error);

/// Each kind of operation has its own words for "choose a server first".
enum class ServerNeededTo { ShowSheet, List, Save };

/// True when a server is chosen; otherwise says so.
bool requireServer(ServerNeededTo purpose);
