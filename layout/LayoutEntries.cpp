#include "layout/LayoutEntries.h"

#include "layout/InscriptionLayout.h"

#include <exception>
#include <iterator>

using core::PaperKind;
using core::PaperKindCatalogue;
using core::PaperKindLastIndex;

namespace layout {

namespace {

void runEngine(LayoutContext &context, ProfileId profile)
{
    InscriptionLayout(context, layoutProfile(profile)).run();
}

// By catalogue row, 0 to 16.
constexpr KindLayoutEntry KindEntries[] = {
    {0, LayoutSheetA4, ProfileId::SheetA4},                 // "Ａ４　テスト用"
    {1, LayoutVozovevMini, ProfileId::StripMini},           // "短冊小"
    {2, LayoutVozovevSmall, ProfileId::StripSmall},         // "短冊（小）"
    {3, LayoutVozovevLarge, ProfileId::StripLarge},         // "短冊（大）"
    {4, LayoutVozovevExtraLarge, ProfileId::StripExtraLarge}, // "短冊（特大）"
    {5, LayoutNoshiEnvelope, ProfileId::NoshiEnvelope},     // "熨斗袋"
    {6, LayoutSheetA6, ProfileId::SheetA6},                 // "Ａ６判　縦"
    {7, LayoutSheetB6, ProfileId::SheetB6},                 // "Ｂ６判　縦"
    {8, LayoutSheetA5, ProfileId::SheetA5},                 // "Ａ５判　縦"
    {9, LayoutSheetB5, ProfileId::SheetB5},                 // "Ｂ５判　縦"
    {10, LayoutSheetA4, ProfileId::SheetA4},                // "Ａ４判　縦"
    {11, LayoutSheetB4A3, ProfileId::SheetB4A3},            // "Ｂ４判　縦"
    {12, LayoutSheetB4A3, ProfileId::SheetB4A3},            // "Ａ３判　縦"
    {13, LayoutVozovevB5FiveSix, ProfileId::StripB5FiveSix}, // "短冊Ｂ５／５Ｐ"
    {14, LayoutVozovevB5FiveSix, ProfileId::StripB5FiveSix}, // "短冊Ｂ５／６Ｐ"
    {15, LayoutVozovevB5Three, ProfileId::StripB5Three},    // "短冊Ｂ５／３Ｐ"
    {16, LayoutVozovevSpecial, ProfileId::StripSpecial},    // "短冊（特殊）"
};
static_assert(std::size(KindEntries) == PaperKindLastIndex + 1);

} // namespace

void LayoutNoshiEnvelope(LayoutContext &context) { runEngine(context, ProfileId::NoshiEnvelope); }
void LayoutVozovevLarge(LayoutContext &context) { runEngine(context, ProfileId::StripLarge); }
void LayoutVozovevSmall(LayoutContext &context) { runEngine(context, ProfileId::StripSmall); }
void LayoutVozovevMini(LayoutContext &context) { runEngine(context, ProfileId::StripMini); }
void LayoutVozovevExtraLarge(LayoutContext &context) { runEngine(context, ProfileId::StripExtraLarge); }
void LayoutVozovevB5FiveSix(LayoutContext &context) { runEngine(context, ProfileId::StripB5FiveSix); }
void LayoutVozovevB5Three(LayoutContext &context) { runEngine(context, ProfileId::StripB5Three); }
void LayoutVozovevSpecial(LayoutContext &context) { runEngine(context, ProfileId::StripSpecial); }
void LayoutSheetB6(LayoutContext &context) { runEngine(context, ProfileId::SheetB6); }
void LayoutSheetA6(LayoutContext &context) { runEngine(context, ProfileId::SheetA6); }
void LayoutSheetA5(LayoutContext &context) { runEngine(context, ProfileId::SheetA5); }
void LayoutSheetB5(LayoutContext &context) { runEngine(context, ProfileId::SheetB5); }
void LayoutSheetA4(LayoutContext &context) { runEngine(context, ProfileId::SheetA4); }
void LayoutSheetB4A3(LayoutContext &context) { runEngine(context, ProfileId::SheetB4A3); }

std::span<const KindLayoutEntry> kindLayoutEntries()
{
    return KindEntries;
}

const KindLayoutEntry *findKindLayoutEntry(const PaperKindCatalogue &catalogue,
                                           const QString &kindName)
{
    for (const KindLayoutEntry &kind : KindEntries) {
        const PaperKind &row = catalogue.row(kind.row);
        if (!row.isEmpty() && row.kindName() == kindName)
            return &kind;
    }
    return nullptr;
}

LayoutEntry findLayoutEntry(const PaperKindCatalogue &catalogue, const QString &kindName)
{
    const KindLayoutEntry *kind = findKindLayoutEntry(catalogue, kindName);
    return kind ? kind->entry : nullptr;
}

LayoutOutcome composeInscription(LayoutContext &context)
{
    const LayoutEntry entry = findLayoutEntry(context.catalogue, context.inputs.paper.kindName);
    if (!entry)
        return {};
    try {
        entry(context);
    } catch (const std::exception &error) {
        return {false, QString::fromStdString(error.what())};
    }
    return {true, std::nullopt};
}

} // namespace layout
