#include "core/MainWindowSettings.h"

#include "core/TableIndex.h"

namespace core {

void MainWindowSettings::setPlacementOption(int index, bool selected)
{
    TableIndex::check(index, 4, 6);
    bool *const options[] = {&option4, &option5, &option6};
    if (selected) {
        for (bool *option : options)
            *option = false;
    }
    *options[index - 4] = selected;
}

void MainWindowSettings::setCheck3(bool checked)
{
    check3 = checked;
    if (checked)
        check4 = false;
}

void MainWindowSettings::setCheck4(bool checked)
{
    check4 = checked;
    if (checked)
        check3 = false;
}

} // namespace core
