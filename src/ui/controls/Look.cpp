#include "ui/controls/Look.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace {

/// Qt's Korean texts for its own buttons: those that come with the program, else Qt's own.
void loadQtTranslation(const QDir& programFolder)
{
    auto* korean = new QTranslator(qApp);
    if (korean->load("qtbase_ko", programFolder.filePath("translations"))
        || korean->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(korean);
    else
        delete korean;
}

/// Where the system lacks 굴림, the fonts that come with the program stand in for it. Without them the
/// system's fallback may be a font whose Korean lines overlap.
void loadOwnFonts(const QDir& programFolder)
{
    const QFileInfoList files = QDir(programFolder.filePath("fonts")).entryInfoList({"*.ttf"}, QDir::Files);
    if (files.isEmpty())
        return;
    const QStringList families = QFontDatabase::families();
    if (families.contains("굴림") || families.contains("Gulim", Qt::CaseInsensitive))
        return;
    for (const QFileInfo& file : files)
        QFontDatabase::addApplicationFont(file.filePath());
}

} // namespace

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
    // What comes with the program lies beside it.
    const QDir programFolder(QApplication::applicationDirPath());
    QApplication::setStyle("Fusion");

    QPalette palette(Colour::ButtonFace, Colour::ButtonFace);
    palette.setColor(QPalette::Base, Colour::White);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x6C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Colour::White);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    QApplication::setPalette(palette);
    loadOwnFonts(programFolder);
    QApplication::setFont(programFont());
    loadQtTranslation(programFolder);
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
