#pragma once

#include "jet/CodePage.h"
#include "jet/File.h"

namespace jet::detail {

/// Text as the file stores it: Jet 4 in UCS-2, perhaps compressed; Jet 3 in the code page given,
/// which Jet 4 does without. Bytes that are no text are damage.
QString decodeText(Version version, const CodePage* codePage, QByteArrayView bytes);

/// Why a file or a column is refused whose text is in a code page without a table here.
QString unknownCodePage(int number);

} // namespace jet::detail
