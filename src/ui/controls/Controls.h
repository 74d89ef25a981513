#pragma once

// The plain controls, and one way to create any control with its name and place.

#include "ui/controls/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

/// Where a control lies in its parent, in twips. A width or height of 0 is whatever the content needs.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

void place(QWidget* control, Place where);
/// Moves a control's lower edge to `bottom`, in pixels, unless that lies above its top.
void extendDownTo(QWidget* control, int bottom);

/// The name of one element of a control array: "optRecipe(1)".
QString indexed(const QString& name, int index);

/// Creates a named control. Leave the place out for one that goes into a layout.
template <typename Control>
Control* add(QWidget* parent, const QString& name, Place where = {})
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    place(control, where);
    return control;
}

/// Creates a named control with a caption.
template <typename Control, std::convertible_to<QString> Caption>
Control* add(QWidget* parent, const QString& name, const Caption& caption, Place where = {})
{
    auto* control = new Control(QString(caption), parent);
    control->setObjectName(name);
    place(control, where);
    return control;
}

/// Plain text, never rich text.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);
    Label(const QString& text, QWidget* parent);

    /// Outside a layout, a label placed without a width or height takes its new size at once.
    void setText(const QString& text);
    void setBold(double points = 9);
    /// Wraps the text; placed without a height, the label is as tall as its lines.
    void wrap();
    void sizeToText(bool width, bool height);
    /// Puts the label at `top` and returns where the next line starts, which is lower when it wraps; in
    /// pixels.
    int stackAt(int top);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();

    bool m_fitsWidth = false;
    bool m_fitsHeight = false;
};

/// A name, which wraps at its blanks where it can and between any two letters where it must: Qt's word wrap
/// keeps a run of Hangul without blanks on one line, however long.
class NameLabel : public Label {
public:
    explicit NameLabel(QWidget* parent);

    /// Takes the width of its longest line, at most `width` pixels, and the height of its lines.
    void fitWithin(int width);
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Blue underlined text that is clicked like a button.
class LinkLabel : public Label {
public:
    LinkLabel(const QString& text, QWidget* parent);

    /// The fallback font's underline lies below its line height.
    QSize sizeHint() const override { return Label::sizeHint() + QSize(0, 2); }
};

/// A right-aligned box for a figure. Entering it, also by a click, selects its whole text.
class AmountBox : public QLineEdit {
public:
    explicit AmountBox(QWidget* parent);
    AmountBox(const QString& text, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_enteredByClick = false;
};

/// A right-aligned box in large type, for a sum.
class TotalBox : public QLineEdit {
public:
    explicit TotalBox(QWidget* parent);
};

/// Shows a picture at its own size from the top left corner, clipped to the box.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent);
};

/// A white box with a thin border that holds other controls.
class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent);
};

/// Option buttons with the same parent exclude each other.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString& text, QWidget* parent);

signals:
    /// It has become the selected one, by the user or from code.
    void selected();
    /// The user has clicked it while it was the selected one already.
    void clickedAgain();
    /// Either of the two.
    void chosen();

private:
    bool m_wasSelected = false;
};

/// Hidden except while a `Progress` runs on it.
class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);
};

/// Keeps to the lower edge of its parent by itself.
class StatusBar : public QStatusBar {
public:
    /// In twips.
    static constexpr int Height = 270;

    explicit StatusBar(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Shows a progress bar for as long as it lives. Steps are cheap: the bar repaints a few times a second.
class Progress {
public:
    Progress(QProgressBar* bar, size_t steps);
    ~Progress();
    Q_DISABLE_COPY_MOVE(Progress)

    void step();

private:
    QProgressBar* m_bar;
    int m_done = 0;
    QElapsedTimer m_sincePaint;
};

enum class ComboMatch { Equal, Prefix, SelectPrefix };

/// The index of the first entry that matches, or -1.
int ComboFind(QComboBox* list, const QString& text, ComboMatch mode);
