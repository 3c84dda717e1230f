#pragma once

#include <QString>

namespace core {

// Name matching trims ASCII blanks (U+0020) only: the full-width space U+3000
// pads names and is part of them.
class AsciiBlanks
{
public:
    static QString trimmed(const QString &text);
    static QString trimmedRight(const QString &text);

    AsciiBlanks() = delete;
};

} // namespace core
