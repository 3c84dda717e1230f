// What the input forms, the inscription reference and the menu commands ask
// of the main window's entries, banner and calendar.

#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindow.h"
#include "main_window/PictureBox.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace mainwindow {

namespace {

// Focus moves only when the window is visible and not minimised and the control is enabled. The
// window is activated first so that setFocus reaches the control.
void focusIfItCanTakeIt(QWidget &window, QWidget *control)
{
    if (!window.isVisible() || window.isMinimized() || !control->isEnabled())
        return;
    window.activateWindow();
    control->setFocus();
}

} // namespace

void MainWindow::setHeadingOptions(bool twoLineHeading, bool title)
{
    // A two-line heading disables the inscription box and its label and clears its text. The note
    // is shown when either extension is on.
    m_inscriptionBox->setEnabled(!twoLineHeading);
    m_inscriptionLabel->setEnabled(!twoLineHeading);
    m_headingExtrasNote->setVisible(twoLineHeading || title);
    if (twoLineHeading)
        m_inscriptionBox->setEditText(QString());
}

void MainWindow::setJointNameCount(int count)
{
    m_jointNameCount = count;
}

void MainWindow::setInscriptionText(const QString &inscription)
{
    m_inscriptionBox->setEditText(inscription);
}

void MainWindow::focusNameBox()
{
    focusIfItCanTakeIt(*this, m_nameBox);
}

void MainWindow::focusInscriptionBox()
{
    focusIfItCanTakeIt(*this, m_inscriptionBox);
}

bool MainWindow::oneNameChosen() const
{
    // The test compares the box's visible text with the first name-style text.
    return m_nameStyleBox->currentText() == NameStyleTexts[0];
}

bool MainWindow::showPreviewPicture(const QString &path)
{
    // The previous drawing is cleared even if the load then fails; the result reports the load.
    m_banner->clearDrawing();
    return m_banner->loadPicture(path);
}

void MainWindow::showCalendar(bool shown)
{
    // Hiding a calendar that was never made does nothing, so the calendar is created only when it
    // is first shown. Each showing resets it to today and raises it above the banner.
    if (!shown && !m_calendar)
        return;
    QCalendarWidget *shownCalendar = calendar();
    shownCalendar->setSelectedDate(QDate::currentDate());
    shownCalendar->showSelectedDate();
    shownCalendar->setVisible(shown);
    shownCalendar->raise();
}

} // namespace mainwindow
