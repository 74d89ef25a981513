/*
 * Checks number formatting and reading, whole-number conversion, text helpers and search patterns
 * against inputs with known results. Where a loop runs a table through one expectation, the
 * streamed message names the row that failed.
 */
#include "support/Printers.h"
#include "text/Amount.h"
#include "text/SearchPattern.h"
#include "text/Strings.h"

TEST(Amount, PatternsRoundTheDecimalValueHalfAwayFromZero)
{
    // A # leaves out a zero that 0 would show, so 0.4 as #,### is empty while -0.4 as #,##0 is 0
    // without its sign. In binary 1.005 * 1000 / 10 lies just below 100.5, yet it must show 101.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2500, "#,### ", "2,500 "},
        {1234.5, "#,##", "1,235"},
        {0, "#,### ", " "},
        {0.4, "#,###", ""},
        {0.5, "#,###", "1"},
        {-2.5, "#,##0", "-3"},
        {-0.4, "#,##0", "0"},
        {999.5, "#,### ", "1,000 "},
        {-123456, "#,###", "-123,456"},
        {0.5, "#,##0.#0 ", "0.50 "},
        {-12.915, "#,#0.#0 ", "-12.92 "},
        {1.005 * 1000 / 10, "0", "101"},
        {2500, "#,##0.0#", "2,500.0"},
        {2500, "#,##0.##", "2,500."},
        {1234.5, "#,##0.##", "1,234.5"},
        {9007199254740991, "#,###", "9,007,199,254,740,991"},
        {1e20, "#,###", "100,000,000,000,000,000,000"},
    };
    for (const auto& [value, pattern, shown] : cases)
        EXPECT_EQ(FormatAmount(value, pattern), shown) << value << " as " << pattern;
    EXPECT_EQ(errorOf([] { FormatAmount(ReadAmount("1e999"), "#,###"); }), Error::Overflow);
    EXPECT_EQ(RoundAsShown(-12.915, 2), -12.92);
}

TEST(Amount, OnlyATextThatIsANumberInFullIsFormatted)
{
    EXPECT_EQ(FormatAmount(" 1,500.6 ", "#,### "), "1,501 ");
    for (const char* other : {"", " ", "12개", "1e999", "-", "1.2.3"})
        EXPECT_EQ(FormatAmount(other, "#,### "), other);
    EXPECT_EQ(FormatAmount(Number(), "#,##0 "), "");
}

TEST(Amount, ReadingStopsAtTheFirstCharacterThatDoesNotFit)
{
    // Commas and blanks between digits are skipped, and an exponent without digits is dropped: 2e
    // reads as 2.
    const std::pair<const char*, double> cases[] = {
        {"1,234 ", 1234}, {"-1,500.5", -1500.5},
        {"12개", 12},     {"1 234", 1234},
        {"abc", 0},       {"", 0},
        {"1e3", 1000},    {"2e", 2},
        {".5", 0.5},      {"7.", 7},
        {"+3", 3},        {"-", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadAmount(text), value) << text;
    EXPECT_EQ(LeadingNumber("1,500"), 1);
    EXPECT_EQ(errorOf([] { StrictNumber(" "); }), Error::TypeMismatch);
}

TEST(Number, WholeNumbersRoundHalfToEvenAndCheckTheirRange)
{
    EXPECT_EQ(ToInt32(1234.5), 1234);
    EXPECT_EQ(ToInt32(1235.5), 1236);
    EXPECT_EQ(ToInt32(-2147483648.0), INT32_MIN);
    // The half would round to 2147483648, one more than an int32 holds.
    EXPECT_EQ(errorOf([] { ToInt32(2147483647.5); }), Error::Overflow);
    EXPECT_EQ(errorOf([] { ToInt64(1e19); }), Error::Overflow);
    EXPECT_EQ(PlainNumber(3e9), "3000000000");
    EXPECT_EQ(PlainNumber(1234.5), "1234.5");
}

TEST(Strings, FieldsAndParticles)
{
    // Fields count from 1, and a number outside them gives an empty text. Each leading separator
    // ends an empty field, so a is the third in --a.
    EXPECT_EQ(GetField("9000*13000*300", "*", 3), "300");
    EXPECT_EQ(GetField("9000*13000*300", "*", 4), "");
    EXPECT_EQ(GetField("9000", "*", 0), "");
    EXPECT_EQ(GetField("--a", "-", 3), "a");

    EXPECT_EQ(AddParticle("강철", Particle::Object) + AddParticle("강철", Particle::Subject), "강철을강철이");
    EXPECT_EQ(AddParticle("코크스", Particle::Object) + AddParticle("코크스", Particle::Subject),
              "코크스를코크스가");
    EXPECT_EQ(AddParticle("각반", Particle::Object) + AddParticle("각반", Particle::Subject), "각반을각반");
    EXPECT_EQ(AddParticle("장검", Particle::Object) + AddParticle("", Particle::Object), "장검");
}

TEST(Strings, ReplacingHonoursStartCountAndCase)
{
    int count = 1;
    // The first a lies before the start, the capital A differs in case, and the count of 1 spares
    // the last a.
    EXPECT_EQ(ReplaceText("a-A-a-a", "a", "aa", 2, count, true), "a-A-aa-a");
    // A count of 0 replaces all matches and comes back as 999,999,999.
    count = 0;
    EXPECT_EQ(ReplaceText("a-A", "a", "aa", 0, count, false), "aa-aa");
    EXPECT_EQ(count, 999'999'999);
}

TEST(SearchPattern, Wildcards)
{
    // A pattern may match anywhere in the text and ignores case. * stands for any run, ? for one
    // character and # for a digit; % and _ are ordinary, as is a [ that is never closed.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "", true},
        {"늑대", "잿빛늑대왕", true},
        {"잿*왕", "잿빛늑대왕", true},
        {"왕*잿", "잿빛늑대왕", false},
        {"잿?늑", "잿빛늑대", true},
        {"대?", "늑대", false},
        {"석#", "집혼석7", true},
        {"석#", "집혼석#", false},
        {"[a-c]급", "B급", true},
        {"[!a-c]급", "B급", false},
        {"[*]", "검*검", true},
        {"[*]", "검", false},
        {"%", "장검", false},
        {"장_", "장검", false},
        {"60%", "검(60%)", true},
        {"늑대[", "늑대[왕]", true},
        {"늑대[", "늑대", false},
        {"SWORD", "Long sword", true},
    };
    for (const auto& [typed, text, found] : cases)
        EXPECT_EQ(SearchPattern(typed).foundIn(text), found) << typed << " in " << text;

    const SearchPattern plain(SearchPattern::escaped("[검]*?#"));
    EXPECT_TRUE(plain.foundIn("긴[검]*?#"));
    // Unescaped, the pattern would match this text: 검, any run, one character and a digit.
    EXPECT_FALSE(plain.foundIn("[검]의날1"));
}
