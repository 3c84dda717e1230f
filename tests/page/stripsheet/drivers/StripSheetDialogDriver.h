#pragma once

#include "page/stripsheet/StripSheetDialog.h"
#include "platform/ui/UpDown.h"
#include "tests/support/ControlLookup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace testsupport {

// A strip-sheet dialog's controls, found by their design names as a user's
// tools find them.
struct StripSheetDialogDriver
{
    explicit StripSheetDialogDriver(page::StripSheetDialog *dialog)
        : window(dialog)
    {
    }

    template <class Control>
    Control *find(const char *name) const
    {
        return &testsupport::findControl<Control>(*window, name);
    }

    page::StripSheetDialog *window;
    QPushButton *Command1 = find<QPushButton>("Command1"); // 印刷(&P)
    QPushButton *Command3 = find<QPushButton>("Command3"); // the printer dialog
    QPushButton *Command2 = find<QPushButton>("Command2"); // ｷｬﾝｾﾙ
    QRadioButton *Option1 = find<QRadioButton>("Option1"); // every strip
    QRadioButton *Option2 = find<QRadioButton>("Option2"); // the strips from Text1 to Text3
    QLineEdit *Text1 = find<QLineEdit>("Text1");
    platform::UpDown *UpDown1 = find<platform::UpDown>("UpDown1");
    QLabel *Label1 = find<QLabel>("Label1");
    QLabel *Label3 = find<QLabel>("Label3");
    QLineEdit *Text3 = find<QLineEdit>("Text3");
    platform::UpDown *UpDown3 = find<platform::UpDown>("UpDown3");
    QLabel *Label2 = find<QLabel>("Label2");
    QLineEdit *Text2 = find<QLineEdit>("Text2"); // copies
    platform::UpDown *UpDown2 = find<platform::UpDown>("UpDown2");
    QProgressBar *ProgressBar1 = find<QProgressBar>("ProgressBar1");
    // The three-strip sheet's own correction; null on the other sheets.
    QGroupBox *Frame3 = window->findChild<QGroupBox *>(QStringLiteral("Frame3"));
    QLineEdit *Text4 = window->findChild<QLineEdit *>(QStringLiteral("Text4"));
    QLineEdit *Text5 = window->findChild<QLineEdit *>(QStringLiteral("Text5"));
};

} // namespace testsupport
