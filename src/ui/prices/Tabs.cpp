#include "ui/prices/Tabs.h"

#include <QTabWidget>

namespace prices {

void addTabs(QWidget* window, Place where, std::initializer_list<Tab> tabs)
{
    auto* tabCurrency = add<QTabWidget>(window, "tabCurrency", where);
    for (const auto& [caption, page] : tabs) {
        page->setObjectName(indexed("picTab", tabCurrency->count()));
        tabCurrency->addTab(page, caption);
    }
    // The pages place their controls from their very corner on.
    tabCurrency->widget(0)->parentWidget()->setContentsMargins(px(105), px(60), 0, 0);
}

} // namespace prices
