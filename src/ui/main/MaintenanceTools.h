#pragma once

#include "data/Items.h"

#include <QObject>

class QPushButton;

namespace hub {

/// The maintainer's buttons at the main window's right edge. They write the game data, so they stay hidden.
class MaintenanceTools : public QObject {
    Q_OBJECT

public:
    explicit MaintenanceTools(QWidget* parent);

    /// The item that the main window shows. `CurrentItemCode` will not do: other windows overwrite it.
    void setItem(const std::optional<Item>& item);

signals:
    void itemDeleted(int codeNo);

private:
    void cmdDelete_Click();
    void cmdEditRecipe_Click() const;

    QPushButton* cmdEditRecipe;
    /// Its code is 0 while there is no item, and once it has been deleted.
    Item m_item;
};

} // namespace hub
