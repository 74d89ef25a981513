/*
 * Joins one control to one column, as a text box, a pick-only list or an editable list. The
 * constructor settles which pointers are set, and load and value then choose by kind: pick-only
 * fields work with the list position, the others with the text in m_box.
 */
#include "ui/main/ItemField.h"

#include "text/Amount.h"
#include "ui/controls/Controls.h"

namespace hub {

ItemField::ItemField(QWidget* parent, const Design& design)
    : m_column(design.column)
    , m_kind(design.kind)
{
    // A pick-only kind must come with entries, because load and value use its list without a
    // check.
    if (design.entries.isEmpty()) {
        m_box = add<QLineEdit>(parent, design.name);
        m_box->setAlignment(m_kind == Amount ? Qt::AlignRight : Qt::AlignLeft);
        return;
    }
    m_list = add<QComboBox>(parent, design.name);
    m_list->addItems(design.entries);
    if (!isPickOnly()) {
        m_list->setEditable(true);
        // Typed text is neither added to the entries nor completed to one of them.
        m_list->setInsertPolicy(QComboBox::NoInsert);
        m_list->setCompleter(nullptr);
        m_box = m_list->lineEdit();
    }
    // Adding entries selects the first one, so this is needed to start with nothing chosen.
    m_list->setCurrentIndex(-1);
}

QWidget* ItemField::control() const
{
    return m_list ? static_cast<QWidget*>(m_list) : m_box;
}

void ItemField::load(const Record& item)
{
    const Value& stored = item[m_column];
    if (stored.isNull())
        return;
    if (!isPickOnly())
        m_box->setText(stored.text());
    else if (const int position = stored.number().whole(); position >= 0 && position < m_list->count())
        m_list->setCurrentIndex(position);
}

ItemValue ItemField::value() const
{
    // With nothing chosen the index is -1: Position keeps -1, while PositionOrFirst raises it to
    // 0. A chosen index of 2 stays 2 in both.
    if (isPickOnly())
        return {m_column, std::max(m_list->currentIndex(), m_kind == Position ? -1 : 0)};
    if (m_kind == Amount)
        return {m_column, RequireFinite(ReadAmount(m_box->text()))};
    return {m_column, m_box->text()};
}

} // namespace hub
