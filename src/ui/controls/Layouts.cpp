/*
 * Builds box layouts from lists of controls, nested layouts and gaps. `row` and `column` differ
 * only in the direction they hand to `box`, and `layOut` ties the outermost layout to its
 * container, which then owns it.
 */
#include "ui/controls/Layouts.h"

#include "ui/controls/Look.h"

#include <QWidget>

namespace Layout {
namespace {

QBoxLayout* box(QBoxLayout::Direction direction, std::initializer_list<Item> items, int spacing)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(px(spacing));
    for (const Item& item : items) {
        if (const auto* control = std::get_if<QWidget*>(&item.content))
            layout->addWidget(*control);
        else if (const auto* nested = std::get_if<QLayout*>(&item.content))
            layout->addLayout(*nested);
        else
            layout->addSpacerItem(std::get<QSpacerItem*>(item.content));
        // The item just added is the last one, so one line serves all three kinds.
        layout->setStretch(layout->count() - 1, item.stretch);
    }
    return layout;
}

} // namespace

Item stretch()
{
    // Takes no room of its own, but its stretch of 1 outweighs the default 0 of its neighbours.
    return {new QSpacerItem(0, 0), 1};
}

QBoxLayout* row(std::initializer_list<Item> items, int spacing)
{
    return box(QBoxLayout::LeftToRight, items, spacing);
}

QBoxLayout* column(std::initializer_list<Item> items, int spacing)
{
    return box(QBoxLayout::TopToBottom, items, spacing);
}

} // namespace Layout

void layOut(QWidget* container, QLayout* layout, int margin)
{
    layout->setContentsMargins(px(margin), px(margin), px(margin), px(margin));
    container->setLayout(layout);
}
