#pragma once

#include "text/Number.h"
#include "ui/common/Window.h"

class Grid;

/// The tax rates of the eight castles on this server, and what they come to in each town.
class frmCastles : public Window {
public:
    frmCastles();

private:
    void Form_Load() override;
    void SetGrid();
    /// False when the file could not be read.
    bool LoadRates();
    void cmdAdd_Click();
    void showTownRates();
    /// The rate as it is typed; Null for a domain without a castle.
    Number castleRate(const QString& domain) const;

    Grid* fgrdCastles;
    Grid* fgrdInfo;
    bool m_ratesLoaded = false;
};
