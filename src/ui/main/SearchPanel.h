#pragma once

#include "data/Items.h"
#include "ui/controls/Controls.h"

class Tree;

namespace hub {

/// The main window's left column: the search with its filters, the categories and the list of results.
class SearchPanel : public QWidget {
    Q_OBJECT

public:
    explicit SearchPanel(QWidget* parent);

    void restoreFilters();
    void saveFilters() const;
    void removeItem(int codeNo);

signals:
    void itemClicked(int codeNo);
    /// A search has run, whatever it found.
    void searched();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addSearchFrame();
    void addCategories();
    void cmdSearch_Click();
    void SearchItems();
    void list(const ItemFilter& filter, const QString& titleWhenEmpty);

    QLineEdit* txtSeek = nullptr;
    QCheckBox* chkRecipe = nullptr;
    QCheckBox* chkSort = nullptr;
    QComboBox* cboGrade = nullptr;
    QComboBox* cboType = nullptr;
    Tree* tvResult = nullptr;
};

} // namespace hub
