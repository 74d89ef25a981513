/*
 * Checks the conversion between bytes and text for the code pages 949 and 1252. The tables in the
 * resources serve as the reference: their codes are joined into one long text that must survive
 * decoding and encoding. Chosen samples then fix single characters, and input with no counterpart
 * must give nullopt for the whole text.
 */
#include "jet/CodePage.h"
#include "support/Printers.h"

#include <QFile>

using namespace jet;

namespace {

const CodePage& page(int number)
{
    const CodePage* found = CodePage::find(number);
    EXPECT_TRUE(found) << number;
    return *found;
}

} // namespace

TEST(CodePage, OnlyThoseWithATableAreFound)
{
    EXPECT_EQ(page(949).number(), 949);
    EXPECT_EQ(page(1252).number(), 1252);
    for (const int number : {0, 437, 1251, 65001})
        EXPECT_EQ(CodePage::find(number), nullptr) << number;
    EXPECT_EQ(CodePage::known(), "949, 1252");
}

TEST(CodePage, EveryCodeOfTheTableComesBackFromItsCharacter)
{
    for (const auto& [number, codes] : {std::pair(949, 17048), std::pair(1252, 128)}) {
        QFile table(QString(":/jet/cp%1.txt").arg(number));
        ASSERT_TRUE(table.open(QIODevice::ReadOnly));
        QByteArray all = "plain ASCII ~";
        while (!table.atEnd()) {
            // A line starts with its code in hexadecimal, up to the first blank: two digits for
            // one byte, four for two.
            const QByteArray line = table.readLine();
            if (!line.startsWith('#'))
                all += QByteArray::fromHex(line.left(line.indexOf(' ')));
        }
        // The ASCII text is 13 bytes. With it, code page 949 gives 13 + 2 * 17048 = 34109 bytes
        // and 1252 gives 13 + 128 = 141; another size means the table was not read whole.
        ASSERT_EQ(all.size(), 13 + (number == 949 ? 2 : 1) * codes) << number;
        const std::optional<QString> text = page(number).decode(all);
        ASSERT_TRUE(text) << number;
        // Each code becomes one UTF-16 unit, whether it took one byte or two.
        EXPECT_EQ(text->size(), 13 + codes);
        EXPECT_EQ(page(number).encode(*text), all) << number;
    }
}

// The same bytes are other text in the other code page. CP1252 gives its five bytes without a
// character the control characters of their numbers, as Windows does.
TEST(CodePage, TextBothWays)
{
    const struct {
        int number;
        const char* hex;
        const char16_t* text;
    } cases[] = {
        {949, "b0a1 8141 20 b4de ba fb c3 b6 2d a2e6", u"가갂 달빛철-€"},
        {949, "c562 6f", u"휻o"},
        {1252, "c5 62 6f", u"Åbo"},
        {1252, "43 61 66 e9 20 4d fc 6c 6c 65 72 20 80 20 9c", u"Café Müller € œ"},
        {1252, "81 8d 8f 90 9d ff", u"\u0081\u008d\u008f\u0090\u009dÿ"},
        {1252, "", u""},
    };
    for (const auto& c : cases) {
        // fromHex skips the blanks, which only set the characters apart for the reader.
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        EXPECT_EQ(page(c.number).decode(bytes), QString::fromUtf16(c.text)) << c.number << " " << c.hex;
        EXPECT_EQ(page(c.number).encode(QString::fromUtf16(c.text)), bytes) << c.number << " " << c.hex;
    }
}

TEST(CodePage, WhatHasNoCodeOrNoCharacterIsRefused)
{
    // b0 needs a second byte and is refused alone, after a plain letter and after the complete
    // pair b0a1.
    for (const char* hex : {"80", "ff", "b0", "41b0", "c9a1", "8120", "b0a1b0"})
        EXPECT_EQ(page(949).decode(QByteArray::fromHex(hex)), std::nullopt) << hex;
    // 가 has a code, but the character after it has none, and no partial result is given.
    for (const char16_t* text : {u"Ā", u"가\U0001F600"})
        EXPECT_EQ(page(949).encode(text), std::nullopt);
    // U+0080 is refused because byte 80 stands for the euro sign in this code page.
    for (const char16_t* text : {u"가", u"Ā", u"\u0080", u"\U0001F600"})
        EXPECT_EQ(page(1252).encode(text), std::nullopt);
}
