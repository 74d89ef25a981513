#pragma once

#include <QStringList>

#include <vector>

/// One line of a compiled-in text resource that holds a tree or a table.
struct OutlineLine {
    int depth = 0;
    /// The index of the line that this one is indented under; -1 for a root.
    int parent = -1;
    QStringList fields;
};

/// Reads a resource such as ":/ui/npc/directory.txt". Two blanks indent one level and tabs part the fields;
/// empty lines and lines that start with "#" are passed over.
std::vector<OutlineLine> ReadOutline(const QString& path);
