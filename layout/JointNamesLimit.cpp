/*
 * Decides the three-name limit from the registered width first, and only then from the profile of
 * the paper kind registered for the joint-names style.
 */
#include "layout/JointNamesLimit.h"

#include "layout/LayoutEntries.h"
#include "layout/LayoutProfiles.h"

using core::findPaperKind;
using core::NameStyle;
using core::PaperKindCatalogue;
using core::PaperKindLastIndex;
using core::RegisteredSize;

namespace layout {

namespace {

// Sizes narrower than this get three joint names at most.
constexpr int16_t NarrowWidthMm = 100;

} // namespace

bool limitsJointNamesToThree(const PaperKindCatalogue &catalogue, const RegisteredSize &size)
{
    const QString &kindName = size.style(NameStyle::JointNames).kindName;
    if (size.widthMm < NarrowWidthMm)
        return true;
    const int row = findPaperKind(catalogue, kindName, 0, PaperKindLastIndex);
    // A kind whose row comes back beyond PaperKindLastIndex leaves the limit off.
    if (row > PaperKindLastIndex)
        return false;
    return layoutProfile(kindLayoutEntries()[row].profile).joint.jointNamesHeldToThree;
}

} // namespace layout
