/*
 * Gives each size-class option and bold box the object name that the main window's and the
 * settings dialog's copies of that control share, one name for each SizeClassControl value.
 */
#include "core/MainWindowLink.h"

namespace core {

QString sizeClassControlName(SizeClassControl control)
{
    switch (control) {
    case SizeClassControl::NameStandard:
        return QStringLiteral("Option1");
    case SizeClassControl::NameLarger:
        return QStringLiteral("Option2");
    case SizeClassControl::NameSmaller:
        return QStringLiteral("Option3");
    case SizeClassControl::NameExtraLarge:
        return QStringLiteral("OptionNB");
    case SizeClassControl::HeadingStandard:
        return QStringLiteral("Option11");
    case SizeClassControl::HeadingLarger:
        return QStringLiteral("Option22");
    case SizeClassControl::HeadingSmaller:
        return QStringLiteral("Option33");
    case SizeClassControl::HeadingExtraLarge:
        return QStringLiteral("OptionOB");
    case SizeClassControl::HeadingBold:
        return QStringLiteral("CheckOBold");
    case SizeClassControl::NameBold:
        return QStringLiteral("CheckNBold");
    }
    // Reached only for a value outside the enumeration, which then gets the empty name.
    return {};
}

} // namespace core
