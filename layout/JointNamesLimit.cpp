#include "layout/JointNamesLimit.h"

#include "layout/LayoutEntries.h"
#include "layout/LayoutProfiles.h"

using core::FindPaperKind;
using core::NameStyle;
using core::PaperKindCatalogue;
using core::PaperKindLastIndex;
using core::RegisteredSize;

namespace layout {

namespace {

// Sizes narrower than this get three joint names at most.
constexpr int16_t NarrowWidthMm = 100;

} // namespace

bool LimitsJointNamesToThree(const PaperKindCatalogue &catalogue, const RegisteredSize &size)
{
    const QString &kindName = size.style(NameStyle::JointNames).KindName;
    if (size.WidthMm < NarrowWidthMm)
        return true;
    const int row = FindPaperKind(catalogue, kindName, 0, PaperKindLastIndex);
    if (row > PaperKindLastIndex)
        return false;
    return layoutProfile(kindLayoutEntries()[row].profile).joint.JointNamesHeldToThree;
}

} // namespace layout
