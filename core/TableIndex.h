#pragma once

#include "platform/base/VbNumbers.h"

namespace core {

// Every table of the program has a fixed capacity. An index outside it is a
// failure of the step that uses it, raised like the program's other run-time
// errors, never a read or write past the table.
class TableIndex
{
public:
    [[noreturn]] static void outOfRange() { throw platform::VbNumbers::VbError("Subscript out of range"); }

    static void check(int index, int lowest, int highest)
    {
        if (index < lowest || index > highest)
            outOfRange();
    }

    TableIndex() = delete;
};

} // namespace core
