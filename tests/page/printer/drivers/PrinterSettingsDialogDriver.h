/*
 * Gives tests a handle on the printer settings dialog's controls by their object names rather than
 * by layout or position. Each accessor looks its control up anew through findControl on every
 * call, so the driver keeps only the dialog pointer and no control pointers that a rebuilt or
 * reloaded control could leave behind. The driver never deletes the dialog, so the dialog must
 * stay alive for as long as the driver is used.
 */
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
class PrinterSettingsDialogDriver
{
public:
    // Stores the pointer and looks nothing up yet, so a missing control shows only when its
    // accessor is first called.
    explicit PrinterSettingsDialogDriver(QDialog *dialog)
        : m_window(dialog)
    {
    }

    QDialog *window() const { return m_window; }

    // The printer.
    QGroupBox *printerFrame() const { return find<QGroupBox>("Frame1"); }
    QComboBox *printerBox() const { return find<QComboBox>("Combo3"); } // the installed printers
    // The stopped-scheduler tests click this and then read propertiesNote and the messages asked
    // to see why the driver's settings did not show.
    QPushButton *propertiesButton() const { return find<QPushButton>("Command3"); } // the driver's settings
    QLabel *propertiesNote() const { return find<QLabel>("Label4"); }
    QLabel *maxCopiesLabel() const { return find<QLabel>("Label6"); }
    QComboBox *paperCodeBox() const { return find<QComboBox>("Combo1"); }

    // The printer's paper.
    QGroupBox *paperFrame() const { return find<QGroupBox>("Frame2"); }
    QComboBox *paperBox() const { return find<QComboBox>("Combo2"); } // the driver's papers
    QLabel *paperCaption() const { return find<QLabel>("Label2"); }
    QLabel *paperSourceCaption() const { return find<QLabel>("Label3"); }
    QLabel *paperSourceLabel() const { return find<QLabel>("Label7"); }
    QLabel *orientationLabel() const { return find<QLabel>("Label8"); }

    // The position correction.
    QGroupBox *offsetFrame() const { return find<QGroupBox>("Frame3"); }
    QLabel *paperPrintersOnlyNote() const { return find<QLabel>("PaperPrintersOnlyNote"); }
    QLineEdit *acrossOffsetBox() const { return find<QLineEdit>("Text1"); }
    platform::UpDown *acrossOffsetSpinner() const { return find<platform::UpDown>("UpDown1"); }
    QLineEdit *downOffsetBox() const { return find<QLineEdit>("Text3"); }
    platform::UpDown *downOffsetSpinner() const { return find<platform::UpDown>("UpDown2"); }

    // The strip's place and the paper notice.
    QRadioButton *trayCentreOption() const { return find<QRadioButton>("Option4"); }
    QRadioButton *guideRightOption() const { return find<QRadioButton>("Option5"); }
    QRadioButton *guideLeftOption() const { return find<QRadioButton>("Option6"); }
    QCheckBox *tellPaperSizeBox() const { return find<QCheckBox>("Check3"); }
    QCheckBox *leaveDriverPaperBox() const { return find<QCheckBox>("Check1"); }

    QPushButton *okButton() const { return find<QPushButton>("Command1"); }
    QPushButton *cancelButton() const { return find<QPushButton>("Command5"); }

private:
    // Dereferences m_window on every call, so a null dialog must never reach any accessor; the
    // pointer returned is the address of the reference findControl gives back.
    template <class Control>
    Control *find(const char *name) const
    {
        return &findControl<Control>(*m_window, name);
    }

    QDialog *m_window;
};

} // namespace testsupport
