#pragma once

#include "core/CoreNamespace.h"

#include <QString>

#include <ostream>

using namespace core;

// Readable texts in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
