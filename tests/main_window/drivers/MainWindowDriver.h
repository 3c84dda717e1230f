/*
 * Gives tests the main window's controls as references, each looked up by design name through
 * control() under a window held by const reference. Nothing is cached, so every call searches
 * again and sees the window as it is at that moment. Accessors are grouped as the window shows
 * them: entries, side panel, buttons, surfaces and menu actions. print() and edit() act as a user
 * would by clicking. calendarShown() is the one query that allows for an absent control, since the
 * calendar first exists when it is first shown.
 */
#pragma once

#include "main_window/DropDownComboBox.h"
#include "main_window/PictureBox.h"
#include "platform/ui/UpDown.h"
#include "platform/vertical/VerticalRichTextBox.h"
#include "tests/support/ControlLookup.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

namespace testsupport {

// The main window's controls as a test reaches them: by their design names,
// as a user finds what the window shows, never through its members.
class MainWindowDriver
{
public:
    // The widget is held by reference and not owned, so it must outlive this driver and every copy
    // that controlsOf hands out.
    explicit MainWindowDriver(const QWidget &window)
        : m_window(window)
    {
    }

    // The entries.
    mainwindow::DropDownComboBox &sizeBox() const { return control<mainwindow::DropDownComboBox>("Combo1"); }
    mainwindow::DropDownComboBox &inscriptionBox() const
    {
        return control<mainwindow::DropDownComboBox>("Combo2");
    }
    mainwindow::DropDownComboBox &nameStyleBox() const
    {
        return control<mainwindow::DropDownComboBox>("Combo3");
    }
    QLineEdit &nameBox() const { return control<QLineEdit>("Text2"); }
    QToolButton &enlargedNameButton() const { return control<QToolButton>("Picture3"); }
    mainwindow::DropDownComboBox &fontBox() const { return control<mainwindow::DropDownComboBox>("Combo4"); }
    QCheckBox &greyInkBox() const { return control<QCheckBox>("Check1"); }
    mainwindow::DropDownComboBox &printerBox() const
    {
        return control<mainwindow::DropDownComboBox>("Combo5");
    }
    QLineEdit &copiesBox() const { return control<QLineEdit>("Text1"); }
    platform::UpDown &copiesSpinner() const { return control<platform::UpDown>("UpDown2"); }
    QLabel &inscriptionLabel() const { return control<QLabel>("Label2"); }
    QLabel &nameLabel() const { return control<QLabel>("Label4"); }
    QLabel &headingExtrasNote() const { return control<QLabel>("Label7"); }

    // The side panel: size classes, bold, the strip's place, the printer.
    QWidget &sidePanel() const { return control<QWidget>("Picture2"); }
    QScrollBar &sidePanelScrollBar() const { return control<QScrollBar>("FlatScrollBar1"); }
    QWidget &sidePanelFrames() const { return control<QWidget>("Frame8"); }
    QRadioButton &headingStandardOption() const { return control<QRadioButton>("Option11"); }
    QRadioButton &headingLargerOption() const { return control<QRadioButton>("Option22"); }
    QRadioButton &headingSmallerOption() const { return control<QRadioButton>("Option33"); }
    // Option11, Option22, Option33 and OptionOB are the heading's size classes, and Option1,
    // Option2, Option3 and OptionNB are the same classes for the name; each group has its own bold
    // box.
    QRadioButton &headingLargestOption() const { return control<QRadioButton>("OptionOB"); }
    QCheckBox &headingBoldBox() const { return control<QCheckBox>("CheckOBold"); }
    QRadioButton &nameStandardOption() const { return control<QRadioButton>("Option1"); }
    QRadioButton &nameLargerOption() const { return control<QRadioButton>("Option2"); }
    QRadioButton &nameSmallerOption() const { return control<QRadioButton>("Option3"); }
    QRadioButton &nameLargestOption() const { return control<QRadioButton>("OptionNB"); }
    QCheckBox &nameBoldBox() const { return control<QCheckBox>("CheckNBold"); }
    // Options 4 to 6 set the strip's place in the printer: tray centre, or against the right or
    // left guide.
    QRadioButton &trayCentreOption() const { return control<QRadioButton>("Option4"); }
    QRadioButton &guideRightOption() const { return control<QRadioButton>("Option5"); }
    QRadioButton &guideLeftOption() const { return control<QRadioButton>("Option6"); }
    QCheckBox &tellPaperSizeBox() const { return control<QCheckBox>("Check3"); }
    QCheckBox &leaveDriverPaperBox() const { return control<QCheckBox>("Check4"); }

    // The buttons: "印　　刷(&P)", "編　　集(&W)", cancel, the two option
    // forms and the hidden name preview.
    QPushButton &printButton() const { return control<QPushButton>("Command7"); }
    QPushButton &editButton() const { return control<QPushButton>("Command1"); }
    QPushButton &cancelButton() const { return control<QPushButton>("Command3"); }
    QPushButton &headingOptionsButton() const { return control<QPushButton>("Command5"); }
    QPushButton &nameOptionsButton() const { return control<QPushButton>("Command6"); }
    QPushButton &namePreviewButton() const { return control<QPushButton>("Command9"); }
    // QAbstractButton::click() does nothing on a disabled button, so these calls act only when a
    // user's press would.
    void print() const { printButton().click(); }
    void edit() const { editButton().click(); }

    // The surfaces.
    QProgressBar &progressBar() const { return control<QProgressBar>("ProgressBar1"); }
    mainwindow::PictureBox &banner() const { return control<mainwindow::PictureBox>("Picture1"); }
    platform::VerticalRichTextBox &headingPreviewBox() const
    {
        return control<platform::VerticalRichTextBox>("RichTextBox1");
    }
    platform::VerticalRichTextBox &namePreviewBox() const
    {
        return control<platform::VerticalRichTextBox>("RichTextBox2");
    }
    // The calendar exists from its first showing on.
    QCalendarWidget &calendar() const { return control<QCalendarWidget>("MonthView1"); }
    // Uses findChild rather than control(), and a null result reads as not shown. isHidden
    // reflects the calendar's own hidden state, so the answer does not depend on whether the main
    // window is itself on screen.
    bool calendarShown() const
    {
        const auto *shown = m_window.findChild<QCalendarWidget *>(QStringLiteral("MonthView1"));
        return shown && !shown->isHidden();
    }
    QListWidget &summaryList() const { return control<QListWidget>("List1"); }
    QStatusBar &statusBar() const { return control<QStatusBar>("sbStatusBar"); }

    // The menu items the entries work with.
    QAction &printItem() const { return control<QAction>("mnuFilePrint"); }
    QAction &editPrintItem() const { return control<QAction>("mnuEditNew"); }
    QAction &greyInkItem() const { return control<QAction>("mnuFilePrintColor"); }
    QAction &exitItem() const { return control<QAction>("mnuFileExit"); }
    QAction &calendarItem() const { return control<QAction>("mnuMonthVew"); }

private:
    // Every accessor funnels through here, so a change to how controls are found is made in one
    // place.
    template <class Control>
    Control &control(const char *designName) const
    {
        return testsupport::findControl<Control>(m_window, designName);
    }

    const QWidget &m_window;
};

// The driver of a main window held by pointer or by reference.
inline MainWindowDriver controlsOf(const QWidget *window)
{
    // Dereferences the pointer, so window must not be null. The driver then refers to the same
    // widget as the reference overload would.
    return MainWindowDriver(*window);
}
inline MainWindowDriver controlsOf(const QWidget &window)
{
    return MainWindowDriver(window);
}

} // namespace testsupport
