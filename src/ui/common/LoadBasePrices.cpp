/*
 * Loads the base prices and words each failure for the user. A missing file ends the program,
 * while after other errors it goes on.
 */
#include "ui/common/LoadBasePrices.h"

#include "app/BasePrices.h"
#include "app/Settings.h"
#include "ui/common/Handlers.h"
#include "ui/common/Window.h"

bool LoadBasePrices()
{
    bool goesOn = true;
    withDatabase(readBasePrices, [&](const Error& error) {
        if (error.is(Error::FileNotFound)) {
            inform("Selvrin.mdb 화일이 없습니다.\r\n벨로른 게시판에서 다운 받아 사용하시기 바랍니다.\r\n"
                   + Setting::WebBoard.get() + "\r\n\r\n프로그램을 종료합니다.");
            // This returns, having hidden the windows and scheduled their deletion, so the caller
            // must stop on false.
            endProgram();
            goesOn = false;
        } else if (error.is(Error::NoCurrentRecord)) {
            inform("기본 정보가 없습니다.\r\n\r\n'기본정보입력' 아래 '재료시세입력'에서 입력 가능합니다.");
        } else {
            tell(error.text("\r\n"));
        }
    });
    return goesOn;
}
