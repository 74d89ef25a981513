#include "ui/controls/Look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

QFont programFont(double points, bool bold)
{
    QFont font(QStringList{"굴림", "NanumGothic"});
    // In pixels, like every other length, so that text and places scale together.
    font.setPixelSize(px(qRound(points * 20)));
    font.setBold(bold);
    return font;
}

void applyLook()
{
    QApplication::setStyle("Fusion");

    QPalette palette(Colour::ButtonFace, Colour::ButtonFace);
    palette.setColor(QPalette::Base, Colour::White);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x6C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Colour::White);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    QApplication::setPalette(palette);
    QApplication::setFont(programFont());

    auto* korean = new QTranslator(qApp);
    if (korean->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(korean);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
