#pragma once

#include <QStringList>

#include <optional>

/// The texts under which monsters yield an item, its recipes or its part. Nothing for an item to which every
/// text that contains its name belongs.
std::optional<QStringList> exactLootNames(const QString& name, const QString& type, const QString& type1);
