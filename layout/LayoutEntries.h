#pragma once

#include "layout/LayoutContext.h"
#include "layout/LayoutProfiles.h"

#include <QString>

#include <optional>
#include <span>

namespace layout {

// The layout entry of each paper kind: the engine run with the kind's
// profile.
void layoutNoshiEnvelope(LayoutContext &context);
void layoutVozovevLarge(LayoutContext &context);
void layoutVozovevSmall(LayoutContext &context);
void layoutVozovevMini(LayoutContext &context);
void layoutVozovevExtraLarge(LayoutContext &context);
void layoutVozovevB5FiveSix(LayoutContext &context);
void layoutVozovevB5Three(LayoutContext &context);
void layoutVozovevSpecial(LayoutContext &context);
void layoutSheetB6(LayoutContext &context);
void layoutSheetA6(LayoutContext &context);
void layoutSheetA5(LayoutContext &context);
void layoutSheetB5(LayoutContext &context);
void layoutSheetA4(LayoutContext &context);
void layoutSheetB4A3(LayoutContext &context);

using LayoutEntry = void (*)(LayoutContext &);

// The entry of one paper kind, by its catalogue row: the catalogue holds
// the kind's padded name.
struct KindLayoutEntry
{
    int row;
    LayoutEntry entry;
    ProfileId profile;
};

// Every built-in paper kind with its entry, in catalogue order.
std::span<const KindLayoutEntry> kindLayoutEntries();

// The entry of the kind whose catalogue name (seven characters, padded with
// U+3000) equals `kindName` exactly; none for any other text, and none while
// the catalogue is empty.
const KindLayoutEntry *findKindLayoutEntry(const core::PaperKindCatalogue &catalogue,
                                           const QString &kindName);
LayoutEntry findLayoutEntry(const core::PaperKindCatalogue &catalogue, const QString &kindName);

// How a composition ended.
struct LayoutOutcome
{
    bool composed = false;          // an entry ran to its end
    std::optional<QString> failure; // what stopped it, when it failed
};

// Runs the entry of the job's kind (inputs.paper.kindName, looked up in the
// context's catalogue). A kind with no entry
// leaves both halves empty and is not composed; a failure inside the engine
// ends the run and is reported, with what was written left in the halves.
LayoutOutcome composeInscription(LayoutContext &context);

} // namespace layout
