#pragma once

#include <QPushButton>
#include <QString>
#include <Qt>

namespace mainwindow {

// A dialog of fixed size with a title and a close box, no maximise or
// minimise box and no place in the task bar.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                                    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                    | Qt::WindowCloseButtonHint;

// A dialog's button with its design name; the default one is pressed by
// Enter, the others only by a click or their access key.
inline QPushButton *dialogButton(QWidget *dialog, const char *name, const QString &text, bool isDefault)
{
    auto *button = new QPushButton(text, dialog);
    button->setObjectName(QLatin1String(name));
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    return button;
}

} // namespace mainwindow
