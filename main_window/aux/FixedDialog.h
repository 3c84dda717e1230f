#pragma once

#include <Qt>

// A dialog of fixed size with a title and a close box, no maximise or
// minimise box and no place in the task bar.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                                    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                    | Qt::WindowCloseButtonHint;
