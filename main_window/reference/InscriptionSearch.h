#pragma once

#include "main_window/reference/InscriptionTable.h"

#include <QList>
#include <QString>

#include <optional>

namespace mainwindow {

// What the reference window's three grids show, and which inscription a
// grid cell stands for. Plain functions over the table, without a window.

inline const QString NoteKnot = QStringLiteral("□印と弔事は、結びきりの短冊を使います。");
inline const QString NoteCustoms = QStringLiteral("表書きは、習慣・宗教（宗派）によって異なり");
inline const QString NoteReference = QStringLiteral("ます。あくまでも参考程度にご覧ください。");
inline const QString NoWordFound = QStringLiteral("語句が見つかりませんでした。");
inline const QString TryOtherOkurigana = QStringLiteral("送り仮名を変えて、もう一度検索してください。");

// One grid row below the heading row: its cell under the inscription
// heading and its cell under the description heading, where the count line
// and the notes stand too.
struct GridRow
{
    QString inscriptionCell;
    QString descriptionCell;

    friend bool operator==(const GridRow &, const GridRow &) = default;
};

using GridRows = QList<GridRow>;

// "検索結果N件見つかりました。"
QString countLine(int hits);

// The whole reference in table order, an empty row and the three notes.
GridRows referenceList(const InscriptionTable &table);

// The inscription rows whose inscription cell holds the text; the count
// line first, the hits by their inscription cells, an empty row and the
// note.
GridRows searchInscriptions(const InscriptionTable &table, const QString &keyword);

// The rows whose description (phrase and hidden keywords) holds the text,
// shown as the keyword search's result; without hits, only the two lines
// that say so.
GridRows searchDescriptions(const InscriptionTable &table, const QString &word);

// The bare inscription a grid cell stands for: characters 2 to 6 of an
// inscription cell without the blanks around it. Nothing for any cell that
// is no inscription cell.
std::optional<QString> chosenInscription(const QString &cell);

} // namespace mainwindow
