/*
 * Starts the program on files still in the Jet format and checks the three outcomes: conversion,
 * refusal and failure. The fixture copies the two Jet samples over the program's own files, a test
 * sets the answer to the coming question, startAsIs runs the start, and the boxes are then taken
 * in the order they appeared. The answer must be set before the start, since the question is asked
 * during it. Afterwards the files are read by SQL or compared byte for byte with copies taken
 * earlier.
 */
#include "jetwriter/GameTables.h"
#include "jetwriter/JetWriter.h"
#include "support/ProgramTest.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The user's Jet files where the program looks for its own.
class ConversionAtStartTest : public ProgramTest {
protected:
    // Both samples are needed. A skip in SetUp also keeps the test body from running, so their
    // absence is not counted as a failure.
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

/// The game file beside the real price file: the real one, or one of Jet 3 written here in a code page.
struct GameFile {
    const char* name;
    int jet3CodePage = 0; // 0 for the real file
    const char16_t* firstItem = u"새벽의검";
};

class ConversionAtStartOfGameFileTest : public ConversionAtStartTest,
                                        public testing::WithParamInterface<GameFile> {};

// The name of each case becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, ConversionAtStartOfGameFileTest,
                         testing::Values(GameFile{"Real"}, GameFile{"Jet3Cp1252", 1252, u"Épée de Lune n°0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ConversionAtStartOfGameFileTest, YesConvertsBothAndOpensThem)
{
    const QString firstItem = QString::fromUtf16(GetParam().firstItem);
    if (const int codePage = GetParam().jet3CodePage) {
        const QString path = folder.filePath("written.mdb");
        // The accented letters and the degree sign of the first item are single bytes above 127 in
        // code page 1252. Reading the name back at the end shows that they were decoded by the
        // file's own code page.
        jet::writeJetFile(path, jet::Version::Jet3, {jet::gameItems(jet::Version::Jet3, 20, codePage)},
                          {.codePage = codePage});
        game.overwrite(TestFile(path).bytes());
        QFile::remove(path);
    }
    const QByteArray jetPrices = prices.bytes();
    boxes.answer(QMessageBox::Yes);
    startAsIs();

    const Boxes::Box asked = boxes.take();
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.defaultButton, QMessageBox::Yes);
    const QString told = boxes.take().text;
    EXPECT_THAT(told.toStdString(), StartsWith("변환했습니다. 원래 파일은 다음 폴더에 있습니다.\r\n"));
    // Section 1 onwards is what follows the first line break, which is the path of the backup
    // folder.
    const QString backup = told.section("\r\n", 1);
    EXPECT_EQ(TestFile(QDir(backup).filePath("Selvrin.mdb")).bytes(), jetPrices);
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());

    ASSERT_TRUE(main.isOpen());
    EXPECT_THAT(prices.sql("SELECT Currency7 FROM Materials WHERE Name = '달빛철' ORDER BY rowid"),
                ElementsAre("1234.5", "9"));
    EXPECT_THAT(game.sql("SELECT Name FROM Items WHERE rowid = 1"), ElementsAre(firstItem));
    selectItem(firstItem);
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

// A damaged file, and a Jet file that Access made but not of the game, which is told by the table
// that it lacks: the file is named, and nothing changes.
TEST_F(ConversionAtStartTest, AFailureIsToldAndChangesNothing)
{
    const QString otherJetFile = jetSample("Western97.mdb");
    // Each case refers to the file that it spoils. The first 100000 bytes keep the start of the
    // price file, and the question is still expected to name both files.
    const struct {
        const char* what;
        TestFile& file;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"a damaged price file", prices, prices.bytes().left(100000), "Selvrin.mdb"},
        {"a game file of no game", game,
         otherJetFile.isEmpty() ? QByteArray() : TestFile(otherJetFile).bytes(),
         "'" + QDir::toNativeSeparators(game.path()) + "'에 Items 테이블이 없습니다. 파일을 확인하세요."},
    };
    const QByteArray jetGame = game.bytes();
    const QByteArray jetPrices = prices.bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.isEmpty())
            continue; // the file of no game is not here
        // Both files are restored first, or the second case would still run with the cut price
        // file of the first.
        game.overwrite(jetGame);
        prices.overwrite(jetPrices);
        c.file.overwrite(c.bytes);
        // Taken after the spoiling, so the damaged bytes themselves have to survive the failed
        // conversion.
        const QByteArray gameBefore = game.bytes();
        const QByteArray pricesBefore = prices.bytes();
        boxes.answer(QMessageBox::Yes);
        startAsIs();

        EXPECT_EQ(boxes.take().text, question);
        const Boxes::Box failure = boxes.take();
        EXPECT_THAT(failure.text.toStdString(), HasSubstr(c.told.toStdString()));
        EXPECT_THAT(failure.text.toStdString(),
                    testing::EndsWith("\r\n\r\n변환하지 못했습니다. 파일은 바뀌지 않았습니다."));
        EXPECT_EQ(failure.icon, QMessageBox::NoIcon);
        // The price file was left unconverted in both cases, so opening it fails once more after
        // the failure was told.
        EXPECT_THAT(boxes.take().text.toStdString(), HasSubstr("Selvrin.mdb': Jet 형식의 파일입니다."));
        EXPECT_THAT(boxes.takeTexts(), IsEmpty());
        EXPECT_TRUE(main.isOpen());
        EXPECT_EQ(game.bytes(), gameBefore);
        EXPECT_EQ(prices.bytes(), pricesBefore);
        // Hidden entries are listed too, so a leftover working file or backup folder would show up
        // here.
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    ElementsAre("Icons", "Kovrin.mdb", "Selvrin.mdb", "settings"));
    }
}

} // namespace
