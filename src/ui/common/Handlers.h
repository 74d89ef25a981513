#pragma once

// No exception may leave a handler. Connect handlers with `on`, and reach the files through `withDatabase`.

#include "ui/common/Messages.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <functional>

using ErrorReport = std::function<void(const Error&)>;

/// The report of an operation whose failures pass in silence.
inline void ignoreError(const Error&) {}

/// Runs `work` and reports what it throws. Returns whether it came to its end.
bool guarded(const std::function<void()>& work, const ErrorReport& report = ShowDbError);

/// Runs `work`, guarded, as one database operation under the wait cursor. The outermost call returns true
/// only once all is committed; a nested one shares its caller's files and transaction.
bool withDatabase(const std::function<void()>& work, const ErrorReport& report = ShowDbError);

/// Brings what is still being typed in the control's window to where handlers read it: a Hangul syllable into
/// its box, and an open cell editor's text into its cell.
void finishTyping(QWidget* control);

/// Connects a guarded handler, which takes either all of the signal's arguments or none.
template <typename Sender, typename Owner, typename... Arguments, typename Handler>
void on(Sender* sender, void (Owner::*signal)(Arguments...), Handler handler)
{
    QObject::connect(sender, signal, sender, [handler]([[maybe_unused]] Arguments... arguments) {
        guarded([&] {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(arguments...);
        });
    });
}

/// Connects a button's guarded handler, which runs after `finishTyping`.
void onClick(QAbstractButton* button, std::function<void()> handler);
/// Connects the guarded handler of Enter in a text box, which runs after `finishTyping`.
void onEnter(QLineEdit* box, std::function<void()> handler);
