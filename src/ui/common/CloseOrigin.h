#pragma once

class QByteArray;

/// Tells who closed a window from outside: the user, with its close box, its system menu or Alt+F4, or
/// another program, such as the task manager. Only Windows tells them apart; elsewhere it is the user.
class CloseOrigin {
public:
    /// Give it each of the window's native messages.
    void see(const QByteArray& eventType, const void* message);
    /// About the close that is under way.
    bool byAnotherProgram();

private:
    bool m_commanded = false;
    bool m_byAnotherProgram = false;
};
