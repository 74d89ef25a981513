/*
 * Selects items in the main window and compares the labels, picture and crystal table of their
 * card with what the stored row should give. The constructor writes one row for each kind of item,
 * with NULL and 0 placed where a line changes or disappears. Tests then call selectItem, which
 * fills the card, and step clicks the enchanting labels on the item shown. The card is read back
 * as one string, so a line in the wrong place fails as surely as a wrong value.
 */
#include "app/Settings.h"
#include "support/ProgramTest.h"
#include "ui/common/Pictures.h"
#include "ui/controls/Controls.h"

#include <QScrollArea>

namespace {

class ItemCardTest : public ProgramTest {
protected:
    ItemCardTest()
    {
        game.sql(
            R"(INSERT INTO Items (Name, Type, Type1, Type2, Grade, Hands, Attack_P, Attack_M, MP_Down, Soulshots,
                                       Spiritshots, Crystal, Weight, Notes) VALUES
            ('검', '무기', '검', NULL, 1, 1, 200, 100, 0, 1, 2, 10, 1500, '메모'),
            ('활', '무기', '활', NULL, 2, 2, 1000, 0, 3, 2, NULL, 0, 0, NULL),
            ('쌍검', '무기', '이도류', '영웅', 6, 2, 1, 1, 0, 1, 1, 5, 1, '메모');
        INSERT INTO DualSword (Name, Note) VALUES ('쌍검', '체력을 증가');
        INSERT INTO Items (Name, Type, Type1, Type2, Grade, Defence, MP_Up, Crystal, Weight, UnSeal, Notes) VALUES
            ('방패', '방어구', '방패', NULL, 3, 50, 0, 1200, 7, 9000, '메모'),
            ('로브', '방어구', '상의', '로브', 4, 40, 1100, 3, 7, 9000, '메모'),
            ('반지', '액세서리', '반지', '무시', 5, 9, NULL, 3, 7, 0, '메모'),
            ('숯', '재료', '재료', NULL, 5, NULL, NULL, NULL, 0, NULL, '메모'))");
    }

    // Joins eight texts with seven bars: the type, the six numbered lines and the notes. An empty
    // label still leaves its bar, so a cleared card reads as seven bars.
    QString card() const
    {
        QStringList texts{main.text("lblType")};
        for (int line = 1; line <= 6; ++line)
            texts.append(main.text(indexed("lblName", line)));
        return texts.join(u'|') + "|" + main.text("lblNotes");
    }

    void step(const char* label, int times) const
    {
        for (int i = 0; i < times; ++i)
            main.click(label);
    }

    QImage picture() const { return main.find<QLabel>("picDual")->pixmap().toImage(); }

    /// The heading's parts that lie outside the card's view, over one another, or that cut their text.
    QStringList crowdedHeading() const
    {
        // Positions are mapped to the viewport because the labels may have different parents. Only
        // then can their rectangles be compared with each other and with the visible area.
        const QWidget* view = main.find<QScrollArea>("pic1")->viewport();
        QStringList crowded;
        std::vector<std::pair<QString, QRect>> parts;
        for (const char* name :
             {"lblCnt", "lblTitle", "lblGrade", "lblType", "lblName(1)", "lblBPlus", "lblBMinus"}) {
            const auto* part = main.find<QLabel>(name);
            if (!part->isVisible())
                continue;
            parts.emplace_back(name, QRect(part->mapTo(view, QPoint()), part->size()));
            // A wrapping label is cut when its text needs more height at the present width; one
            // that does not wrap can also be too wide. The framed steppers are exempt from this
            // check, but not from those for overlap and view.
            const int tall =
                part->wordWrap() ? part->heightForWidth(part->width()) : part->sizeHint().height();
            const bool isStepper = part->frameShape() != QFrame::NoFrame;
            if (!isStepper
                && (tall > part->height() || (!part->wordWrap() && part->sizeHint().width() > part->width())))
                crowded.append(parts.back().first + " cut");
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!view->rect().contains(parts[i].second))
                crowded.append(parts[i].first);
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (parts[i].second.intersects(parts[j].second))
                    crowded.append(parts[i].first + " over " + parts[j].first);
            }
        }
        return crowded;
    }
};

TEST_F(ItemCardTest, EachKindOfItemHasItsOwnLines)
{
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"검", true,
         "검 / 한손|공격력 : 200|마법력 : 100|정령탄소모 : X 1 |마정탄소모 : X 2|결정체 : 10|무게 : 1,500|메모"},
        {"숯", false, "무게 : 0|메모||||||"},
        {"활", true,
         "활 / 양손|공격력 : 1000|마법력 : 0|정령탄소모 : X 2    ( 엠소모 : 3 )|마정탄소모 : X |결정체 : |무게 : |"},
        {"방패", true,
         "방패|방어력 : 50|방어성공 : 20|회피: -8|결정체 : 1,200|무게 : 7|봉인해제비용 : 9,000 (고대의 아데나)|"},
        {"로브", true,
         "상의 / 로브|방어력 : 40|MP증가 : 1,100|결정체 : 3|무게 : 7|봉인해제비용 : 9,000 (고대의 아데나)|메모|"},
        {"반지", true, "반지|마법저항 : 9|결정체 : 3|무게 : 7|메모|||"},
    };
    for (const auto& [name, enchantable, lines] : cases) {
        selectItem(name);
        EXPECT_EQ(card(), lines);
        EXPECT_EQ(main.shows("lblBPlus"), enchantable) << name;
    }

    selectItem("쌍검");
    EXPECT_EQ(main.text("lblType"), "이도류 / 양손 / 영웅전용");
    EXPECT_TRUE(main.text("lblNotes").endsWith("4이상 인챈트 되면 체력을 증가하는 기능이 부여된다. "));
    EXPECT_FALSE(main.shows("lblBPlus") || main.shows("lblGrade"));
}

TEST_F(ItemCardTest, EnchantingStepsUpAndBackToTheStoredValues)
{
    selectItem("검");
    // A step down at zero must do nothing. If it counted, the five steps up that follow would end
    // at +4.
    step("lblBMinus", 1);
    step("lblBPlus", 5);
    EXPECT_EQ(main.text("lblName(1)") + main.text("lblName(2)"), "공격력 : 235  (+5)마법력 : 121  (+5)");
    EXPECT_GT(main.find("lblTitle")->x(), main.find("lblCnt")->geometry().right());
    EXPECT_THAT(main.cutOffTexts(), IsEmpty());

    selectItem("활");
    step("lblBPlus", 4);
    EXPECT_EQ(main.text("lblName(1)"), "공격력 : 1,040  (+4)");
    step("lblBMinus", 5);
    // Stepping back restores the numbers but not the first layout: 1000 now has its separator and
    // the magic value of 0 is blank.
    EXPECT_EQ(main.text("lblName(1)") + main.text("lblName(2)"), "공격력 : 1,000마법력 : ");
    EXPECT_FALSE(main.shows("lblCnt"));

    selectItem("반지");
    step("lblBPlus", 5);
    EXPECT_EQ(main.text("lblName(1)"), "마법저항 : 18  (+5)");
}

TEST_F(ItemCardTest, AMissingPictureIsSilentAndADamagedOneIsReported)
{
    // Only the bow gets a picture file, and an unreadable one. The other two have none and fall
    // back to a stock picture, so the one error expected is the bow's.
    TestFile(folder.filePath("Icons/활_i00.jpg")).overwrite("garbage");
    selectItem("쌍검");
    EXPECT_EQ(picture(), dualSwordPicture().toImage());
    selectItem("검");
    EXPECT_EQ(picture(), placeholderPicture().toImage());
    selectItem("활");
    EXPECT_EQ(boxes.takeError(), Error::InvalidPicture);
    EXPECT_EQ(main.text("lblTitle"), "활");
}

TEST_F(ItemCardTest, TheCrystalTableFollowsTheRangeAndAlwaysEnds)
{
    selectItem("검");
    EXPECT_THAT(main.row("fgrdCr", 14).first(2), ElementsAre("12,900 ", "129,000 "));

    // A range reads as first*last*step, and the second column is the price times the sword's 10
    // crystals. From 13000 down to 9000 by 1000 makes 5 rows ending in 90,000. A step of 0 gives
    // one row, and 1000 rows are the limit. By 600 from 2147483000 the second row is 2147483600; a
    // third would pass the int range. The 1e99 case ends like the default table, with 129,000 in
    // row 14.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"13000*9000*-1000", 5, "90,000 "},  {"100*200*0", 1, "1,000 "},
        {"1*2000000000*1", 1000, "10,000 "}, {"2147483000*2147483647*600", 2, "21,474,836,000 "},
        {"1*1e99*1", 14, "129,000 "},        {"200*100*10", 0, "환산가"},
    };
    for (const auto& [range, rows, lastValue] : cases) {
        Setting::CrystalRanges[0].save(range);
        selectItem("검");
        // The extra row is the heading, which is all that remains when the first price lies above
        // the last and the step is positive.
        EXPECT_EQ(main.grid("fgrdCr")->rows(), rows + 1) << range;
        EXPECT_EQ(main.cell("fgrdCr", rows, 1), lastValue) << range;
    }
    selectItem("쌍검");
    EXPECT_THAT(main.column("fgrdCr", 1), ElementsAre("5 ", "10 "));
    selectItem("활");
    EXPECT_THAT(main.column("fgrdCr", 1), ElementsAre(""));
}

TEST_F(ItemCardTest, ALongNameWrapsBesideTheSteppersAndKeepsItsGradeInView)
{
    game.sql(R"(INSERT INTO Items (Name, Type, Type1, Grade, Hands) VALUES
        ('아주 오래된 전설 속 용사의 빛나는 양손 대검', '무기', '양손검', 1, 2),
        ('이십음절정도되는아주긴이름을가진한손검이다', '무기', '장검', 1, 1),
        ('레시피-천둥매의활', '재료', '레시피', 6, 0))");
    // The first name has spaces to break at and the second has none. Twelve steps widen the
    // counter beside the title, which leaves the least room.
    for (const char* name :
         {"아주 오래된 전설 속 용사의 빛나는 양손 대검", "이십음절정도되는아주긴이름을가진한손검이다"}) {
        selectItem(name);
        EXPECT_TRUE(main.shows("lblGrade"));
        EXPECT_THAT(crowdedHeading(), IsEmpty()) << name;
        step("lblBPlus", 12);
        EXPECT_THAT(crowdedHeading(), IsEmpty()) << name << " +12";
    }

    selectItem("레시피-천둥매의활");
    const auto* title = main.find<QLabel>("lblTitle");
    // At an unlimited width the text needs a single line, so this height is that of one line.
    EXPECT_EQ(title->height(), title->heightForWidth(QWIDGETSIZE_MAX))
        << "A name that fits keeps to one line";
}

TEST_F(ItemCardTest, WithoutAServerNothingChangesAndAfterAFailureNothingRemains)
{
    selectItem("검");
    chooseServer(0);
    selectItem("활");
    EXPECT_EQ(boxes.take().text, "서버 설정후 사용하세요");
    EXPECT_EQ(main.text("lblTitle"), "검");

    chooseServer(7);
    game.sql("DROP TABLE DualSword");
    selectItem("쌍검");
    EXPECT_EQ(boxes.takeError(), Error::TableNotFound);
    // The failure comes after another item was shown. Its title and lines must be gone too, or
    // they would pass for those of the new selection.
    EXPECT_EQ(main.text("lblTitle") + card(), "|||||||");
}

} // namespace
