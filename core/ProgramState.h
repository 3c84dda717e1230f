#pragma once

#include "platform/base/OsInfo.h"

#include <QString>

// The shared tables and job state of one run of the program. One object,
// owned by the application and handed to the windows through their
// constructors.
class ProgramState
{
public:
    static inline const QString ApplicationTitle = QStringLiteral("Hoshifude Brushworks");

    OsInfo os = OsInfo::nt();
};
