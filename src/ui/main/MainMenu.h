#pragma once

#include <QMenuBar>

#include <functional>

namespace hub {

/// The way into every other window.
class MainMenu : public QMenuBar {
public:
    MainMenu(QWidget* window, std::function<void()> exit);

    /// Lets the menu's shortcuts win over a text box's own Ctrl+A, Ctrl+X, Ctrl+Z and the like.
    void keepShortcutsFrom(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// An entry without a caption is a separator, and one without an action is disabled.
    struct Entry {
        const char* name;
        const char* caption = nullptr;
        const char* shortcut = "";
        std::function<void()> action;
    };

    void addEntries(const char* name, const char* caption, const std::vector<Entry>& entries);

    QList<QKeySequence> m_shortcuts;
};

} // namespace hub
