#include "text/Outline.h"

#include "text/Error.h"

#include <QFile>

std::vector<OutlineLine> ReadOutline(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(Error::Unexpected, path + ": " + file.errorString());

    std::vector<OutlineLine> lines;
    std::vector<int> ancestors;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        int depth = 0;
        while (QStringView(line).sliced(2 * depth).startsWith(u"  "))
            ++depth;
        const QString content = line.sliced(2 * depth);
        if (content.startsWith(u'#'))
            continue;
        ancestors.resize(depth, -1);
        lines.push_back({depth, depth == 0 ? -1 : ancestors.back(), content.split(u'\t')});
        ancestors.push_back(static_cast<int>(lines.size()) - 1);
    }
    return lines;
}
