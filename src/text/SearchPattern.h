#pragma once

#include <QString>

#include <utility>
#include <vector>

/// What the user typed into a search box, looked for anywhere in a text and without regard to case.
/// "*" stands for any text, "?" for a character, "#" for a digit, "[a-c]" and "[!a-c]" for a character in or
/// outside a set. An unclosed "[" is a plain character.
class SearchPattern {
public:
    explicit SearchPattern(const QString& typed);

    bool foundIn(QStringView text) const;

private:
    struct CharacterSet {
        std::vector<std::pair<QChar, QChar>> ranges;
        bool negated = false;

        static CharacterSet fromBrackets(QStringView inside);
        bool has(QChar c) const;
    };
    /// What stands between two "*": one set for each character.
    using Run = std::vector<CharacterSet>;

    std::vector<Run> m_runs;
};
