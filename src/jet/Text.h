#pragma once

#include "jet/File.h"

namespace jet::detail {

/// Text as the file stores it: Jet 4 in UCS-2, perhaps compressed; Jet 3 in code page 949.
/// Bytes that are no text are damage.
QString decodeText(Version version, QByteArrayView bytes);

} // namespace jet::detail
