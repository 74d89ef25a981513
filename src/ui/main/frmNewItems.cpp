/*
 * Builds a form from tables of field designs, can fill it from an existing item, and stores the
 * result as a new item or over the one of the same name. Each design becomes an ItemField in
 * m_fields, and both loading and saving loop over that vector, so a table entry is all that a
 * further field needs. The Korean name must stay the first design, because cmdApply_Click takes
 * the name to look up from the front of m_fields. The notes box stands outside the vector and is
 * handled beside it.
 */
#include "ui/main/frmNewItems.h"

#include "app/Databases.h"
#include "data/Items.h"
#include "rules/Abilities.h"
#include "rules/Goods.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Layouts.h"
#include "ui/main/ConfirmLoss.h"

namespace {

using Designs = std::vector<hub::ItemField::Design>;
using enum hub::ItemField::Kind;

// The form's grid columns. A label stands directly to the left of its field, which addColumn
// relies on when it places the label at column - 1.
enum FormColumn { LeftLabel, LeftField, RightLabel, RightField };

// The last number is included: 9 gives the ten entries "0" to "9", so an entry's position equals
// its number.
QStringList numbersUpTo(int last)
{
    QStringList numbers;
    for (int number = 0; number <= last; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

QStringList abilityNames()
{
    QStringList names;
    for (const Ability& ability : Abilities)
        names.append(ability.name());
    return names;
}

/// The Korean name comes first.
Designs nameFields()
{
    return {
        {"한글명칭 :", "txtName", "Name", Text},
        {"영문명칭 :", "txtNameE", "NameE", Text},
    };
}

// The order of the choices matters. S stands at position 1 and 무급 at 6, and 매우빠름 at 1 and 매우느림 at
// 5, which are the numbers that the captions in frmEditMain give for Grade and Speed.
Designs leftFields()
{
    return {
        {"등급 :", "cboGrade", "Grade", Position, {"없음", "S", "A", "B", "C", "D", "무급", "기타"}},
        {"분류 :", "txtType", "Type", Text},
        {"분류1 :", "txtType1", "Type1", Text},
        {"분류2 :", "txtType2", "Type2", Text},
        {"분류3 :", "txtType3", "Type3", Text},
        {"착용 :", "cboHands", "Hands", PositionOrFirst, {"없음", "한손", "양손"}},
        {"물리공격력 :", "txtAttack_P", "Attack_P", Amount},
        {"마법공격력 :", "txtAttack_M", "Attack_M", Amount},
        {"MP 소모 :", "txtMP_Down", "MP_Down", Amount},
        {"정령탄소모 :", "txtSoulShots", "Soulshots", Amount},
        {"마정탄소모 :", "txtSpiritShots", "Spiritshots", Amount},
        {"공격속도 :",
         "cboSpeed",
         "Speed",
         PositionOrFirst,
         {"없음", "매우빠름", "빠름", "보통", "느림", "매우느림"}},
        {"수수료 :", "txtFee", "Fee", Amount},
        {"결정체 :", "txtCrystals", "Crystal", Amount},
        {"무게 :", "txtWeight", "Weight", Amount},
        {"판매가 :", "txtPrice1", "Price1", Amount},
        {"상점가 :", "txtPrice2", "Price2", Amount},
    };
}

// These share their rows with the left fields. The skill level offers 0 to 9, and the soul crystal
// level 0 up to and including SoulCrystalStages.
Designs rightFields()
{
    return {
        {"MP 소모 :", "txtMP_Recipe", "MP_Recipe", Amount},
        {"스킬레벨 :", "cboSkillLevel", "SkillLevel", Amount, numbersUpTo(9)},
        {"생산량 :", "txtProduce", "Produce", Amount},
        {"방어력 :", "txtDefence", "Defence", Amount},
        {"MP 증가 :", "txtMP_Up", "MP_Up", Amount},
        {"봉인해제비용 :", "txtUnSealed", "UnSeal", Amount},
        {"레시피번호 :", "txtRecipeNo", "Recipe", Amount},
        {"세트아이템 :", "txtSets", "Sets", Text},
        {"집혼레벨 :", "cboOreLevel", "SoulOre", PositionOrFirst, numbersUpTo(SoulCrystalStages)},
        {"붉은집혼 :", "cboOreR", "SoulOreR", Text, abilityNames()},
        {"초록집혼 :", "cboOreG", "SoulOreG", Text, abilityNames()},
        {"푸른집혼 :", "cboOreB", "SoulOreB", Text, abilityNames()},
    };
}

} // namespace

frmNewItems::frmNewItems()
    : Window("frmNewItems", "신규입력", Fixed, 7200, 8700)
{
    QLayout* fields = addFields();
    auto* cmdApply = add<QPushButton>(this, "cmdApply", "저장");
    auto* cmdCancel = add<QPushButton>(this, "cmdCancel", "종료");
    layOut(this, Layout::column({{fields, 1}, Layout::row({Layout::stretch(), cmdApply, cmdCancel})}), 120);

    onClick(cmdApply, [this] { cmdApply_Click(); });
    onClick(cmdCancel, [this] { cmdCancel_Click(); });
    setCancelButton(cmdCancel);
    centreOnScreen();
}

QLayout* frmNewItems::addFields()
{
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(px(120));
    form->setVerticalSpacing(px(30));
    form->setColumnStretch(LeftField, 1);
    form->setColumnStretch(RightField, 1);

    // Returns the row below the last field.
    const auto addColumn = [&](const Designs& designs, int row, int column, int span) {
        for (const auto& design : designs) {
            form->addWidget(new Label(design.label, this), row, column - 1, Qt::AlignRight);
            form->addWidget(m_fields.emplace_back(this, design).control(), row++, column, 1, span);
        }
        return row;
    };
    // The names fill rows 0 and 1. RightField, which is 3, serves here as their span, from column
    // 1 to column 3. Both halves then start at row 2.
    const int top = addColumn(nameFields(), 0, LeftField, RightField);
    // The notes go below the left half because it is the longer one: its 17 fields end at row 18,
    // so bottom is 19, while the 12 on the right end at row 13. Should the right half outgrow the
    // left, bottom would have to come from there.
    const int bottom = addColumn(leftFields(), top, LeftField, 1);
    addColumn(rightFields(), top, RightField, 1);

    txtNotes = add<hub::NotesBox>(this, "txtNotes");
    form->addWidget(new Label("비고사항 :", this), bottom, LeftLabel, Qt::AlignRight | Qt::AlignTop);
    form->addWidget(txtNotes, bottom, LeftField, 1, RightField);
    return form;
}

void frmNewItems::Form_Load()
{
    // With code 0 nothing is loaded, and the fields keep what they were built with.
    if (iCodeNo != 0)
        withDatabase([this] { LoadItem(); });
}

void frmNewItems::LoadItem()
{
    const auto record = itemRecord(GameDb(), iCodeNo);
    if (!record)
        return;
    // Each field is guarded alone, so one that cannot be loaded does not stop the rest.
    for (hub::ItemField& field : m_fields)
        guarded([&] { field.load(*record); }, ignoreError);
    guarded([&] { txtNotes->setText(record->text("Notes")); }, ignoreError);
}

void frmNewItems::cmdApply_Click()
{
    // The front field is the Korean name. Its outer blanks are dropped for the lookup and for the
    // update by name.
    const QString name = m_fields.front().value().value.text().trimmed();
    bool exists = false;
    // When the lookup fails the window stays open and nothing is written, since it would be
    // unknown whether to add or to overwrite.
    if (!withDatabase([&] { exists = itemByName(GameDb(), name).has_value(); }))
        return;
    // Refusing to overwrite closes the window without saving.
    if (exists && !hub::confirmLoss(name + " : 있는데이타입니다.  수정하시겠습니까 ??")) {
        close();
        return;
    }

    // The item is written through a second, writable connection; the lookup above needed only to
    // read.
    const bool saved = withDatabase([&] {
        GameDb game(ReadWrite);
        if (exists)
            updateItemNamed(game, name, typedValues());
        else
            addItem(game, typedValues());
    });
    // After a failed save the window stays, with everything that was typed.
    if (saved)
        close();
}

void frmNewItems::cmdCancel_Click()
{
    if (confirm("종료합니다.", "종료", QMessageBox::No))
        close();
}

// Pairs of column and value, the notes first and then the fields in the order of m_fields. Adding
// and overwriting both use this list.
ItemValues frmNewItems::typedValues() const
{
    ItemValues values{{"Notes", txtNotes->text()}};
    for (const hub::ItemField& field : m_fields)
        values.push_back(field.value());
    return values;
}
