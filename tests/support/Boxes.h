#pragma once

#include <QMessageBox>

#include <deque>

/// Answers and records every message box. One that the test never takes fails it.
class Boxes : public QObject {
public:
    struct Box {
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    Boxes();
    ~Boxes() override;

    /// The answer to the next box that has this button. Others get their default.
    void answer(QMessageBox::StandardButton button);
    /// The oldest box not yet taken. Fails the test when there is none.
    Box take();
    /// The texts of all boxes not yet taken.
    QStringList takeTexts();
    /// The number at the start of the oldest box.
    int takeError();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::deque<QMessageBox::StandardButton> m_answers;
    std::deque<Box> m_shown;
};
