#pragma once

#include "ui/controls/Controls.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

/// The base of every window. A constructor builds the controls, `Form_Load` fills them just before the window
/// first shows, and a closed window is gone: the next `showWindow` makes a new one.
class Window : public QWidget {
public:
    enum Kind {
        Sizable,
        Fixed,
        /// Fixed, centred on the main window, and the only one to take input while it is open.
        Modal,
    };

    /// The size is that of the client area, in twips.
    Window(const QString& name, const QString& caption, Kind kind, int width, int height);

    /// Loads the window unless it is loaded, shows it and brings it to the front.
    void open();
    bool isClosed() const { return m_closed; }
    /// Closes the window without `Form_Unload`.
    void discard();
    bool hasCancelButton() const { return m_cancelButton != nullptr; }
    /// Asked before the system ends the session, while every window is still open; false keeps the session
    /// going. `mayAsk` tells whether the user may be asked a question now.
    virtual bool sessionMayEnd(const std::function<bool()>& mayAsk);

protected:
    /// What this throws is reported, and the window opens all the same.
    virtual void Form_Load() {}
    /// Runs when the window is closed by itself, not when the program ends.
    virtual void Form_Unload() {}

    /// Enter presses it, wherever the key is not otherwise used.
    void setDefaultButton(QPushButton* button);
    /// Esc presses it, even inside a cell editor.
    void setCancelButton(QPushButton* button);
    /// Adds "종료" as the cancel button, which closes the window.
    void addExitButton(const QString& name, Place where);

    /// Takes the main window's left, top and height, and its width unless one is given in twips.
    void placeOverMain(std::optional<int> width = {});
    void centreOnMain();
    /// On the screen that the main window is on.
    void centreOnScreen();
    /// Where controls end that leave a gap above the status bar; in pixels.
    int contentBottom() const;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRect desktop() const;
    void centreOn(const QRect& area);

    QPushButton* m_defaultButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_loaded = false;
    bool m_closed = false;
};

/// Every window that has been made and not closed, shown or not.
std::vector<Window*> openWindows();

/// The window whose closing ends the program; null before start-up and after the end.
Window* mainWindow();

template <std::derived_from<Window> Form>
Form* findWindow()
{
    for (Window* window : openWindows()) {
        if (auto* form = dynamic_cast<Form*>(window))
            return form;
    }
    return nullptr;
}

/// The one window of its kind, made but neither loaded nor shown if there was none.
template <std::derived_from<Window> Form>
Form* windowOf()
{
    Form* form = findWindow<Form>();
    return form ? form : new Form;
}

/// Opens the one window of its kind, or brings it to the front unchanged.
template <std::derived_from<Window> Form>
Form* showWindow()
{
    Form* form = windowOf<Form>();
    form->open();
    return form;
}

/// Closes every window at once, none running its `Form_Unload`. The program ends with its main window.
void endProgram();

/// Asks the open windows, as the system does before it ends the session, until one of them keeps it going.
bool querySessionEnd(const std::function<bool()>& mayAsk);
