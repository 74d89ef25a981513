#pragma once

#include "ui/common/Messages.h"

namespace hub {

/// Asks before game data is overwritten or deleted. True only for Yes, which is not the default.
inline bool confirmLoss(const QString& question)
{
    const auto answer = showMessage({
        .text = question,
        .icon = QMessageBox::Critical,
        .buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        .defaultButton = QMessageBox::No,
    });
    return answer == QMessageBox::Yes;
}

} // namespace hub
