/*
 * Lists the built-in table of abilities in a grid of two columns, one row for each entry in table
 * order, and then bands the rows; no database is opened for it.
 */
#include "ui/dualsword/frmSoulCrystal.h"

#include "rules/Abilities.h"
#include "ui/controls/Grid.h"

namespace {

enum Column { Name, Description };

} // namespace

frmSoulCrystal::frmSoulCrystal()
    : TableWindow("frmSoulCrystal", "집혼석 정보", "fgrdSSQ", {.column = Description, .rest = 2360})
{
    grid()->setColumns({
        {.header = "명칭", .width = 2000, .align = Align::LeftBottom},
        {.header = "설명", .width = 7000, .align = Align::LeftBottom},
    });
}

void frmSoulCrystal::Form_Load()
{
    placeOverMain();
    for (const Ability& ability : Abilities)
        grid()->addRow({ability.listedName, ability.description});
    bandRows();
}
