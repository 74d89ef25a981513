#pragma once

#include "ui/common/CloseOrigin.h"
#include "ui/common/Window.h"

#include <QTimer>

class GameFile;
class Grid;
class PriceFile;
class QGroupBox;

/// Every craftable item of a grade with its material cost, and that cost per crystal it yields. A run costs
/// the list in short steps, each an operation of its own, so the rest of the program works meanwhile.
class frmPrimeCost : public Window {
public:
    frmPrimeCost();

    bool sessionMayEnd(const std::function<bool()>& mayAsk) override;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    enum CloseReason { ByUser, ByItself, BySessionEnd, ByAnotherProgram };

    bool Form_QueryUnload(CloseReason reason, bool mayAsk = true);
    void fgrd_DblClick();
    void optGrade_Click(int index);
    void cmdStart_Click();
    bool ListCraftItems();

    void step();
    void costNextRows();
    void costRow(const GameFile& game, const PriceFile& prices, int row);
    bool hasRowsToCost() const;
    void endRun();

    QGroupBox* fraTop;
    QPushButton* cmdStart;
    Grid* fgrd;

    int iGradeIndex = 0;
    /// Until the first run, choosing a grade starts nothing.
    bool bLoading = true;
    bool bRunning = false;
    bool bStopRequest = false;

    /// Fires once and is started again by each step, so no step runs inside another.
    QTimer m_stepTimer;
    int m_nextRow = 1;
    /// The depth of the event loop in which the run was started.
    int m_loopLevel = 0;
    bool m_closingItself = false;
    CloseOrigin m_closeOrigin;
};
