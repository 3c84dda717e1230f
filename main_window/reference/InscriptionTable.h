#pragma once

#include <QList>
#include <QString>

namespace mainwindow {

// The built-in reference of heading inscriptions: which inscription suits
// which occasion. Group headers, inscription rows and blank rows, in the
// order the reference window lists them.

// An inscription cell begins with it and nothing else in the reference
// does: this is how a row or a grid cell is known to hold an inscription.
inline constexpr QChar IdeographicBlank = u'\u3000';

// The width of an inscription cell and of a description's visible phrase;
// the search keywords follow the phrase, beyond the grid column's edge.
inline constexpr int InscriptionCellLength = 6;
inline constexpr int VisiblePhraseLength = 22;

struct InscriptionRow
{
    // An inscription row: U+3000, the inscription, U+3000 up to six
    // characters. A group header: the group's name, blanks and a rule of
    // "-". A blank row: empty.
    QString inscriptionCell;
    // An inscription row: the phrase padded with U+3000 to 22 characters,
    // then the search keywords. Empty in the other rows.
    QString descriptionCell;

    bool isInscription() const { return inscriptionCell.startsWith(IdeographicBlank); }
};

using InscriptionTable = QList<InscriptionRow>;

// The 156 rows of the reference, made afresh.
InscriptionTable inscriptionTable();

} // namespace mainwindow
