#pragma once

#include <QString>

namespace settings {

namespace registration {

// What the size and the inscription registration say alike: a deletion
// whose entry is gone, and the panels' notice after a registration.
inline const QString DataNotFound = QStringLiteral("データが見つかりません。確認して下さい。");
inline const QString RegisteredNotice = QStringLiteral("登録完了");

// Texts the size and inscription registrations check before they store them.

// Removes the blanks at both ends, the ASCII blank and the full-width blank
// alike; blanks inside stay ("無　地" stays "無　地").
QString trimBlanks(const QString &text);

// Why the data file could not carry a text as it stands: it is written one
// text a line in CP932, and its reader trims and unwraps size names.
enum class StorableText {
    Fine,
    LineBreak,       // a CR or LF would split the line
    NotCp932,        // would come back as "?"
    EdgeAsciiBlanks, // size names: the reader trims them away
    EnclosingQuotes, // size names: the reader unwraps them
};

StorableText checkSizeName(const QString &name);
StorableText checkInscriptionText(const QString &text);

// The refusal message for a text that is not Fine; empty for Fine.
QString storableTextMessage(StorableText problem);

} // namespace registration

} // namespace settings
