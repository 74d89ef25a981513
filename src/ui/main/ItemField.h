#pragma once

#include "data/Maintenance.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace hub {

/// A text box or a drop-down list that is bound to one column of `Items`.
class ItemField {
public:
    enum Kind {
        Text,
        Amount,
        /// A pick-only list that stores its entry's position, and -1 when nothing is chosen...
        Position,
        /// ...or 0.
        PositionOrFirst,
    };

    struct Design {
        const char* label;
        const char* name;
        const char* column;
        Kind kind;
        /// None makes it a text box.
        QStringList entries;
    };

    ItemField(QWidget* parent, const Design& design);

    QWidget* control() const;
    /// Null, or a position that the list lacks, leaves the field as it is.
    void load(const Record& item);
    /// Throws Overflow for an amount that is not finite.
    ItemValue value() const;

private:
    bool isPickOnly() const { return m_kind == Position || m_kind == PositionOrFirst; }

    const char* m_column;
    Kind m_kind;
    /// An editable list has both.
    QComboBox* m_list = nullptr;
    QLineEdit* m_box = nullptr;
};

} // namespace hub
