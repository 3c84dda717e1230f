#include "main_window/reference/InscriptionSearch.h"

#include <algorithm>

namespace mainwindow {

namespace {

GridRow gridRow(const InscriptionRow &row)
{
    return {row.inscriptionCell, row.descriptionCell};
}

// Plain substring matching, code unit for code unit: no case, width or kana
// folding. An empty text is found in every non-empty cell.
bool holds(const QString &cell, const QString &text)
{
    return !cell.isEmpty() && cell.contains(text, Qt::CaseSensitive);
}

// The count line first (its first column is empty), the hits ordered by
// their inscription cells; rows with the same cell keep the table's order.
GridRows withCountAndNote(GridRows hits)
{
    GridRows rows{{QString(), countLine(int(hits.size()))}};
    rows.append(std::move(hits));
    std::stable_sort(rows.begin(), rows.end(), [](const GridRow &a, const GridRow &b) {
        return a.inscriptionCell < b.inscriptionCell;
    });
    rows.append(GridRow{});
    rows.append(GridRow{QString(), NoteKnot});
    return rows;
}

} // namespace

QString countLine(int hits)
{
    return QStringLiteral("検索結果%1件見つかりました。").arg(hits);
}

GridRows referenceList(const InscriptionTable &table)
{
    GridRows rows;
    for (const InscriptionRow &row : table)
        rows.append(gridRow(row));
    rows.append(GridRow{});
    const QString blank = QStringLiteral(" ");
    rows.append(GridRow{blank, NoteKnot});
    rows.append(GridRow{blank, NoteCustoms});
    rows.append(GridRow{blank, NoteReference});
    return rows;
}

GridRows searchInscriptions(const InscriptionTable &table, const QString &keyword)
{
    GridRows hits;
    for (const InscriptionRow &row : table) {
        if (row.isInscription() && holds(row.inscriptionCell, keyword))
            hits.append(gridRow(row));
    }
    return withCountAndNote(std::move(hits));
}

GridRows searchDescriptions(const InscriptionTable &table, const QString &word)
{
    GridRows hits;
    for (const InscriptionRow &row : table) {
        if (holds(row.descriptionCell, word))
            hits.append(gridRow(row));
    }
    if (hits.isEmpty())
        return {{QString(), NoWordFound}, {QString(), TryOtherOkurigana}};
    return withCountAndNote(std::move(hits));
}

std::optional<QString> chosenInscription(const QString &cell)
{
    if (!cell.startsWith(IdeographicBlank))
        return std::nullopt;
    QString bare = cell.mid(1, InscriptionCellLength - 1);
    const auto isBlank = [](QChar c) { return c == IdeographicBlank || c == u' '; };
    while (!bare.isEmpty() && isBlank(bare.front()))
        bare.remove(0, 1);
    while (!bare.isEmpty() && isBlank(bare.back()))
        bare.chop(1);
    return bare;
}

} // namespace mainwindow
