/*
 * Gives the program's windows their common life cycle, position and keys. `open` loads a window
 * once and shows it, `closeEvent` unloads it once and schedules its deletion, and `discard`
 * removes it without unloading. `m_closed` is set as soon as either ending begins, so that the
 * other does not follow. The functions at the end work on the windows not yet closed, among which
 * the main window is found by its object name.
 */
#include "ui/common/Window.h"

#include "ui/common/Handlers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

Window::Window(const QString& name, const QString& caption, Kind kind, int width, int height)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(px(width), px(height));
    if (kind == Sizable)
        return;

    // Windows gives a window its thin dialog frame, without sizing edges, only with the dialog hint; other
    // systems ignore the hint and take the fixed size alone.
    setWindowFlags((kind == Modal ? Qt::Dialog : Qt::Window) | Qt::MSWindowsFixedSizeDialogHint
                   | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // Fixes the size set by `resize` above, so it has to come after it.
    setFixedSize(size());
    if (kind == Modal) {
        setWindowModality(Qt::ApplicationModal);
        centreOnMain();
    }
}

void Window::open()
{
    if (!std::exchange(m_loaded, true))
        guarded([this] { Form_Load(); });
    // `Form_Load` may have closed or discarded the window, which must then not appear.
    if (m_closed)
        return;

    if (isModal() && mainWindow()) {
        // The native window must exist before `windowHandle` can be used, and `show` has not made
        // it yet.
        create();
        windowHandle()->setTransientParent(mainWindow()->windowHandle());
    }
    // Clears the minimized state alone, so a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window::discard()
{
    // Set first, so that a close event from here on does not run `Form_Unload`.
    m_closed = true;
    finishTyping(this);
    hide();
    // Deferred, because the call may come from one of this window's own handlers, which has yet to
    // return.
    deleteLater();
}

bool Window::sessionMayEnd(const std::function<bool()>&)
{
    return true;
}

void Window::setDefaultButton(QPushButton* button)
{
    m_defaultButton = button;
    button->setDefault(true);
}

void Window::setCancelButton(QPushButton* button)
{
    m_cancelButton = button;
}

void Window::addExitButton(const QString& name, Place where)
{
    setCancelButton(add<QPushButton>(this, name, "종료", where));
    onClick(m_cancelButton, [this] { close(); });
}

void Window::placeOverMain(std::optional<int> width)
{
    if (const Window* main = mainWindow()) {
        move(main->pos());
        resize(width ? px(*width) : main->width(), main->height());
    }
}

void Window::centreOnMain()
{
    centreOn(mainWindow() ? mainWindow()->frameGeometry() : desktop());
}

void Window::centreOnScreen()
{
    centreOn(desktop());
}

int Window::contentBottom() const
{
    return height() - px(StatusBar::Height + 20);
}

QRect Window::desktop() const
{
    // The main window decides the screen, so that the other windows stay on the monitor the user
    // works on.
    return (mainWindow() ? mainWindow() : this)->screen()->availableGeometry();
}

void Window::centreOn(const QRect& area)
{
    const QPoint corner = area.center() - rect().center();
    const QRect bounds = desktop();
    // The upper left corner wins when the window does not fit. With bounds from 0 to 1919 and a
    // width of 2000, the corner is at 959 - 999 = -40, the right edge allows at most -81, and the
    // outer `max` gives 0.
    move(std::max(bounds.left(), std::min(corner.x(), bounds.right() - width())),
         std::max(bounds.top(), std::min(corner.y(), bounds.bottom() - height())));
}

void Window::keyPressEvent(QKeyEvent* event)
{
    QPushButton* pressed = nullptr;
    if (event->key() == Qt::Key_Escape) {
        pressed = m_cancelButton;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // A focused button takes Enter ahead of the default button.
        pressed = focused ? focused : m_defaultButton;
    }

    if (pressed)
        pressed->click();
    else
        QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent*)
{
    // Only the first close does the work. The event is not ignored, so a window cannot refuse to
    // close here.
    if (std::exchange(m_closed, true))
        return;
    // Before `Form_Unload`, which can then read the last text typed.
    finishTyping(this);
    // A failure is reported but does not keep the window from being deleted.
    guarded([this] { Form_Unload(); });
    deleteLater();
}

std::vector<Window*> openWindows()
{
    std::vector<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && !window->isClosed())
            windows.push_back(window);
    }
    return windows;
}

Window* mainWindow()
{
    const auto windows = openWindows();
    const auto main = std::ranges::find(windows, QStringView(u"frmMain2"), &Window::objectName);
    return main == windows.end() ? nullptr : *main;
}

void endProgram()
{
    // The loop runs over a list of its own, and `discard` defers the deletion, so the pointers
    // stay valid to the end.
    for (Window* window : openWindows())
        window->discard();
}

bool querySessionEnd(const std::function<bool()>& mayAsk)
{
    // Stops at the first window that refuses; those after it are not asked.
    return std::ranges::all_of(openWindows(), [&](Window* window) { return window->sessionMayEnd(mayAsk); });
}
