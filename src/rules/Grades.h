#pragma once

#include <QStringList>

/// The game's grade codes. Game data may also hold 0 (none) and 7 (other).
enum GradeCode { GradeS = 1, GradeA, GradeB, GradeC, GradeD, NoGrade };

/// Whether the code is one of S to D, the grades that have a letter and crystals.
constexpr bool isGraded(int grade)
{
    return grade >= GradeS && grade <= GradeD;
}

/// "S" to "D"; empty for any other code.
QString gradeLetter(int grade);

/// The letter or, for any other code, "무급": the grade as the lists of sets and recipes spell it.
QString gradeName(int grade);
/// "S 급" to "D 급", and "무급" for any other code.
QString gradeCaption(int grade);
/// For a drop-down list: "전체", and then each grade's caption at the index of its code.
QStringList gradeChoices();

/// The code of a letter "S" to "D"; `NoGrade` for any other text.
int gradeOfLetter(const QString& letter);
