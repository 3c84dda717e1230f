// What a job and the previews ask of the main window: its entries read as
// one value, its progress shown, the entries completed and written back,
// the preview boxes and the banner's surface. The dispatcher and the
// previews go through these rather than through the controls.

#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindowNamespace.h"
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

namespace mainwindow {

namespace {

const QString ThreeFullWidthBlanks = QStringLiteral("　　　");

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
    inputs.inscription = Combo2->currentText();
    inputs.nameStyle = Combo3->currentText();
    inputs.fontName = Combo4->currentText();
    inputs.name = Text2->text();
    inputs.jointNameCount = Text3->text();
    inputs.headingSizeClass
        = chosenClass({Option11, Option22, Option33, OptionOB}).value_or(SizeClass::Standard);
    inputs.nameSizeClass = chosenClass({Option1, Option2, Option3, OptionNB});
    inputs.headingBold = CheckOBold->isChecked();
    inputs.nameBold = CheckNBold->isChecked();
    return inputs;
}

// The placement options are tested left guide, right guide, tray centre,
// as the printer reads them.
page::PrintOptions MainWindow::printOptions() const
{
    page::PrintOptions options;
    options.leaveDriverPaper = Check4->isChecked();
    options.tellPaperSize = Check3->isChecked();
    if (Option6->isChecked())
        options.placement = page::StripPlacement::GuideLeft;
    else if (Option5->isChecked())
        options.placement = page::StripPlacement::GuideRight;
    else if (Option4->isChecked())
        options.placement = page::StripPlacement::TrayCentre;
    else
        options.placement = page::StripPlacement::None;
    return options;
}

page::EditorPrintOptions MainWindow::editorPrintOptions() const
{
    page::EditorPrintOptions options{printOptions()};
    options.mainCopiesText = copiesText();
    return options;
}

QString MainWindow::sizeName() const
{
    return Combo1->currentText();
}

int MainWindow::nameStyleRow() const
{
    return Combo3->currentIndex();
}

bool MainWindow::greyInkChosen() const
{
    return Check1->isChecked();
}

QString MainWindow::copiesText() const
{
    return Text1->text();
}

void MainWindow::setCopiesText(const QString &text)
{
    Text1->setText(text);
}

void MainWindow::completeJobEntries()
{
    if (Combo3->currentIndex() < 0) {
        Combo3->setCurrentIndex(0);
        combo3Click();
    }
    if (Combo2->currentText().isEmpty())
        Combo2->setEditText(ThreeFullWidthBlanks);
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
    ProgressBar1->setRange(1, maximum);
    ProgressBar1->setValue(1);
    ProgressBar1->show();
}

void MainWindow::setProgress(int value)
{
    ProgressBar1->setValue(value);
}

void MainWindow::hideProgress()
{
    ProgressBar1->hide();
}

bool MainWindow::applyEntryWriteBack(LayoutControl control, const QString &text)
{
    switch (control) {
    case LayoutControl::InscriptionBox:
        Combo2->setEditText(text);
        return true;
    case LayoutControl::NameBox:
        Text2->setText(text);
        return true;
    default:
        return false;
    }
}

RichEdit &MainWindow::headingPreviewText()
{
    return *RichTextBox1->model();
}

RichEdit &MainWindow::namePreviewText()
{
    return *RichTextBox2->model();
}

void MainWindow::showHeadingPreview()
{
    RichTextBox1->show();
}

void MainWindow::showNamePreview()
{
    RichTextBox2->show();
}

void MainWindow::repaintNamePreview()
{
    RichTextBox2->update();
}

double MainWindow::namePreviewWidthMm() const
{
    return RichTextBox2->widthMm();
}

// The banner's text would go on at the surface's own text position, below
// the lines it took.
void MainWindow::blankBannerSurface()
{
    constexpr int BannerLines = 28;
    Picture1->clearDrawing();
    for (int i = 0; i < BannerLines; ++i)
        Picture1->printLine(QString());
    Picture1->setTextColor(Qt::white);
}

void MainWindow::hideCalendar()
{
    MonthView1->hide();
}

} // namespace mainwindow
