#include "rules/Grades.h"

QString gradeLetter(int grade)
{
    return isGraded(grade) ? QString(QChar(u"SABCD"[grade - GradeS])) : QString();
}

int gradeOfLetter(const QString& letter)
{
    for (int grade = GradeS; grade <= GradeD; ++grade) {
        if (letter == gradeLetter(grade))
            return grade;
    }
    return NoGrade;
}
