#pragma once

#include <QString>

/// Field `n`, counted from 1, of a text cut at `delimiter`; empty when there is no such field.
QString GetField(const QString& text, const QString& delimiter, int n);

enum class Particle { Object = 1, Subject = 2 };

/// The word with the Korean particle that suits its last syllable; unchanged for an unlisted syllable.
QString AddParticle(const QString& word, Particle kind);

/// Replaces occurrences from position `start` (counted from 1) on, at most `count` of them. A count below 1
/// means all, and the caller's variable is told so.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement, int start,
                    int& count, bool exact);

/// Replaces every occurrence, whatever its case.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement);

/// The program's one order of texts: by case-folded code point, whatever the user's locale.
int CompareText(QStringView left, QStringView right);

/// The first characters as one number. Two texts whose prefixes differ are in that order by `CompareText`.
quint64 TextOrderPrefix(QStringView text);
