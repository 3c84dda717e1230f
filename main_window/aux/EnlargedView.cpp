/*
 * Builds the enlarged view: two selectable code labels in a 9 pt face above a read-only, unwrapped
 * text box in the inscription font at 36 pt. On the first show, showCharacterCodes fills the
 * labels from the text as given. It then raises the text to 40 pt, puts one blank in front, and
 * fixes the heights. m_codesShown limits this to once per object, so showing the view again never
 * adds a second blank. openEnlargedView runs a fresh view modal.
 */
#include "main_window/aux/EnlargedView.h"

#include "main_window/ScreenTwips.h"
#include "main_window/aux/CharacterCodes.h"
#include "main_window/aux/FixedDialog.h"
#include "platform/base/FontSubstitutes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

using platform::FontSubstitutes;

namespace mainwindow {

namespace {

// Resolves a face name and sets its point size in one step.
QFont faceAt(const QString &faceName, double points)
{
    QFont font(FontSubstitutes::resolveFamily(faceName));
    font.setPointSizeF(points);
    return font;
}

} // namespace

EnlargedView::EnlargedView(QWidget *owner, const QString &text, const QString &fontName)
    : QDialog(owner, FixedDialogFlags)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("拡大"));

    const QFont codeFont = faceAt(QStringLiteral("ＭＳ ゴシック"), 9);
    m_shiftJisCodes = new QLabel(this);
    m_shiftJisCodes->setObjectName(QStringLiteral("Label1"));
    m_unicodeCodes = new QLabel(this);
    m_unicodeCodes->setObjectName(QStringLiteral("Label2"));
    for (QLabel *label : {m_shiftJisCodes, m_unicodeCodes}) {
        label->setFont(codeFont);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An empty font name falls back to the default Mincho face.
    m_text->setFont(faceAt(fontName.isEmpty() ? QStringLiteral("ＭＳ Ｐ明朝") : fontName, 36));
    m_text->setPlainText(text);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_shiftJisCodes);
    layout->addWidget(m_unicodeCodes);
    layout->addWidget(m_text);
    // The minimum width and the position are design values in twips, converted to pixels.
    setMinimumWidth(ScreenTwips::toPixels(6600));
    move(ScreenTwips::toPixels(2355), ScreenTwips::toPixels(2385));
}

void EnlargedView::showCharacterCodes()
{
    // The codes come from the text before the blank is added, so "ab" gives two codes per line
    // while the box shows " ab".
    const QString text = m_text->toPlainText();
    m_shiftJisCodes->setText(CharacterCodes::shiftJisLine(text));
    m_unicodeCodes->setText(CharacterCodes::unicodeLine(text));
    QFont font = m_text->font();
    font.setPointSizeF(40);
    m_text->setFont(font);
    m_text->setPlainText(u' ' + text);
    // One line of the large text and the scroll bar below it, whatever the
    // desktop's font and scale.
    m_text->setFixedHeight(QFontMetrics(font).lineSpacing()
                           + 2 * static_cast<int>(m_text->document()->documentMargin())
                           + m_text->horizontalScrollBar()->sizeHint().height() + 4);
    // The dialog is fixed at its preferred size, but never narrower than the twip-based minimum
    // width.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

void EnlargedView::showEvent(QShowEvent *event)
{
    // The first show only; later shows leave the text and codes alone.
    if (!m_codesShown) {
        m_codesShown = true;
        showCharacterCodes();
    }
    // The sizes are set before the base class shows the window.
    QDialog::showEvent(event);
}

void openEnlargedView(QWidget *owner, const QString &text, const QString &fontName)
{
    EnlargedView view(owner, text, fontName);
    view.exec();
}

} // namespace mainwindow
