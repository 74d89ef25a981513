#include "ui/guides/Guide.h"

#include "text/Outline.h"
#include "text/Strings.h"

namespace guides {

namespace {

QString usualKey(const QString& parentKey, const QString& text)
{
    const QString name = GetField(text, " (", 1);
    return parentKey.isEmpty() ? name : parentKey + u'_' + name;
}

} // namespace

std::vector<TreeNode> readGuideTree(const QString& path)
{
    std::vector<TreeNode> nodes;
    for (const OutlineLine& line : ReadOutline(path)) {
        const QString& text = line.fields.front();
        const QString parentKey = line.parent < 0 ? QString() : nodes[line.parent].key;
        nodes.push_back({line.fields.value(1, usualKey(parentKey, text)), text, parentKey});
    }
    return nodes;
}

QHash<QString, Needs> readNeeds(const QString& path)
{
    enum Field { Key, Title, FirstCount };

    QHash<QString, Needs> table;
    for (const OutlineLine& line : ReadOutline(path)) {
        Needs needs{.title = line.fields[Title]};
        for (const QString& count : line.fields.sliced(FirstCount))
            needs.counts.append(count == u"-" ? QString() : count + u' ');
        table.insert(line.fields[Key], needs);
    }
    return table;
}

} // namespace guides
