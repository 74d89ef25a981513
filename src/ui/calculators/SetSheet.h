#pragma once

#include "data/Sets.h"
#include "rules/Grades.h"
#include "rules/SetMatrix.h"
#include "ui/controls/Controls.h"

class Grid;

namespace calculators {

/// The upper half of the set calculator: a set's name, pictures and parts, each with a box that chooses it.
class SetSheet {
public:
    /// `choiceChanged` runs when the user ticks or clears a box.
    SetSheet(QWidget* window, std::function<void()> choiceChanged);
    Q_DISABLE_COPY_MOVE(SetSheet)

    void initGrid();
    /// Shows the set that this part stands for, with every box ticked. One that cannot be read leaves the
    /// sheet empty.
    void showSet(const SetPart& head);

    QString title() const { return lblTitle->text(); }
    int grade() const { return m_grade; }
    /// What the ticked parts are made of.
    std::vector<SetMatrix::Material> materials() const;
    /// What the ticked parts yield, those without a recipe included.
    double crystals() const;

private:
    void readSet(const GameFile& game, const SetPart& head);
    void showPictures(const std::vector<SetPart>& parts);
    void readRecipe(const GameFile& game, int row);
    int positionAt(int row) const;

    void tickAll(bool ticked);
    void chkAll_Click();
    void fgrd_DblClick();

    Label* lblTitle;
    Label* lblClass;
    std::array<PictureBox*, 9> imgLogos{};
    Grid* fgrd;
    QCheckBox* chkAll;
    /// Box k belongs to row k + 1, whatever the position of the part in that row.
    std::array<QCheckBox*, SetMatrix::Positions> Check1{};

    SetMatrix fg;
    int m_grade = NoGrade;
    /// False while all boxes change together, so that the list is drawn only once.
    bool bRedraw = true;
    std::function<void()> m_choiceChanged;
};

} // namespace calculators
