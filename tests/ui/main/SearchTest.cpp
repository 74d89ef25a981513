/*
 * Types into the search box, sets the filters and compares the names listed in the result tree, in
 * their order. The constructor's rows differ in type, grade and recipe, so each filter drops a
 * known item. All searches of a test share one window, so its filters and list carry over from
 * step to step.
 */
#include "support/ProgramTest.h"

namespace {

class SearchTest : public ProgramTest {
protected:
    SearchTest()
    {
        game.sql(R"(INSERT INTO Items (CodeNo, Name, Type, Type1, Grade, Recipe) VALUES
            (1, '장검', '무기', '검', 4, 10), (2, '쌍검', '무기', '이도류', 4, NULL), (3, 'Old''s 검', '무기', NULL, 5, 0),
            (4, '검은반지', '액세서리', '반지', 4, 11), (5, '정령탄', '정탄', '정탄', 5, 12),
            (6, '정령탄팩', '기타', '압축팩', 5, NULL), (7, NULL, '기타', '정탄', 5, 13))");
        start();
    }

    QString listed() const
    {
        QStringList texts;
        for (const QString& key : main.tree("tvResult")->childKeys())
            texts.append(main.tree("tvResult")->text(key));
        return texts.join(u',');
    }

    QString search(const QString& typed) const
    {
        main.type("txtSeek(0)", typed);
        main.press(Qt::Key_Return);
        return listed();
    }
};

TEST_F(SearchTest, TheTextAndEveryFilterNarrowTheSortedList)
{
    EXPECT_EQ(search("  "), "Old's 검,검은반지,쌍검,장검,정령탄,정령탄팩");
    // Outer blanks and letter case do not count, and the apostrophe is matched as text.
    EXPECT_EQ(search(" old' "), "Old's 검");
    EXPECT_EQ(search("검*지"), "검은반지");

    main.choose("cboType", "무기");
    EXPECT_EQ(search("검"), "Old's 검,장검");
    main.choose("cboType", "이도류");
    EXPECT_EQ(search("검"), "쌍검");

    main.choose("cboType", "전체");
    main.choose("cboGrade", "C 급");
    main.click("chkRecipe");
    main.click("chkSort");
    // Grade 4 leaves three items and the recipe box drops the one without a recipe. Sorting puts
    // the kind in front and orders by it.
    EXPECT_EQ(search(""), "[검] 장검,[반지] 검은반지");
}

TEST_F(SearchTest, ACategoryHeedsOnlyTheRecipeBox)
{
    main.type("txtSeek(0)", "검");
    main.choose("cboType", "무기");
    main.click("optBrowser(7)");
    // The typed text and chosen type would exclude both, so the category ignores them.
    EXPECT_EQ(listed(), "정령탄,정령탄팩");
    main.click("chkRecipe");
    main.click("optBrowser(7)");
    EXPECT_EQ(listed(), "정령탄");
}

TEST_F(SearchTest, NoHitAndAFailureLeaveTheListAsItWas)
{
    search("장검");
    // The bracket is plain text here: it causes the usual box for no hit, not an error.
    EXPECT_EQ(search("없는것["), "장검");
    EXPECT_EQ(boxes.take().title, "입력오류");
    main.click("optBrowser(0)");
    EXPECT_EQ(boxes.take().title, "Kovrinware");

    game.remove();
    EXPECT_EQ(search(""), "장검");
    EXPECT_EQ(boxes.takeError(), Error::FileNotFound);
}

} // namespace
