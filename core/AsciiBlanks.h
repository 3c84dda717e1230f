#pragma once

#include "core/CoreNamespace.h"

#include <QString>

namespace core {

// Name matching trims ASCII blanks (U+0020) only: the full-width space U+3000
// pads names and is part of them.
namespace asciiblanks {

QString trimmed(const QString &text);
QString trimmedRight(const QString &text);

} // namespace asciiblanks

} // namespace core
