#pragma once

#include <QString>

/// The game's grade codes. Game data may also hold 0 (none) and 7 (other).
enum GradeCode { GradeS = 1, GradeA, GradeB, GradeC, GradeD, NoGrade };

/// Whether the code is one of S to D, the grades that have a letter and crystals.
constexpr bool isGraded(int grade)
{
    return grade >= GradeS && grade <= GradeD;
}

/// "S" to "D"; empty for any other code.
QString gradeLetter(int grade);

/// The code of a letter "S" to "D"; `NoGrade` for any other text.
int gradeOfLetter(const QString& letter);
