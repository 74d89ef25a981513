#pragma once

#include "ui/controls/Controls.h"

namespace prices {

struct Tab {
    const char* caption;
    QWidget* page;
};

/// Gives either window its tab strip, and the pages their names.
void addTabs(QWidget* window, Place where, std::initializer_list<Tab> tabs);

} // namespace prices
