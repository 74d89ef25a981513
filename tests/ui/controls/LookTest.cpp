#include "ui/controls/Look.h"
#include "support/Printers.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>

// The test program starts as the program does, so it finds the translation and the fonts where the
// program would: beside itself, where they come with it, or else on the system.
TEST(LookTest, QtsOwnButtonsReadKoreanAndTheFontIsAKoreanOne)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    QStringList captions;
    for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
        captions.append(box.button(button)->text());
    EXPECT_EQ(captions.join(u','), "예(&Y),아니요(&N),확인,취소");

    EXPECT_THAT(QFontInfo(programFont()).family().toStdString(),
                testing::AnyOf("굴림", "Gulim", "NanumGothic"));
}
