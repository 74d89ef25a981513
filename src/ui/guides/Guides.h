/*
 * Declares one window class for each guide; they differ only in the data their constructors pass
 * on.
 */
#pragma once

#include "ui/guides/GuideWindow.h"

class frmCoins : public guides::GuideWindow {
public:
    frmCoins();
};

class frmReagents : public guides::GuideWindow {
public:
    frmReagents();
};

class frmAgit : public guides::GuideWindow {
public:
    frmAgit();
};

class frmQuests : public guides::GuideWindow {
public:
    frmQuests();
};
