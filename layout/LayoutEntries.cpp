#include "layout/LayoutEntries.h"

#include "layout/InscriptionLayout.h"

#include <exception>

namespace {

void runEngine(LayoutContext &context, ProfileId profile)
{
    InscriptionLayout(context, layoutProfile(profile)).run();
}

constexpr KindLayoutEntry KindEntries[] = {
    {u"短冊小　　　　", LayoutVozovevMini, ProfileId::StripMini},
    {u"短冊（大）　　", LayoutVozovevLarge, ProfileId::StripLarge},
    {u"短冊（小）　　", LayoutVozovevSmall, ProfileId::StripSmall},
    {u"短冊（特大）　", LayoutVozovevExtraLarge, ProfileId::StripExtraLarge},
    {u"熨斗袋　　　　", LayoutNoshiEnvelope, ProfileId::NoshiEnvelope},
    {u"Ａ６判　縦　　", LayoutSheetA6, ProfileId::SheetA6},
    {u"Ｂ６判　縦　　", LayoutSheetB6, ProfileId::SheetB6},
    {u"Ａ５判　縦　　", LayoutSheetA5, ProfileId::SheetA5},
    {u"Ｂ５判　縦　　", LayoutSheetB5, ProfileId::SheetB5},
    {u"Ａ４判　縦　　", LayoutSheetA4, ProfileId::SheetA4},
    {u"Ａ４　テスト用", LayoutSheetA4, ProfileId::SheetA4},
    {u"Ｂ４判　縦　　", LayoutSheetB4A3, ProfileId::SheetB4A3},
    {u"Ａ３判　縦　　", LayoutSheetB4A3, ProfileId::SheetB4A3},
    {u"短冊Ｂ５／５Ｐ", LayoutVozovevB5FiveSix, ProfileId::StripB5FiveSix},
    {u"短冊Ｂ５／６Ｐ", LayoutVozovevB5FiveSix, ProfileId::StripB5FiveSix},
    {u"短冊Ｂ５／３Ｐ", LayoutVozovevB5Three, ProfileId::StripB5Three},
    {u"短冊（特殊）　", LayoutVozovevSpecial, ProfileId::StripSpecial},
};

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

LayoutEntry findLayoutEntry(const QString &kindName)
{
    const std::u16string_view wanted(reinterpret_cast<const char16_t *>(kindName.utf16()),
                                      static_cast<std::size_t>(kindName.size()));
    for (const KindLayoutEntry &kind : KindEntries) {
        if (kind.kindName == wanted)
            return kind.entry;
    }
    return nullptr;
}

LayoutOutcome composeInscription(LayoutContext &context)
{
    const LayoutEntry entry = findLayoutEntry(context.inputs.kindName);
    if (!entry)
        return {};
    try {
        entry(context);
    } catch (const std::exception &error) {
        return {false, QString::fromStdString(error.what())};
    }
    return {true, std::nullopt};
}
