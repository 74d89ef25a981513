/*
 * Turns outline resources into a guide's data: the nodes of its tree, and a table of counts by
 * node key. A node finds its counts only if its key, given or derived, equals the first field of a
 * line in the other resource.
 */
#include "ui/guides/Guide.h"

#include "text/Outline.h"
#include "text/Strings.h"
#include "ui/common/Trees.h"

namespace guides {

namespace {

// Under parent key "A", a text whose name part is "B" gets "A_B"; a top node gets just "B".
QString usualKey(const QString& parentKey, const QString& text)
{
    const QString name = GetField(text, " (", 1);
    return parentKey.isEmpty() ? name : parentKey + u'_' + name;
}

} // namespace

std::vector<TreeNode> readGuideTree(const QString& path)
{
    return readTree(path, [](const QStringList& fields, const QString& parentKey) {
        // A second field, where the line has one, replaces the derived key.
        return KeyAndText{fields.value(1, usualKey(parentKey, fields.front())), fields.front()};
    });
}

QHash<QString, Needs> readNeeds(const QString& path)
{
    enum Field { Key, Title, FirstCount };

    QHash<QString, Needs> table;
    for (const OutlineLine& line : ReadOutline(path)) {
        Needs needs{.title = line.fields[Title]};
        // A dash gives an empty cell, while "5" becomes "5 ", with a blank to keep it off the
        // cell's edge.
        for (const QString& count : line.fields.sliced(FirstCount))
            needs.counts.append(count == u"-" ? QString() : count + u' ');
        table.insert(line.fields[Key], needs);
    }
    return table;
}

} // namespace guides
