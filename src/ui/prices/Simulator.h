#pragma once

#include "data/Items.h"
#include "data/Recipes.h"
#include "ui/controls/Controls.h"
#include "ui/prices/CraftLog.h"

namespace prices {

/// Crafts and dismantles the selected material within the stored holdings. Other windows change those too, so
/// an action goes by what is stored and never by what the frame shows.
class Simulator : public QGroupBox {
public:
    explicit Simulator(QWidget* parent);

    /// False, with the frame unchanged, when the material could not be read.
    bool showMaterial(const QString& name, double held);
    void enableButtons(bool enabled);

    CraftLog* log = nullptr;
    std::function<void()> holdingsChanged;

private:
    enum Action { Craft, Dismantle };

    Label* addFigure(const QString& captionName, const QString& caption, const QString& name, Place where);
    void showItem();
    void showPicture();
    void showCounts(const Workbench& bench, const std::vector<QStringList>& lines);
    void takeCount(const Label* label);
    void act(Action action);

    PictureBox* ImgLogo;
    Label* lblLevel;
    Label* lblMyMP;
    Label* lblMySuccess;
    Label* lblMyProduce;
    Grid* fgrdMyItem;
    Label* lblMyCnt;
    Label* lblCnt;
    QPushButton* cmdBreak;
    QLineEdit* txtCnt;
    QPushButton* cmdMyItem;

    /// Holds only the name for a material without a recipe.
    Item m_item;
    std::vector<RecipeLine> m_recipe;
};

} // namespace prices
