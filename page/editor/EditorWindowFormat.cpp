// The editor window's formatting and edit commands and the tool-bar fields
// that follow the text the user clicks.
#include "page/editor/EditorWindow.h"

#include "core/ColorValue.h"
#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "page/editor/EditorFontNames.h"
#include "page/editor/EditorFormatting.h"
#include "page/editor/PageSurface.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

using platform::MsgIcon;
using platform::RichEdit;
using platform::VbNumbers;
using platform::VerticalRichTextBox;
namespace printing = platform::printing;
using core::ColorValue;
using core::CommonTexts;

namespace page {

using page::PageHalf;

namespace {

const QString &CheckTitle = CommonTexts::InputCheckTitle;
const QString NothingSelected = QStringLiteral("変更する文字が選択されていません。");
constexpr QRgb ColorDialogStart = qRgb(0, 0, 255);
constexpr double LargestSize = 500;
// A size below this cannot be read in the box; its text is hidden.
constexpr double SmallestReadableSize = 3;

QString numberText(double value)
{
    return QString::number(value);
}

} // namespace

// ---- styles

void EditorWindow::boldCommand()
{
    page::EditorFormatting::setStyle(m_page, page::EditorFormatting::Style::Bold, true);
}

void EditorWindow::italicCommand()
{
    page::EditorFormatting::setStyle(m_page, page::EditorFormatting::Style::Italic, true);
    focusHalf(PageHalf::Heading);
}

void EditorWindow::underlineCommand()
{
    page::EditorFormatting::setStyle(m_page, page::EditorFormatting::Style::Underline, true);
    focusHalf(PageHalf::Heading);
}

void EditorWindow::strikeThruCommand()
{
    page::EditorFormatting::setStyle(m_page, page::EditorFormatting::Style::StrikeThru, true);
    focusHalf(PageHalf::Heading);
}

void EditorWindow::standardCommand()
{
    page::EditorFormatting::setStandard(m_page);
    focusHalf(PageHalf::Heading);
}

// ---- font, colour, grey ink, size

bool EditorWindow::selectionChecked()
{
    if (page::EditorFormatting::anySelection(m_page))
        return true;
    m_services.messages.tell(MsgIcon::Exclamation, CheckTitle, NothingSelected, this);
    return false;
}

// Only the face and the colour of the dialog are taken; it opens with the
// values of its last use.
void EditorWindow::fontDialogCommand()
{
    if (!selectionChecked())
        return;
    const std::optional<page::FontDialogValues> chosen
        = m_services.dialogs.chooseFont(m_fontDialog, page::fontBoxList(printerFonts()), this);
    if (chosen) {
        m_fontDialog = *chosen;
        page::EditorFormatting::setFontName(m_page, chosen->fontName);
        page::EditorFormatting::setColor(m_page, chosen->color);
    }
    focusHalf(PageHalf::Heading);
}

void EditorWindow::colorDialogCommand()
{
    if (!selectionChecked())
        return;
    // The dialogs share one colour: this one always starts at blue.
    m_fontDialog.color = ColorDialogStart;
    if (const std::optional<QRgb> chosen = m_services.dialogs.chooseColor(ColorDialogStart, this)) {
        m_fontDialog.color = *chosen;
        page::EditorFormatting::setColor(m_page, *chosen);
    }
    focusHalf(PageHalf::Heading);
}

void EditorWindow::grayInkCommand()
{
    if (!selectionChecked())
        return;
    const std::optional<PageHalf> last
        = page::EditorFormatting::setColorOfSelections(m_page, ColorValue::toQRgb(m_state.grayInkColor));
    if (last)
        focusHalf(*last);
}

// Shows the size of the selection, highlighted, for the user to change.
// Showing it changes no text: the size typed next goes to the selections.
void EditorWindow::sizeCommand()
{
    if (!selectionChecked())
        return;
    for (PageHalf half : {PageHalf::Heading, PageHalf::Name}) {
        const RichEdit &box = m_page.half(half).edit();
        if (box.selLength() == 0)
            continue;
        setSizeBoxColors(QPalette::HighlightedText, QPalette::Highlight);
        if (const std::optional<double> size = box.selFontSize()) {
            m_showingSize = true;
            m_sizeBox->setText(numberText(*size));
            m_showingSize = false;
        }
        m_sizeBox->setFocus();
    }
}

// ---- the tool-bar fields

void EditorWindow::sizeBoxChanged(const QString &text)
{
    if (m_showingSize) {
        syncSizeSpinner(text);
        return;
    }
    if (text.isEmpty() || !VbNumbers::isNumeric(text) || VbNumbers::val(text) > LargestSize) {
        beep();
        return;
    }
    page::EditorFormatting::setSizeOfSelections(m_page, VbNumbers::val(text));
    setSizeBoxColors(QPalette::Text, QPalette::Base);
    syncSizeSpinner(text);
}

// The spinner follows the box without writing back into it.
void EditorWindow::syncSizeSpinner(const QString &text)
{
    if (!VbNumbers::isNumeric(text))
        return;
    try {
        const QSignalBlocker quiet(m_sizeSpinner);
        m_sizeSpinner->setValue(VbNumbers::cint(VbNumbers::val(text)));
    } catch (const VbNumbers::VbError &) {
    }
}

void EditorWindow::setSizeBoxColors(QPalette::ColorRole text, QPalette::ColorRole background)
{
    const QPalette standard = QApplication::palette(m_sizeBox);
    QPalette colors = m_sizeBox->palette();
    colors.setColor(QPalette::Text, standard.color(text));
    colors.setColor(QPalette::Base, standard.color(background));
    m_sizeBox->setPalette(colors);
}

void EditorWindow::hideTinySize()
{
    const QString text = m_sizeBox->text();
    const bool hidden = !VbNumbers::isNumeric(text) || VbNumbers::val(text) < SmallestReadableSize;
    const QPalette standard = QApplication::palette(m_sizeBox);
    QPalette colors = m_sizeBox->palette();
    colors.setColor(QPalette::Text, standard.color(hidden ? QPalette::Base : QPalette::Text));
    m_sizeBox->setPalette(colors);
}

void EditorWindow::offsetBoxChanged(const QString &text)
{
    if (!VbNumbers::isNumeric(text))
        return;
    try {
        page::EditorFormatting::setOffsetOfSelections(m_page, VbNumbers::clng(VbNumbers::val(text)));
    } catch (const VbNumbers::VbError &) {
    }
}

void EditorWindow::fontChosen()
{
    page::EditorFormatting::setFontName(m_page, m_fontBox->currentText());
}

// The list is made at the first drop-down and kept.
void EditorWindow::fillFontList()
{
    if (m_fontBox->count() == 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString shown = m_fontBox->currentText();
        m_fontBox->addItems(page::fontBoxList(printerFonts()));
        m_fontBox->setCurrentIndex(m_fontBox->findText(shown));
        m_fontBox->setEditText(shown);
        QApplication::restoreOverrideCursor();
    }
    m_fontBox->update();
}

QStringList EditorWindow::printerFonts() const
{
    const printing::PrinterDevice *device = m_services.printer.device();
    return m_services.printerFonts ? m_services.printerFonts(device) : page::editorFontNames(device);
}

// A click on a half clears the other half's selection and reads this
// half's size, face and offset into the tool bar; a value that differs
// across the selection leaves its field as it was.
void EditorWindow::halfClicked(PageHalf half)
{
    const PageHalf other = half == PageHalf::Heading ? PageHalf::Name : PageHalf::Heading;
    m_page.half(other).edit().setSelLength(0);
    m_surface->view(other)->update();

    const RichEdit &box = m_page.half(half).edit();
    if (const std::optional<double> size = box.selFontSize())
        m_sizeBox->setText(numberText(*size));
    hideTinySize();
    if (const std::optional<QString> face = box.selFontName())
        m_fontBox->setEditText(*face);
    if (const std::optional<int> offset = box.selCharOffset())
        m_offsetBox->setText(QString::number(*offset));
    m_surface->view(half)->update();
    m_page.setLastClickedHalf(half);
}

void EditorWindow::focusHalf(PageHalf half)
{
    m_surface->view(half)->setFocus();
}

void EditorWindow::beep()
{
    if (m_services.beep)
        m_services.beep();
    else
        QApplication::beep();
}

// ---- edit commands: on the half clicked last

void EditorWindow::undoCommand()
{
    runOnLastClickedHalf(&VerticalRichTextBox::undo);
}

void EditorWindow::cutCommand()
{
    runOnLastClickedHalf(&VerticalRichTextBox::cut);
}

void EditorWindow::copyCommand()
{
    runOnLastClickedHalf(&VerticalRichTextBox::copy);
}

void EditorWindow::pasteCommand()
{
    runOnLastClickedHalf(&VerticalRichTextBox::paste);
}

void EditorWindow::runOnLastClickedHalf(void (VerticalRichTextBox::*command)())
{
    VerticalRichTextBox *box = m_surface->view(m_page.lastClickedHalf());
    box->setFocus();
    (box->*command)();
}

// The tool bar's undo works where the focus is, without moving it.
void EditorWindow::undoFocusedControl()
{
    QWidget *focused = QApplication::focusWidget();
    if (auto *half = qobject_cast<VerticalRichTextBox *>(focused))
        half->undo();
    else if (auto *box = qobject_cast<QLineEdit *>(focused))
        box->undo();
}

} // namespace page
