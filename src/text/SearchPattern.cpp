#include "text/SearchPattern.h"

#include <algorithm>

SearchPattern::CharacterSet SearchPattern::CharacterSet::fromBrackets(QStringView inside)
{
    CharacterSet set{.negated = inside.size() > 1 && inside.startsWith(u'!')};
    for (qsizetype at = set.negated ? 1 : 0; at < inside.size(); ++at) {
        const QChar first = inside[at];
        if (at + 2 < inside.size() && inside[at + 1] == u'-')
            at += 2;
        set.ranges.emplace_back(first, inside[at]);
    }
    return set;
}

bool SearchPattern::CharacterSet::has(QChar c) const
{
    const auto holds = [folded = c.toCaseFolded()](const auto& range) {
        return range.first <= folded && folded <= range.second;
    };
    return std::ranges::any_of(ranges, holds) != negated;
}

bool SearchPattern::CharacterSet::isCaseless() const
{
    if (negated || ranges.size() != 1 || ranges.front().first != ranges.front().second)
        return false;
    const QChar c = ranges.front().first;
    return c.category() == QChar::Letter_Other || c.isDigit() || c.isPunct();
}

SearchPattern::SearchPattern(const QString& typed)
    : m_runs(1)
{
    const QString pattern = typed.toCaseFolded();
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        const qsizetype closing = c == u'[' ? pattern.indexOf(u']', at) : -1;
        if (c == u'*') {
            m_runs.emplace_back();
        } else if (c == u'?') {
            m_runs.back().push_back({.negated = true});
        } else if (c == u'#') {
            m_runs.back().push_back({.ranges = {{u'0', u'9'}}});
        } else if (closing < 0) {
            m_runs.back().push_back({.ranges = {{c, c}}});
        } else {
            if (closing > at + 1)
                m_runs.back().push_back(CharacterSet::fromBrackets(pattern.mid(at + 1, closing - at - 1)));
            at = closing;
        }
    }
    noteSureText();
}

QString SearchPattern::escaped(const QString& text)
{
    QString typed;
    for (const QChar c : text)
        typed += QStringView(u"*?#[").contains(c) ? QString("[%1]").arg(c) : QString(c);
    return typed;
}

bool SearchPattern::foundIn(std::string_view utf8) const
{
    return utf8.find(m_sureText) != utf8.npos && runsAreIn(QString::fromUtf8(utf8.data(), std::ssize(utf8)));
}

void SearchPattern::noteSureText()
{
    for (const Run& run : m_runs) {
        std::string stretch;
        for (const CharacterSet& set : run) {
            stretch = set.isCaseless() ? stretch + QString(set.ranges.front().first).toStdString() : "";
            if (stretch.size() > m_sureText.size())
                m_sureText = stretch;
        }
    }
}

bool SearchPattern::runsAreIn(QStringView text) const
{
    // Every run has a fixed length, so its leftmost match is the best one and nothing needs backtracking.
    auto rest = text.begin();
    for (const Run& run : m_runs) {
        if (run.empty())
            continue;
        rest = std::search(rest, text.end(), run.begin(), run.end(),
                           [](QChar c, const CharacterSet& set) { return set.has(c); });
        if (rest == text.end())
            return false;
        rest += run.size();
    }
    return true;
}
