/*
 * Builds the plain controls and gives each its size, colours and the small behaviours that Qt's
 * own widgets lack. `place` turns twips into pixels and tells a `Label` which of its sides follow
 * the text. From then on a change of text, font or wrapping leads back to `Label::fit`, which
 * resizes the label unless a layout owns it. `NameLabel` replaces Qt's line breaking with its own,
 * shared by measuring and painting so that both agree. The remaining controls keep a little state
 * between events, and `Progress` drives a bar for the length of its own life.
 */
#include "ui/controls/Controls.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <vector>

namespace {

// The extent of the broken text, rounded up to whole pixels so that no fraction is cut off,
// together with the line starts, which `fitWithin` compares to see whether two widths break the
// text alike.
struct NameLines {
    QSize size;
    /// Where each line starts in the text.
    std::vector<int> starts;
};

/// Breaks the text into lines of at most `width` pixels.
NameLines layOutName(QTextLayout& layout, int width)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    NameLines lines;
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line breaks, so it has to be set before the line's height,
        // natural width and start are read.
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        lines.starts.push_back(line.textStart());
    }
    layout.endLayout();
    lines.size = {qCeil(widest), qCeil(height)};
    return lines;
}

// Measures with a layout of its own that is thrown away. `paintEvent` calls `layOutName` directly
// because it still needs the layout for drawing.
NameLines nameLines(const QLabel* label, int width)
{
    QTextLayout layout(label->text(), label->font());
    return layOutName(layout, width);
}

} // namespace

void place(QWidget* control, Place where)
{
    control->move(px(where.left), px(where.top));
    // A label never takes its missing sides from here: they start at 0 and `sizeToText` fills them
    // in, now and after each later change.
    if (auto* label = qobject_cast<Label*>(control)) {
        label->resize(px(where.width), px(where.height));
        label->sizeToText(where.width == 0, where.height == 0);
    } else if (where.width > 0 && where.height > 0) {
        control->resize(px(where.width), px(where.height));
    } else if (where.left != 0 || where.top != 0 || where.width > 0 || where.height > 0) {
        // Only the side left at 0 comes from the size hint. A control whose place is all zeros
        // gets no size here, since a layout is expected to give it one.
        const QSize needed = control->sizeHint();
        control->resize(where.width > 0 ? px(where.width) : needed.width(),
                        where.height > 0 ? px(where.height) : needed.height());
    }
}

void extendDownTo(QWidget* control, int bottom)
{
    if (bottom >= control->y())
        control->resize(control->width(), bottom - control->y());
}

QString indexed(const QString& name, int index)
{
    return name + "(" + QString::number(index) + ")";
}

Label::Label(QWidget* parent)
    : Label({}, parent)
{
}

Label::Label(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QLabel::setText(text);
}

void Label::setText(const QString& text)
{
    // Qt's `setText` is not virtual, so a call through a `QLabel` pointer would change the text
    // without the `fit` below.
    QLabel::setText(text);
    fit();
}

void Label::setBold(double points)
{
    // The new font reaches `changeEvent`, which refits the label, so no call to `fit` is needed
    // here.
    setFont(programFont(points, true));
}

void Label::wrap()
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fit();
}

void Label::sizeToText(bool width, bool height)
{
    m_fitsWidth = width;
    m_fitsHeight = height;
    fit();
}

int Label::stackAt(int top)
{
    constexpr int LinePitch = 210;
    move(x(), top);
    // A label 30 pixels high put at 100 returns 130 if the line pitch is smaller than that; a
    // lower label still takes up the full pitch, which keeps single lines evenly spaced.
    return top + std::max(height(), px(LinePitch));
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the label before letting go cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void Label::fit()
{
    // Qt marks every widget that a layout has taken.
    if (testAttribute(Qt::WA_LaidOut) || !(m_fitsWidth || m_fitsHeight))
        return;
    // The width is settled first because the height of wrapped text depends on it.
    // `heightForWidth` is virtual, so a `NameLabel` answers with its own line breaking.
    const int wide = m_fitsWidth ? sizeHint().width() : width();
    resize(wide, !m_fitsHeight ? height() : wordWrap() ? heightForWidth(wide) : sizeHint().height());
}

NameLabel::NameLabel(QWidget* parent)
    : Label(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void NameLabel::fitWithin(int width)
{
    const NameLines lines = nameLines(this, width);
    // At the width of its longest line, a line that ends in a blank may no longer fit and break elsewhere.
    int wide = lines.size.width();
    // Widens pixel by pixel until the lines start where they did at the full width. It ends at
    // `width` at the latest, where the breaks are the same by definition.
    while (wide < width && nameLines(this, wide).starts != lines.starts)
        ++wide;
    resize(wide, lines.size.height());
}

int NameLabel::heightForWidth(int width) const
{
    return nameLines(this, width).size.height();
}

void NameLabel::paintEvent(QPaintEvent*)
{
    QTextLayout layout(text(), font());
    // Breaks the text again at the label's actual width, with the same routine that measured it,
    // so the lines drawn are those the size was computed for.
    layOutName(layout, width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, {});
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : Label(text, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont underlined = programFont();
    underlined.setUnderline(true);
    setFont(underlined);
    setTextColour(this, Colour::Link);
    setCursor(Qt::PointingHandCursor);
}

AmountBox::AmountBox(QWidget* parent)
    : AmountBox({}, parent)
{
}

AmountBox::AmountBox(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AmountBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a popup menu or another program keeps the caret and selection the user had.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        selectAll();
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
}

void AmountBox::mousePressEvent(QMouseEvent* event)
{
    // The click that brought the focus would put the caret in place of the selection.
    if (!std::exchange(m_enteredByClick, false))
        QLineEdit::mousePressEvent(event);
}

TotalBox::TotalBox(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFont(programFont(11.25));
}

PictureBox::PictureBox(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

Panel::Panel(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

OptionButton::OptionButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit selected();
    });
    // `pressed` comes before the button changes, so this records the state from before the click.
    // On a new choice it stores false and `toggled` emits `selected`; on a repeated one it stores
    // true and `clicked` emits `clickedAgain`. Either way `chosen` fires once.
    connect(this, &QRadioButton::pressed, this, [this] { m_wasSelected = isChecked(); });
    connect(this, &QRadioButton::clicked, this, [this] {
        if (m_wasSelected)
            emit clickedAgain();
    });
    connect(this, &OptionButton::selected, this, &OptionButton::chosen);
    connect(this, &OptionButton::clickedAgain, this, &OptionButton::chosen);
}

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    QSizePolicy policy = sizePolicy();
    // Keeps the bar's room in a layout while it is hidden, so its neighbours don't jump when it
    // appears.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    // A child hears nothing of its parent's resizing, so the bar watches the parent's events. The
    // parent must not be null.
    parent->installEventFilter(this);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(0, parentWidget()->height() - px(Height), parentWidget()->width(), px(Height));
    return QStatusBar::eventFilter(watched, event);
}

Progress::Progress(QProgressBar* bar, size_t steps)
    : m_bar(bar)
{
    // Qt shows a range of 0 to 0 as a busy indicator, so zero steps become a range of 0 to 1.
    m_bar->setRange(0, std::max(1, static_cast<int>(steps)));
    m_bar->reset();
    m_bar->show();
    m_sincePaint.start();
}

Progress::~Progress()
{
    // Hidden first, so that setting the final value doesn't cost a repaint. The bar must outlive
    // this object.
    m_bar->hide();
    m_bar->setValue(m_done);
}

void Progress::step()
{
    constexpr int MillisecondsBetweenPaints = 100;
    ++m_done;
    // Setting the value can repaint the bar at once, so steps in between are only counted. A run
    // shorter than the interval shows no movement.
    if (m_sincePaint.hasExpired(MillisecondsBetweenPaints)) {
        m_bar->setValue(m_done);
        m_sincePaint.restart();
    }
}

int ComboFind(QComboBox* list, const QString& text, ComboMatch mode)
{
    // Both modes ignore case, as Qt does unless told otherwise. Without a match, `SelectPrefix`
    // leaves the selection alone.
    const int index =
        list->findText(text, mode == ComboMatch::Equal ? Qt::MatchFixedString : Qt::MatchStartsWith);
    if (mode == ComboMatch::SelectPrefix && index >= 0)
        list->setCurrentIndex(index);
    return index;
}
