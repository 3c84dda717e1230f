#include "layout/JointNamesLimit.h"

#include "layout/LayoutEntries.h"
#include "layout/LayoutProfiles.h"

namespace {

// Sizes narrower than this get three joint names at most.
constexpr int16_t NarrowWidthMm = 100;

} // namespace

bool LimitsJointNamesToThree(const PaperKindCatalogue &catalogue, const RegisteredSize &size)
{
    const QString &kindName = size.style(NameStyle::JointNames).KindName;
    const int row = FindPaperKind(catalogue, kindName, 0, PaperKindLastIndex);
    // A kind that is not in the catalogue has no default width to stand in
    // for 0.
    if (row > PaperKindLastIndex)
        return size.WidthMm < NarrowWidthMm;

    const KindLayoutEntry &entry = kindLayoutEntries()[row];
    if (layoutProfile(entry.profile).joint.JointNamesHeldToThree)
        return true;
    const int16_t widthMm = size.WidthMm == 0 ? catalogue.row(row).DefaultWidthMm : size.WidthMm;
    return widthMm < NarrowWidthMm;
}
