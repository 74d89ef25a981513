/*
 * Edits the lowest price, highest price and step of each crystal grade, kept in the user settings
 * as one text per grade, such as "100*500*50". Form_Load splits those texts into cells, and
 * cmdApply_Click joins the cells again. The grid is the only store in between, so the checks and
 * the saving both read the figures back from its cells through amount.
 */
#include "ui/base/frmOptions.h"

#include "app/Settings.h"
#include "rules/Grades.h"
#include "text/Amount.h"
#include "text/Strings.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"

namespace {

// A grade's code is its row, and a column's number is its field in the setting.
enum Column { Letter, Start, End, Step };
constexpr std::array AmountColumns{Start, End, Step};

const TextSetting& rangeOf(int grade)
{
    // GradeS has index 0, so callers must stay within GradeS to GradeD.
    return Setting::CrystalRanges.at(grade - GradeS);
}

} // namespace

frmOptions::frmOptions()
    : Window("frmOptions", "옵션", Modal, 4875, 3000)
{
    auto* fraCrystals =
        add<QGroupBox>(this, "fraCrystals", " 결정값 화면 표시 범위 설정 ", {120, 120, 4635, 2295});
    fgrd = add<Grid>(fraCrystals, "fgrd", {210, 375, 4230, 1380});
    CellEditor::attach(fgrd, "txtData", {.patternOnLeave = "#,## ", .readsAmountOnLeave = true});
    onClick(add<QPushButton>(fraCrystals, "cmdApply", "저장", {3345, 1830, 1095, 375}),
            [this] { cmdApply_Click(); });
    onClick(add<QPushButton>(this, "cmdOK", "종료", {3660, 2520, 1095, 375}), [this] { close(); });
}

void frmOptions::Form_Load()
{
    SetGrid();
    for (int grade = GradeS; grade <= GradeD; ++grade) {
        // A grade that was never saved starts as three zeros, which firstComplaint refuses until
        // they are replaced.
        const QString range = UserSettings::get(rangeOf(grade).key, "0*0*0");
        for (const Column column : AmountColumns)
            fgrd->setText(grade, column, FormatAmount(GetField(range, "*", column), "#,## "));
    }
}

void frmOptions::SetGrid()
{
    using enum Align;
    fgrd->setFixed(1, 1);
    fgrd->setColumns({
        {.header = "결정체", .width = 880, .align = CentreBottom},
        {.header = "최소 금액", .width = 1200, .align = RightBottom},
        {.header = "최대 금액", .width = 1200, .align = RightBottom},
        {.header = "증감", .width = 900, .align = RightBottom},
    });
    // The rows must be added in grade order, because the rest of the code uses the grade itself as
    // the row number.
    for (int grade = GradeS; grade <= GradeD; ++grade)
        fgrd->addRow({gradeLetter(grade)});
    fgrd->setUsualHeight(230);
    fgrd->setBanded();
    fgrd->setCurrent(GradeC, Step);
}

void frmOptions::cmdApply_Click()
{
    // Rewrites the cells before they are checked, so a typed -500 is saved as 500 and the user
    // sees the very figures that are judged.
    for (int grade = GradeS; grade <= GradeD; ++grade) {
        for (const Column column : AmountColumns)
            fgrd->setText(grade, column, FormatAmount(std::abs(amount(grade, column)), "#,## "));
    }
    if (const QString complaint = firstComplaint(); !complaint.isEmpty()) {
        showMessage({complaint, "에러", QMessageBox::Critical});
        return;
    }

    // The table counts in 32 bits. Every figure is checked before the first is saved.
    QStringList ranges;
    for (int grade = GradeS; grade <= GradeD; ++grade) {
        // Gives plain digits without the cell's grouping, so "1,500" is stored as 1500.
        const auto field = [&](Column column) { return QString::number(ToInt32(amount(grade, column))); };
        ranges.append(field(Start) + "*" + field(End) + "*" + field(Step));
    }
    for (int grade = GradeS; grade <= GradeD; ++grade)
        rangeOf(grade).save(ranges.at(grade - GradeS));
}

QString frmOptions::firstComplaint() const
{
    // Start and End may be equal; only a start above the end is refused.
    for (int grade = GradeS; grade <= GradeD; ++grade) {
        if (amount(grade, End) < amount(grade, Start))
            return gradeLetter(grade) + " 결정체의 시작 금액이 더 큽니다. ";
    }
    // Goes column by column, so a zero start for grade D is reported before a zero step for grade
    // S.
    for (const Column column : AmountColumns) {
        for (int grade = GradeS; grade <= GradeD; ++grade) {
            if (amount(grade, column) == 0)
                return gradeLetter(grade) + " 결정체의 금액은 0 보다커야합니다. ";
        }
    }
    return {};
}

double frmOptions::amount(int grade, int column) const
{
    return ReadAmount(fgrd->text(grade, column));
}
