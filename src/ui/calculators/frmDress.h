#pragma once

#include "ui/calculators/QuestCalculator.h"

/// The formal wear quest.
class frmDress : public calculators::QuestCalculator {
public:
    frmDress();

private:
    static Quest quest();
};

/// The hair accessory quest.
class frmDress2 : public calculators::QuestCalculator {
public:
    frmDress2();

private:
    static Quest quest();
};
