#pragma once

#include "ui/calculators/ShotCalculator.h"

/// What a wanted number of shots needs.
class frmSoulshot : public calculators::ShotCalculator {
public:
    frmSoulshot();
};

/// What a number of crystals on hand yields.
class frmSoulshot2 : public calculators::ShotCalculator {
public:
    frmSoulshot2();
};
