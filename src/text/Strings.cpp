#include "text/Strings.h"

#include <QStringList>

QString GetField(const QString& text, const QString& delimiter, int n)
{
    return n < 1 ? QString() : text.split(delimiter).value(n - 1);
}

QString AddParticle(const QString& word, Particle kind)
{
    constexpr QStringView withFinalConsonant = u"죽철판실집금각석숯돌은혁탄액끈콘반";
    constexpr QStringView withoutFinalConsonant = u"루드데유쇠제스기머";
    if (word.isEmpty())
        return word;

    const QChar last = word.back();
    if (withoutFinalConsonant.contains(last))
        return word + (kind == Particle::Object ? "를" : "가");
    if (!withFinalConsonant.contains(last))
        return word;
    if (kind == Particle::Object)
        return word + "을";
    return last == u'반' ? word : word + "이";
}

QString ReplaceText(const QString& text, const QString& find, const QString& replacement, int start,
                    int& count, bool exact)
{
    if (text.isEmpty() || find.isEmpty())
        return text;
    if (count < 1)
        count = 999'999'999;

    QString result = text;
    qsizetype at = 0;
    for (int made = 0; made < count;) {
        at = result.indexOf(find, at, exact ? Qt::CaseSensitive : Qt::CaseInsensitive);
        if (at < 0)
            break;
        if (at + 1 < start) {
            at += find.size();
            continue;
        }
        result.replace(at, find.size(), replacement);
        at += replacement.size();
        ++made;
    }
    return result;
}

QString ReplaceText(const QString& text, const QString& find, const QString& replacement)
{
    int all = 0;
    return ReplaceText(text, find, replacement, 1, all, false);
}

int CompareText(QStringView left, QStringView right)
{
    return left.compare(right, Qt::CaseInsensitive);
}

quint64 TextOrderPrefix(QStringView text)
{
    quint64 prefix = 0;
    // A character of two units folds as a pair, so the prefix ends inside it.
    for (int at = 0; at < 4 && at < text.size() && !text[at].isLowSurrogate(); ++at)
        prefix |= quint64{text[at].toCaseFolded().unicode()} << (48 - 16 * at);
    return prefix;
}
