#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

/// What the user typed into a search box, looked for anywhere in a text and without regard to case.
/// "*" stands for any text, "?" for a character, "#" for a digit, "[a-c]" and "[!a-c]" for a character in or
/// outside a set. An unclosed "[" is a plain character.
class SearchPattern {
public:
    explicit SearchPattern(const QString& typed);

    /// What to type so that the text is looked for as it stands.
    static QString escaped(const QString& text);

    /// Most texts that do not match are told by their bytes, without being decoded.
    bool foundIn(std::string_view utf8) const;

private:
    struct CharacterSet {
        std::vector<std::pair<QChar, QChar>> ranges;
        bool negated = false;

        static CharacterSet fromBrackets(QStringView inside);
        bool has(QChar c) const;
        /// Whether it is one character, which has no other case.
        bool isCaseless() const;
    };
    /// What stands between two "*": one set for each character.
    using Run = std::vector<CharacterSet>;

    void noteSureText();
    bool runsAreIn(QStringView text) const;

    std::vector<Run> m_runs;
    /// A stretch of the pattern that every match holds byte for byte, in UTF-8.
    std::string m_sureText;
};
