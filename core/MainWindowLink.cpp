#include "core/MainWindowLink.h"

namespace core {

QString sizeClassControlName(SizeClassControl control)
{
    switch (control) {
    case SizeClassControl::Option1:
        return QStringLiteral("Option1");
    case SizeClassControl::Option2:
        return QStringLiteral("Option2");
    case SizeClassControl::Option3:
        return QStringLiteral("Option3");
    case SizeClassControl::OptionNB:
        return QStringLiteral("OptionNB");
    case SizeClassControl::Option11:
        return QStringLiteral("Option11");
    case SizeClassControl::Option22:
        return QStringLiteral("Option22");
    case SizeClassControl::Option33:
        return QStringLiteral("Option33");
    case SizeClassControl::OptionOB:
        return QStringLiteral("OptionOB");
    case SizeClassControl::CheckOBold:
        return QStringLiteral("CheckOBold");
    case SizeClassControl::CheckNBold:
        return QStringLiteral("CheckNBold");
    }
    return {};
}

} // namespace core
