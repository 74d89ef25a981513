#include "support/ProgramTest.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The user's Jet files where the program looks for its own.
class ConversionAtStartTest : public ProgramTest {
protected:
    void SetUp() override
    {
        if (jetSample("Kovrin.mdb").isEmpty() || jetSample("Selvrin.mdb").isEmpty())
            GTEST_SKIP() << "The real Jet files are not here";
        game.overwrite(TestFile(jetSample("Kovrin.mdb")).bytes());
        prices.overwrite(TestFile(jetSample("Selvrin.mdb")).bytes());
    }

    static constexpr auto question =
        "Kovrin.mdb, Selvrin.mdb 파일이 Jet 형식입니다.\r\n이 프로그램에서 쓰는 형식으로 변환할까요?\r\n원래 파일은 "
        "프로그램 폴더 안의 backup 폴더에 그대로 남겨 둡니다.";
};

TEST_F(ConversionAtStartTest, YesConvertsBothAndOpensThem)
{
    const QByteArray jetPrices = prices.bytes();
    boxes.answer(QMessageBox::Yes);
    startAsIs();

    const Boxes::Box asked = boxes.take();
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.defaultButton, QMessageBox::Yes);
    const QString told = boxes.take().text;
    EXPECT_THAT(told.toStdString(), StartsWith("변환했습니다. 원래 파일은 다음 폴더에 있습니다.\r\n"));
    const QString backup = told.section("\r\n", 1);
    EXPECT_EQ(TestFile(QDir(backup).filePath("Selvrin.mdb")).bytes(), jetPrices);
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());

    ASSERT_TRUE(main.isOpen());
    EXPECT_THAT(prices.sql("SELECT Currency7 FROM Materials WHERE Name = '달빛철' ORDER BY rowid"),
                ElementsAre("1234.5", "9"));
    selectItem("새벽의검");
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
}

TEST_F(ConversionAtStartTest, NoChangesNothingAndSaysWhereToReadMore)
{
    const QByteArray jetGame = game.bytes();
    const QByteArray jetPrices = prices.bytes();
    boxes.answer(QMessageBox::No);
    startAsIs();

    EXPECT_EQ(boxes.take().text, question);
    EXPECT_EQ(boxes.take().text,
              "변환하지 않았습니다. 변환하는 방법은 README.md의 \"Bringing your own data\"에 있습니다.");
    // Then the price file is as unusable as before.
    EXPECT_THAT(boxes.take().text.toStdString(),
                HasSubstr("Jet 형식의 파일입니다. 프로그램을 다시 시작하면 변환할지 묻습니다."));
    EXPECT_TRUE(main.isOpen());
    EXPECT_EQ(game.bytes(), jetGame);
    EXPECT_EQ(prices.bytes(), jetPrices);
    EXPECT_THAT(QDir(folder.path()).entryList({"backup-*"}, QDir::AllEntries), IsEmpty());
}

TEST_F(ConversionAtStartTest, AFailureIsToldAndChangesNothing)
{
    const QByteArray jetGame = game.bytes();
    const QByteArray damaged = prices.bytes().left(100000);
    prices.overwrite(damaged);
    startAsIs();

    EXPECT_EQ(boxes.take().text, question);
    const Boxes::Box failure = boxes.take();
    EXPECT_THAT(failure.text.toStdString(), HasSubstr("Selvrin.mdb"));
    EXPECT_THAT(failure.text.toStdString(),
                HasSubstr("\r\n\r\n변환하지 못했습니다. 파일은 바뀌지 않았습니다."));
    EXPECT_EQ(failure.icon, QMessageBox::NoIcon);
    EXPECT_THAT(boxes.take().text.toStdString(), HasSubstr("Jet 형식의 파일입니다."));
    EXPECT_TRUE(main.isOpen());
    EXPECT_EQ(game.bytes(), jetGame);
    EXPECT_EQ(prices.bytes(), damaged);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("Icons", "Kovrin.mdb", "Selvrin.mdb", "settings"));
}

} // namespace
