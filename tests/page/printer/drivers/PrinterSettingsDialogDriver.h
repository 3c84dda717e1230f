#pragma once

#include "platform/ui/UpDown.h"
#include "tests/support/ControlLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace testsupport {

// The printer settings dialog's controls, found by their design names as a
// user's tools find them.
struct PrinterSettingsDialogDriver
{
    explicit PrinterSettingsDialogDriver(QDialog *dialog)
        : window(dialog)
    {
    }

    template <class Control>
    Control *find(const char *name) const
    {
        return &testsupport::findControl<Control>(*window, name);
    }

    QDialog *window;
    QComboBox *Combo3 = find<QComboBox>("Combo3");         // the installed printers
    QPushButton *Command3 = find<QPushButton>("Command3"); // the driver's settings
    QLabel *Label4 = find<QLabel>("Label4");
    QLabel *Label6 = find<QLabel>("Label6");
    QComboBox *Combo1 = find<QComboBox>("Combo1"); // the paper codes
    QGroupBox *Frame1 = find<QGroupBox>("Frame1");
    QGroupBox *Frame2 = find<QGroupBox>("Frame2");
    QComboBox *Combo2 = find<QComboBox>("Combo2"); // the driver's papers
    QLabel *Label2 = find<QLabel>("Label2");
    QLabel *Label3 = find<QLabel>("Label3");
    QLabel *Label7 = find<QLabel>("Label7");
    QLabel *Label8 = find<QLabel>("Label8");
    QGroupBox *Frame3 = find<QGroupBox>("Frame3");
    QLabel *PaperPrintersOnlyNote = find<QLabel>("PaperPrintersOnlyNote");
    QLineEdit *Text1 = find<QLineEdit>("Text1");
    platform::UpDown *UpDown1 = find<platform::UpDown>("UpDown1");
    QLineEdit *Text3 = find<QLineEdit>("Text3");
    platform::UpDown *UpDown2 = find<platform::UpDown>("UpDown2");
    QRadioButton *Option4 = find<QRadioButton>("Option4");
    QRadioButton *Option5 = find<QRadioButton>("Option5");
    QRadioButton *Option6 = find<QRadioButton>("Option6");
    QCheckBox *Check3 = find<QCheckBox>("Check3");
    QCheckBox *Check1 = find<QCheckBox>("Check1");
    QPushButton *Command1 = find<QPushButton>("Command1"); // OK
    QPushButton *Command5 = find<QPushButton>("Command5"); // ｷｬﾝｾﾙ
};

} // namespace testsupport
