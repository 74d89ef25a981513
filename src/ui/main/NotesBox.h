#pragma once

#include <QPlainTextEdit>

namespace hub {

/// A multi-line box that gives an unchanged text back as it was stored. Qt's own rewrites its line ends.
class NotesBox : public QPlainTextEdit {
public:
    explicit NotesBox(QWidget* parent)
        : QPlainTextEdit(parent)
    {
        setTabChangesFocus(true);
    }

    void setText(const QString& text)
    {
        setPlainText(text);
        m_stored = text;
        m_shown = toPlainText();
    }

    QString text() const { return toPlainText() == m_shown ? m_stored : toPlainText(); }

private:
    QString m_stored;
    QString m_shown;
};

} // namespace hub
