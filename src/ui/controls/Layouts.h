#pragma once

// Nested rows and columns that read like the window:
//     layOut(this, Layout::column({fgrd, Layout::row({Layout::stretch(), cmdSave, cmdClose})}));

#include <QBoxLayout>

#include <variant>

namespace Layout {

/// A control, a nested layout or a gap. Spare room is shared out by `stretch`.
struct Item {
    template <std::derived_from<QWidget> Control>
    Item(Control* control, int stretch = 0)
        : content(static_cast<QWidget*>(control))
        , stretch(stretch)
    {
    }
    Item(QLayout* layout, int stretch = 0)
        : content(layout)
        , stretch(stretch)
    {
    }
    Item(QSpacerItem* gap, int stretch)
        : content(gap)
        , stretch(stretch)
    {
    }

    std::variant<QWidget*, QLayout*, QSpacerItem*> content;
    int stretch;
};

/// A gap that takes the spare room.
Item stretch();

QBoxLayout* row(std::initializer_list<Item> items, int spacing = 90);
QBoxLayout* column(std::initializer_list<Item> items, int spacing = 90);

} // namespace Layout

/// Gives a window or a frame its layout. The margin, like the spacings above, is in twips.
void layOut(QWidget* container, QLayout* layout, int margin = 90);
