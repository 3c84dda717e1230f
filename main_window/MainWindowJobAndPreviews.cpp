// What a job and the previews ask of the main window: its entries read as
// one value, its progress shown, the entries completed and written back,
// the preview boxes and the banner's surface. The dispatcher and the
// previews go through these rather than through the controls.

#include "job/JobRequest.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindow.h"

#include "main_window/PictureBox.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <initializer_list>
#include <optional>

using platform::RichEdit;
using layout::LayoutControl;
using layout::LayoutInputs;
using layout::SizeClass;

namespace mainwindow {

namespace {

// The class of the chosen option of a group in the order "標準", "大きめ",
// "小さめ", "特大"; none when no option is chosen.
std::optional<SizeClass> chosenClass(std::initializer_list<const QRadioButton *> group)
{
    int sizeClass = static_cast<int>(SizeClass::Standard);
    for (const QRadioButton *option : group) {
        if (option->isChecked())
            return static_cast<SizeClass>(sizeClass);
        ++sizeClass;
    }
    return std::nullopt;
}

} // namespace

LayoutInputs MainWindow::jobEntries() const
{
    LayoutInputs inputs;
    inputs.inscription = m_inscriptionBox->currentText();
    inputs.nameStyle = m_nameStyleBox->currentText();
    inputs.fontName = m_fontBox->currentText();
    inputs.name = m_nameBox->text();
    inputs.jointNameCount = m_jointNameCount;
    inputs.headingSizeClass = chosenClass({m_headingStandardOption, m_headingLargerOption,
                                           m_headingSmallerOption, m_headingLargestOption})
                                  .value_or(SizeClass::Standard);
    inputs.nameSizeClass
        = chosenClass({m_nameStandardOption, m_nameLargerOption, m_nameSmallerOption, m_nameLargestOption});
    inputs.headingBold = m_headingBoldBox->isChecked();
    inputs.nameBold = m_nameBoldBox->isChecked();
    return inputs;
}

// The placement options are tested left guide, right guide, tray centre,
// as the printer reads them.
page::PrintOptions MainWindow::printOptions() const
{
    page::PrintOptions options;
    options.leaveDriverPaper = m_leaveDriverPaperBox->isChecked();
    options.tellPaperSize = m_tellPaperSizeBox->isChecked();
    if (m_guideLeftOption->isChecked())
        options.placement = core::StripPlacement::GuideLeft;
    else if (m_guideRightOption->isChecked())
        options.placement = core::StripPlacement::GuideRight;
    else if (m_trayCentreOption->isChecked())
        options.placement = core::StripPlacement::TrayCentre;
    else
        options.placement = core::StripPlacement::None;
    return options;
}

QString MainWindow::sizeName() const
{
    return m_sizeBox->currentText();
}

int MainWindow::nameStyleRow() const
{
    return m_nameStyleBox->currentIndex();
}

bool MainWindow::greyInkChosen() const
{
    return m_greyInkBox->isChecked();
}

QString MainWindow::copiesText() const
{
    return m_copiesBox->text();
}

void MainWindow::setCopiesText(const QString &text)
{
    m_copiesBox->setText(text);
}

void MainWindow::takeJobSelection(int16_t sizeIndex, int16_t nameStyle)
{
    m_selection.sizeIndex = sizeIndex;
    m_selection.nameStyle = nameStyle;
}

void MainWindow::completeJobEntries()
{
    const int style = job::completedNameStyleRow(m_nameStyleBox->currentIndex());
    if (style != m_nameStyleBox->currentIndex()) {
        m_nameStyleBox->setCurrentIndex(style);
        nameStyleClicked();
    }
    const QString inscription = m_inscriptionBox->currentText();
    if (const QString completed = core::CommonTexts::completedInscription(inscription); completed != inscription)
        m_inscriptionBox->setEditText(completed);
    // An unchanged name fires no change of its box, so the preview is asked
    // for directly.
    refreshNamePreview();
}

void MainWindow::refreshNamePreview()
{
    namePreview();
}

void MainWindow::showProgress(int maximum)
{
    m_progressBar->setRange(1, maximum);
    m_progressBar->setValue(1);
    m_progressBar->show();
}

void MainWindow::setProgress(int value)
{
    m_progressBar->setValue(value);
}

void MainWindow::hideProgress()
{
    m_progressBar->hide();
}

bool MainWindow::applyEntryWriteBack(LayoutControl control, const QString &text)
{
    switch (control) {
    case LayoutControl::InscriptionBox:
        m_inscriptionBox->setEditText(text);
        return true;
    case LayoutControl::NameBox:
        m_nameBox->setText(text);
        return true;
    default:
        return false;
    }
}

RichEdit &MainWindow::headingPreviewText()
{
    return *m_headingPreviewBox->model();
}

RichEdit &MainWindow::namePreviewText()
{
    return *m_namePreviewBox->model();
}

void MainWindow::showHeadingPreview()
{
    m_headingPreviewBox->show();
}

void MainWindow::showNamePreview()
{
    m_namePreviewBox->show();
}

void MainWindow::repaintNamePreview()
{
    m_namePreviewBox->update();
}

double MainWindow::namePreviewWidthMm() const
{
    return m_namePreviewBox->widthMm();
}

// The banner's text would go on at the surface's own text position, below
// the lines it took.
void MainWindow::blankBannerSurface()
{
    constexpr int BannerLines = 28;
    m_banner->clearDrawing();
    for (int i = 0; i < BannerLines; ++i)
        m_banner->printLine(QString());
    m_banner->setTextColor(Qt::white);
}

void MainWindow::hideCalendar()
{
    if (m_calendar)
        m_calendar->hide();
}

} // namespace mainwindow
