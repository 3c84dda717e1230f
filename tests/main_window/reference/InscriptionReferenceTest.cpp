// The inscription reference as data: the table's cell forms, the two
// searches and the choice rule.

#include "main_window/reference/InscriptionSearch.h"
#include "main_window/reference/InscriptionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace mainwindow;

using namespace Qt::Literals::StringLiterals;

namespace {

// U+3000, the blank that pads inscription and description cells.
const QChar B = IdeographicBlank;

// Builds a run of n padding blanks for the expected header cells.
QString ideo(int n)
{
    return QString(n, B);
}

QString dashes(int n)
{
    return QString(n, u'-');
}

// Inclusive at both ends: range(55, 70) gives the 16 rows 55 to 70 in rising order.
QList<int> range(int first, int last)
{
    QList<int> rows(last - first + 1);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// The table rows a result's hits stand for, in the result's order.
QList<int> hitRows(const InscriptionTable &table, const GridRows &hits)
{
    QList<int> rows;
    // Marks rows already matched, so identical rows such as the four empty rows 152 to 155 map to
    // four distinct table rows in turn rather than all to row 152.
    QList<bool> used(table.size(), false);
    for (const GridRow &hit : hits) {
        int found = -1;
        // The first unused row whose two cells both equal the hit's cells wins. A hit that matches
        // no row yields -1, which then fails the caller's comparison.
        for (int r = 0; r < table.size() && found < 0; ++r) {
            if (!used[r] && table[r].inscriptionCell == hit.inscriptionCell
                && table[r].descriptionCell == hit.descriptionCell)
                found = r;
        }
        rows.append(found);
        if (found >= 0)
            used[found] = true;
    }
    return rows;
}

} // namespace

TEST(InscriptionTableTest, CellsFollowTheirForms)
{
    const InscriptionTable table = inscriptionTable();
    // 156 rows in all: 133 inscriptions, 19 section headers and 4 empty rows at the end, the split
    // the final check adds up.
    ASSERT_EQ(table.size(), 156);

    int inscriptionRows = 0;
    for (int r = 0; r < table.size(); ++r) {
        const InscriptionRow &row = table[r];
        SCOPED_TRACE(r);
        EXPECT_FALSE(row.descriptionCell.startsWith(B));
        if (!row.isInscription()) {
            EXPECT_TRUE(row.descriptionCell.isEmpty());
            continue;
        }
        ++inscriptionRows;
        // Inscription cells share one fixed length and have a single leading blank, so position 1
        // holds the inscription's first character, as table[3] shows.
        EXPECT_EQ(row.inscriptionCell.size(), InscriptionCellLength);
        EXPECT_NE(row.inscriptionCell.at(1), B);
        // The keywords start right after the padded phrase.
        const int keywordsStart = r == 82 ? 28 : VisiblePhraseLength;
        ASSERT_GT(row.descriptionCell.size(), keywordsStart);
        EXPECT_EQ(row.descriptionCell.at(keywordsStart - 1), B);
        EXPECT_NE(row.descriptionCell.at(keywordsStart), B);
        const QString keywords = row.descriptionCell.mid(keywordsStart);
        const qsizetype kept = QStringView(keywords).trimmed().size();
        int trailing = 0;
        // Counts the blanks at the end of the keywords. The rows listed next keep one or two, and
        // every other inscription row keeps none.
        while (trailing < keywords.size() && keywords.at(keywords.size() - 1 - trailing) == B)
            ++trailing;
        const int expectedTrailing = QList<int>{78, 91, 116, 146, 147}.contains(r)        ? 1
                                     : QList<int>{109, 110, 111, 129, 148}.contains(r) ? 2
                                                                                        : 0;
        EXPECT_EQ(trailing, expectedTrailing);
        EXPECT_GT(kept, 0);
    }
    EXPECT_EQ(inscriptionRows, 133);
    EXPECT_EQ(table[82].descriptionCell.mid(28, 4), QStringLiteral("まつのは"));
    EXPECT_EQ(table[3].inscriptionCell, B + QStringLiteral("新春御挨拶"));
    EXPECT_EQ(table[41].inscriptionCell, B + QStringLiteral("寿") + ideo(4));

    // Each expected header is its section name, a run of blanks and a run of dashes, with counts
    // that differ per header; some also carry a space or end in a blank.
    const struct
    {
        int row;
        QString cell;
    } headers[] = {
        {0, QStringLiteral("年間行事 ") + ideo(8) + dashes(40)},
        {27, QStringLiteral("お見舞い") + ideo(8) + u' ' + dashes(89)},
        {40, QStringLiteral("婚礼") + ideo(11) + dashes(80) + B},
        {98, QStringLiteral("弔事・神式") + ideo(8) + u' ' + dashes(50) + B},
        {108, QStringLiteral("弔事・キリスト教式 ") + ideo(4) + dashes(59)},
        {140, QStringLiteral("表彰・その他 ") + ideo(7) + dashes(55)},
    };
    for (const auto &header : headers)
        EXPECT_EQ(table[header.row].inscriptionCell, header.cell) << header.row;
    const QList<int> headerRows{0, 12, 20, 27, 35, 40, 45, 48, 54, 74, 83, 86, 98, 108, 113, 120, 128, 131, 140};
    for (int r : headerRows)
        EXPECT_TRUE(table[r].inscriptionCell.contains(QStringLiteral("---"))) << r;
    for (int r = 152; r <= 155; ++r)
        EXPECT_EQ(table[r].inscriptionCell + table[r].descriptionCell, QString()) << r;
    EXPECT_EQ(156 - inscriptionRows - 4, headerRows.size());
}

TEST(InscriptionTableTest, ListShowsTheTableAndNotesOnly)
{
    const InscriptionTable table = inscriptionTable();
    const GridRows list = referenceList(table);
    // The 156 table rows in table order, then a default row, then three notes whose inscription
    // cell is a single space.
    ASSERT_EQ(list.size(), 160);
    EXPECT_EQ(hitRows(table, list.mid(0, 156)), range(0, 155));
    EXPECT_EQ(list.mid(156), (GridRows{{}, {u" "_s, NoteKnot}, {u" "_s, NoteCustoms}, {u" "_s, NoteReference}}));
    // Only the inscription cells begin with U+3000: nothing else can be chosen.
    const auto chosen = std::count_if(list.begin(), list.end(), [](const GridRow &row) {
        return chosenInscription(row.inscriptionCell).has_value()
            + chosenInscription(row.descriptionCell).has_value();
    });
    EXPECT_EQ(chosen, 133);
}

struct SearchCase
{
    const char *name;
    bool words;
    QString text;
    QList<int> rows; // table rows hit, in table order
};

class InscriptionSearchTest : public testing::TestWithParam<SearchCase>
{
};

TEST_P(InscriptionSearchTest, FindsTheRowsInCodeUnitOrderAfterTheCountLine)
{
    const SearchCase &c = GetParam();
    const InscriptionTable table = inscriptionTable();
    const GridRows result = c.words ? searchDescriptions(table, c.text) : searchInscriptions(table, c.text);

    // A word search with no hits returns two message rows and no count line. A keyword search with
    // no hits still gets the count line, so "keyword_oseibo_none" expects three rows, with the
    // count line reporting 0.
    if (c.words && c.rows.isEmpty()) {
        EXPECT_EQ(result, (GridRows{{QString(), NoWordFound}, {QString(), TryOtherOkurigana}}));
        return;
    }
    const qsizetype hits = c.rows.size();
    // The result is the count line, the hits, a default row and the knot note. For "寿", with four
    // hits, that makes seven rows, the first reading 検索結果4件見つかりました。
    ASSERT_EQ(result.size(), hits + 3);
    EXPECT_EQ(result.front(), (GridRow{QString(), QStringLiteral("検索結果%1件見つかりました。").arg(hits)}));
    EXPECT_EQ(result.mid(hits + 1), (GridRows{{}, {QString(), NoteKnot}}));

    // The hits are the expected rows, ordered by their inscription cells
    // code unit by code unit, equal cells in table order.
    const QList<int> found = hitRows(table, result.mid(1, hits));
    // Sorting the found rows makes the set check independent of result order. A -1 from an
    // unmatched hit sorts first and fails the check.
    QList<int> sortedExpected = found;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedExpected, c.rows);
    const bool ordered = std::is_sorted(found.begin(), found.end(), [&](int a, int b) {
        const QString &ca = table[a].inscriptionCell;
        const QString &cb = table[b].inscriptionCell;
        // QString's operator< compares UTF-16 code units, so this is code-unit order, with ties
        // broken by table row.
        return ca < cb || (ca == cb && a < b);
    });
    EXPECT_TRUE(ordered);
}

// Every inscription row, 133 of them; both searches with empty text are expected to hit all of
// these.
QList<int> allInscriptionRows()
{
    QList<int> rows;
    const InscriptionTable table = inscriptionTable();
    for (int r = 0; r < table.size(); ++r) {
        if (table[r].isInscription())
            rows.append(r);
    }
    return rows;
}

// Each case's name becomes its instance's test name, so names must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InscriptionSearchTest,
    testing::Values(
        SearchCase{"keyword_goiwai", false, u"御祝"_s, QList<int>{36, 37, 46, 51, 52} + range(55, 70) + QList<int>{78}},
        SearchCase{"keyword_kotobuki", false, u"寿"_s, {41, 42, 49, 50}},
        SearchCase{"keyword_goseibo", false, u"御歳暮"_s, {11}},
        SearchCase{"keyword_oseibo_none", false, u"お歳暮"_s, {}},
        SearchCase{"keyword_empty", false, QString(), allInscriptionRows()},
        SearchCase{"word_golf", true, u"ゴルフ"_s, range(141, 148)},
        SearchCase{"word_oiwai", true, u"お祝い"_s,
                   QList<int>{36, 37, 41, 46} + range(49, 52) + range(55, 71)},
        SearchCase{"word_oseibo", true, u"お歳暮"_s, {11}},
        SearchCase{"word_empty", true, QString(), allInscriptionRows()},
        SearchCase{"word_none", true, u"ごるふ"_s, {}}),
    [](const testing::TestParamInfo<SearchCase> &info) { return info.param.name; });

TEST(InscriptionSearchTest, KeywordResultsOrderedByInscription)
{
    const InscriptionTable table = inscriptionTable();
    const GridRows result = searchInscriptions(table, u"御祝"_s);
    QStringList firstHits;
    for (const GridRow &row : result.mid(1, 4))
        firstHits << row.inscriptionCell;
    // 七 U+4E03, 上 U+4E0A, 初 U+521D, 宮 U+5BAE: by code unit, not by reading.
    EXPECT_EQ(firstHits, (QStringList{u"　七五三御祝"_s, u"　上棟式御祝"_s, u"　初節句御祝"_s, u"　宮参り御祝"_s}));
}

// A cell chooses an inscription only in inscription form, and the blanks around the text are
// dropped. Headers, descriptions, a lone space, an empty cell and a count line choose nothing.
TEST(InscriptionChoiceTest, OnlyInscriptionCellsChooseTheBareInscription)
{
    const struct
    {
        QString cell;
        std::optional<QString> chosen;
    } cases[] = {
        {u"　御年賀　　"_s, u"御年賀"_s},
        {u"　新春御挨拶"_s, u"新春御挨拶"_s},
        {u"　寿　　　　"_s, u"寿"_s},
        {u"年間行事 　　　　　　　　----"_s, std::nullopt},
        {u"元旦から１月初旬まで　　"_s, std::nullopt},
        {u" "_s, std::nullopt},
        {QString(), std::nullopt},
        {countLine(4), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chosenInscription(c.cell), c.chosen) << c.cell.toStdString();
}
