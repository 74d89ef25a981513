/*
 * Clicks away the message boxes that open while a Boxes object lives, and keeps what they showed.
 * A filter on the application records each box in order; a test queues its answers beforehand and
 * takes the records afterwards. Records not taken and answers not used fail the test in the
 * destructor.
 */
#include "support/Boxes.h"

#include "support/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

Boxes::Boxes()
{
    qApp->installEventFilter(this);
}

Boxes::~Boxes()
{
    for (const Box& box : m_shown)
        ADD_FAILURE() << "Unexpected message box: " << box.text;
    EXPECT_TRUE(m_answers.empty()) << "A question was expected and not asked";
}

void Boxes::answer(QMessageBox::StandardButton button)
{
    m_answers.push_back(button);
}

Boxes::Box Boxes::take()
{
    if (m_shown.empty()) {
        ADD_FAILURE() << "No message box was shown";
        return {};
    }
    const Box oldest = m_shown.front();
    m_shown.pop_front();
    return oldest;
}

QStringList Boxes::takeTexts()
{
    QStringList texts;
    while (!m_shown.empty())
        texts.append(take().text);
    return texts;
}

int Boxes::takeError()
{
    return ToInt32(LeadingNumber(take().text));
}

bool Boxes::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (!box)
        return false;
    m_shown.push_back(
        {box->text(), box->windowTitle(), box->icon(), box->standardButton(box->defaultButton())});

    QAbstractButton* button = box->defaultButton();
    // An answer for which the box has no button stays queued for a later box, and the default
    // button is clicked instead.
    if (!m_answers.empty() && box->button(m_answers.front())) {
        button = box->button(m_answers.front());
        m_answers.pop_front();
    }
    // Queued, so that the click comes only after the show event has been dealt with.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    return false;
}
