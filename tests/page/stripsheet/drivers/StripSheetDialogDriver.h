/*
 * Gives a test named access to a StripSheetDialog's controls by their object names. Most accessors
 * go through findControl, which returns a reference whose address is handed back. The
 * correction-box accessors use findChild instead, which returns null when the sheet has no such
 * control. The driver keeps the dialog pointer without deleting it, so the dialog must outlive it.
 */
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
class StripSheetDialogDriver
{
public:
    explicit StripSheetDialogDriver(page::StripSheetDialog *dialog)
        : m_window(dialog)
    {
    }

    page::StripSheetDialog *window() const { return m_window; }

    // Object names are the dialog's design names, so renaming a control in the dialog breaks these
    // lookups.
    QPushButton *printButton() const { return find<QPushButton>("Command1"); } // 印刷(&P)
    QPushButton *printerSetupButton() const { return find<QPushButton>("Command3"); }
    QPushButton *cancelButton() const { return find<QPushButton>("Command2"); } // ｷｬﾝｾﾙ

    // The range: every strip, or the strips from the first box to the last.
    QRadioButton *allStripsOption() const { return find<QRadioButton>("Option1"); }
    QRadioButton *someStripsOption() const { return find<QRadioButton>("Option2"); }
    QLineEdit *firstStripBox() const { return find<QLineEdit>("Text1"); }
    platform::UpDown *firstStripSpinner() const { return find<platform::UpDown>("UpDown1"); }
    QLabel *firstStripLabel() const { return find<QLabel>("Label1"); }
    QLabel *rangeDashLabel() const { return find<QLabel>("Label3"); }
    QLineEdit *lastStripBox() const { return find<QLineEdit>("Text3"); }
    platform::UpDown *lastStripSpinner() const { return find<platform::UpDown>("UpDown3"); }
    QLabel *lastStripLabel() const { return find<QLabel>("Label2"); }

    QLineEdit *copiesBox() const { return find<QLineEdit>("Text2"); }
    platform::UpDown *copiesSpinner() const { return find<platform::UpDown>("UpDown2"); }
    QProgressBar *progressBar() const { return find<QProgressBar>("ProgressBar1"); }

    // The three-strip sheet's own correction; null on the other sheets.
    QGroupBox *correctionFrame() const { return m_window->findChild<QGroupBox *>(QStringLiteral("Frame3")); }
    // Queried directly rather than through find, so a null result can be tested on sheets without
    // correction boxes.
    QLineEdit *acrossCorrectionBox() const { return m_window->findChild<QLineEdit *>(QStringLiteral("Text4")); }
    QLineEdit *downCorrectionBox() const { return m_window->findChild<QLineEdit *>(QStringLiteral("Text5")); }

private:
    template <class Control>
    Control *find(const char *name) const
    {
        // findControl hands back a reference, and its address is returned.
        return &findControl<Control>(*m_window, name);
    }

    page::StripSheetDialog *m_window;
};

} // namespace testsupport
