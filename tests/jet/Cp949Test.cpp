/*
 * Checks the CP949 functions for decoding and encoding against the table in the resources, by a
 * round trip of all its codes, and against a short Korean sample. Input that cannot be converted
 * whole must give nullopt.
 */
#include "jet/Cp949.h"
#include "support/Printers.h"

#include <QFile>

using namespace jet;

TEST(Cp949, EveryCodeOfTheTableComesBackFromItsCharacter)
{
    QFile table(":/jet/cp949.txt");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    QByteArray all = "plain ASCII ~";
    while (!table.atEnd()) {
        const QByteArray line = table.readLine();
        // The first four digits of a line are the two bytes of its code.
        if (!line.startsWith('#'))
            all += QByteArray::fromHex(line.left(4));
    }
    // 13 ASCII bytes and 17048 codes of two bytes make 34109.
    ASSERT_EQ(all.size(), 13 + 2 * 17048);
    const std::optional<QString> text = cp949::decode(all);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 13 + 17048);
    EXPECT_EQ(cp949::encode(*text), all);
}

TEST(Cp949, KoreanTextBothWays)
{
    const QByteArray bytes = QByteArray::fromHex("b0a1 8141 20 b4de ba fb c3 b6 2d a2e6");
    EXPECT_EQ(cp949::decode(bytes), u"가갂 달빛철-€"_qs);
    EXPECT_EQ(cp949::encode(u"가갂 달빛철-€"), bytes);
    EXPECT_EQ(cp949::decode(""), u""_qs);
}

TEST(Cp949, WhatHasNoCodeOrNoCharacterIsRefused)
{
    // Among these are a lead byte with nothing after it, and pairs that stand for no character.
    for (const char* hex : {"80", "ff", "b0", "41b0", "c9a1", "8120", "b0a1b0"})
        EXPECT_EQ(cp949::decode(QByteArray::fromHex(hex)), std::nullopt) << hex;
    for (const char16_t* text : {u"Ā", u"가\U0001F600"})
        EXPECT_EQ(cp949::encode(text), std::nullopt);
}
