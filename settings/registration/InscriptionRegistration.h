#pragma once

#include "core/InscriptionList.h"

#include <QString>
#include <QStringList>

namespace settings {

// The operations on the registered inscriptions that the settings dialog
// and the set-up wizard share, and the built-in suggestions both offer.
namespace registration {

// What a registration or a deletion did.
enum class InscriptionOutcome {
    Registered,
    Deleted,
    Empty,       // nothing left after trimming
    Duplicate,   // registered already
    Full,        // 201 inscriptions registered
    NotStorable, // the data file could not carry the text
    NotFound,    // nothing to delete by that text
};

struct InscriptionResult
{
    InscriptionOutcome outcome;
    // Registration: the trimmed text, which goes back into the box.
    QString text;
    // The refusal's message; empty when the operation was done.
    QString message;
    // The entry registered or deleted; -1 when none.
    int index = -1;

    bool done() const
    {
        return outcome == InscriptionOutcome::Registered || outcome == InscriptionOutcome::Deleted;
    }
};

inline const QString InscriptionRegisteredSuffix = QStringLiteral("　登録完了");
inline const QString InscriptionDeletedText = QStringLiteral("　　　削除しました。");

// Registers the text trimmed of the blanks at both ends, appended at the end
// of the list. Duplicates are judged by exact comparison.
InscriptionResult registerInscriptionIn(core::InscriptionList &list, const QString &typed);
// Deletes the first inscription equal to the text as it stands, untrimmed;
// the later ones move down by one.
InscriptionResult deleteInscriptionFrom(core::InscriptionList &list, const QString &text);

// The 95 built-in suggestions as they are kept: U+3000, the inscription,
// then U+3000 up to six characters. "粗供養" stands twice.
const QStringList &inscriptionSuggestions();
// Appends every suggestion that begins with U+3000, trimmed, in order.
void fillSuggestionList(QStringList &list);

// Every registered inscription, in order.
QStringList registeredInscriptions(const core::InscriptionList &list);

} // namespace registration

} // namespace settings
