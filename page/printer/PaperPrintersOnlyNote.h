#pragma once

#include <QString>

namespace page {

// Said wherever the printer offsets are shown while the current printer is
// one that writes a file: such a printer has no paper path to make up for.
inline const QString PaperPrintersOnlyText
    = QStringLiteral("位置の調整は用紙に印刷するプリンタだけに使われます。PDFには使われません。");

} // namespace page
