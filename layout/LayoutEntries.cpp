/*
 * Maps each paper kind to its layout and runs it. Each public layout function passes its ProfileId
 * to runEngine, which runs an InscriptionLayout over the shared context with that profile's
 * constants. KindEntries ties each catalogue row to an entry and a profile. findKindLayoutEntry
 * searches that table against the catalogue for the job's kind name. composeInscription then runs
 * the entry it finds and reports how it ended.
 */
#include "layout/LayoutEntries.h"

#include "layout/InscriptionLayout.h"

#include <exception>
#include <iterator>

using core::PaperKind;
using core::PaperKindCatalogue;
using core::PaperKindLastIndex;

namespace layout {

namespace {

// The engine is a temporary destroyed when run() returns, so nothing it holds carries over to the
// next composition except what it wrote into the context.
void runEngine(LayoutContext &context, ProfileId profile)
{
    InscriptionLayout(context, layoutProfile(profile)).run();
}

// By catalogue row, 0 to core::PaperKindLastIndex.
constexpr KindLayoutEntry KindEntries[] = {
    {0, layoutSheetA4, ProfileId::SheetA4},                   // "Ａ４　テスト用"
    {1, layoutVozovevMini, ProfileId::StripMini},             // "短冊小"
    {2, layoutVozovevSmall, ProfileId::StripSmall},           // "短冊（小）"
    {3, layoutVozovevLarge, ProfileId::StripLarge},           // "短冊（大）"
    {4, layoutVozovevExtraLarge, ProfileId::StripExtraLarge}, // "短冊（特大）"
    {5, layoutNoshiEnvelope, ProfileId::NoshiEnvelope},       // "熨斗袋"
    {6, layoutSheetA6, ProfileId::SheetA6},                   // "Ａ６判　縦"
    {7, layoutSheetB6, ProfileId::SheetB6},                   // "Ｂ６判　縦"
    {8, layoutSheetA5, ProfileId::SheetA5},                   // "Ａ５判　縦"
    {9, layoutSheetB5, ProfileId::SheetB5},                   // "Ｂ５判　縦"
    {10, layoutSheetA4, ProfileId::SheetA4},                  // "Ａ４判　縦"
    {11, layoutSheetB4A3, ProfileId::SheetB4A3},              // "Ｂ４判　縦"
    {12, layoutSheetB4A3, ProfileId::SheetB4A3},              // "Ａ３判　縦"
    {13, layoutVozovevB5FiveSix, ProfileId::StripB5FiveSix},  // "短冊Ｂ５／５Ｐ"
    {14, layoutVozovevB5FiveSix, ProfileId::StripB5FiveSix},  // "短冊Ｂ５／６Ｐ"
    {15, layoutVozovevB5Three, ProfileId::StripB5Three},      // "短冊Ｂ５／３Ｐ"
    {16, layoutVozovevSpecial, ProfileId::StripSpecial},      // "短冊（特殊）"
};
// Keeps the table as long as the catalogue, so adding a catalogue kind without adding a row here
// stops the build.
static_assert(std::size(KindEntries) == PaperKindLastIndex + 1);

} // namespace

void layoutNoshiEnvelope(LayoutContext &context)
{
    runEngine(context, ProfileId::NoshiEnvelope);
}
void layoutVozovevLarge(LayoutContext &context)
{
    runEngine(context, ProfileId::StripLarge);
}
void layoutVozovevSmall(LayoutContext &context)
{
    runEngine(context, ProfileId::StripSmall);
}
void layoutVozovevMini(LayoutContext &context)
{
    runEngine(context, ProfileId::StripMini);
}
void layoutVozovevExtraLarge(LayoutContext &context)
{
    runEngine(context, ProfileId::StripExtraLarge);
}
void layoutVozovevB5FiveSix(LayoutContext &context)
{
    runEngine(context, ProfileId::StripB5FiveSix);
}
void layoutVozovevB5Three(LayoutContext &context)
{
    runEngine(context, ProfileId::StripB5Three);
}
void layoutVozovevSpecial(LayoutContext &context)
{
    runEngine(context, ProfileId::StripSpecial);
}
void layoutSheetB6(LayoutContext &context)
{
    runEngine(context, ProfileId::SheetB6);
}
void layoutSheetA6(LayoutContext &context)
{
    runEngine(context, ProfileId::SheetA6);
}
void layoutSheetA5(LayoutContext &context)
{
    runEngine(context, ProfileId::SheetA5);
}
void layoutSheetB5(LayoutContext &context)
{
    runEngine(context, ProfileId::SheetB5);
}
void layoutSheetA4(LayoutContext &context)
{
    runEngine(context, ProfileId::SheetA4);
}
void layoutSheetB4A3(LayoutContext &context)
{
    runEngine(context, ProfileId::SheetB4A3);
}

std::span<const KindLayoutEntry> kindLayoutEntries()
{
    return KindEntries;
}

const KindLayoutEntry *findKindLayoutEntry(const PaperKindCatalogue &catalogue,
                                           const QString &kindName)
{
    // Rows are tried in table order and the first match wins. An empty catalogue row is skipped
    // before its name is compared, so it can never match.
    for (const KindLayoutEntry &kind : KindEntries) {
        const PaperKind &row = catalogue.row(kind.row);
        if (!row.isEmpty() && row.kindName() == kindName)
            return &kind;
    }
    // Reached when no row matches, including when every catalogue row is empty.
    return nullptr;
}

LayoutEntry findLayoutEntry(const PaperKindCatalogue &catalogue, const QString &kindName)
{
    const KindLayoutEntry *kind = findKindLayoutEntry(catalogue, kindName);
    // Keeps only the function pointer, dropping the row and profile; a missing kind stays null.
    return kind ? kind->entry : nullptr;
}

LayoutOutcome composeInscription(LayoutContext &context)
{
    const LayoutEntry entry = findLayoutEntry(context.catalogue, context.inputs.paper.kindName);
    // An unknown kind returns the default outcome: not composed, with no failure text. Callers can
    // tell it apart from a failed run, which always carries a message.
    if (!entry)
        return {};
    // An exception ends the entry partway, and whatever it already wrote stays in the context.
    // Only std::exception and types derived from it are caught here; any other exception leaves
    // this function.
    try {
        entry(context);
    } catch (const std::exception &error) {
        return {false, QString::fromStdString(error.what())};
    }
    // Reached only when the entry returned normally.
    return {true, std::nullopt};
}

} // namespace layout
