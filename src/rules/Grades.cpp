/*
 * Translates grade codes into their letters and captions, and letters back into codes.
 */
#include "rules/Grades.h"

QString gradeLetter(int grade)
{
    // Codes start at 1, so S is at index 0 and D, code 5, at index 4.
    return isGraded(grade) ? QString(QChar(u"SABCD"[grade - GradeS])) : QString();
}

QString gradeName(int grade)
{
    return isGraded(grade) ? gradeLetter(grade) : "무급";
}

QString gradeCaption(int grade)
{
    return isGraded(grade) ? gradeLetter(grade) + " 급" : gradeName(grade);
}

QStringList gradeChoices()
{
    QStringList choices{"전체"};
    for (int grade = GradeS; grade <= NoGrade; ++grade)
        choices.append(gradeCaption(grade));
    return choices;
}

int gradeOfLetter(const QString& letter)
{
    // No letter in this range is empty, so an empty text ends up as `NoGrade`.
    for (int grade = GradeS; grade <= GradeD; ++grade) {
        if (letter == gradeLetter(grade))
            return grade;
    }
    return NoGrade;
}
