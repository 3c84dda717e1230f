/*
 * The enlarged view of one text shows the Shift-JIS and Unicode code lines above a read-only,
 * unwrapped text box in the inscription font. On the first show, ShowCharacterCodes fills Label1
 * and Label2 from the text as given. It then sets the text to 40 pt with one blank in front and
 * fixes the heights. m_codesShown makes that happen once per object. OpenEnlargedView runs the
 * view modal on the stack.
 */
#include "main_window/aux/frmTip.h"

#include "main_window/ScreenTwips.h"
#include "main_window/aux/CharacterCodes.h"
#include "main_window/aux/FixedDialog.h"
#include "platform/base/FontSubstitutes.h"
#include "main_window/MainWindowNamespace.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mainwindow {

using screentwips::toPixels;

namespace {

// Resolves a face name through fonts::resolveFamily and sets its point size.
QFont faceAt(const QString &faceName, double points)
{
    QFont font(fonts::resolveFamily(faceName));
    font.setPointSizeF(points);
    return font;
}

} // namespace

frmTip::frmTip(QWidget *owner, const QString &text, const QString &fontName)
    : QDialog(owner, FixedDialogFlags)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("拡大"));

    const QFont codeFont = faceAt(QStringLiteral("ＭＳ ゴシック"), 9);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Both code lines share the 9 pt Gothic face, and their codes can be selected with the mouse.
    for (QLabel *label : {Label1, Label2}) {
        label->setFont(codeFont);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An empty font name falls back to the default Mincho face at 36 pt.
    Text1->setFont(faceAt(fontName.isEmpty() ? QStringLiteral("ＭＳ Ｐ明朝") : fontName, 36));
    Text1->setPlainText(text);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Text1);
    // The minimum width and the position are twips converted to pixels.
    setMinimumWidth(toPixels(6600));
    move(toPixels(2355), toPixels(2385));
}

void frmTip::ShowCharacterCodes()
{
    // The codes come from the text before the blank is added: "ab" gives two codes per line and
    // shows " ab".
    const QString text = Text1->toPlainText();
    Label1->setText(charactercodes::shiftJisLine(text));
    Label2->setText(charactercodes::unicodeLine(text));
    QFont font = Text1->font();
    font.setPointSizeF(40);
    Text1->setFont(font);
    Text1->setPlainText(u' ' + text);
    // One line of the large text and the scroll bar below it, whatever the
    // desktop's font and scale.
    Text1->setFixedHeight(QFontMetrics(font).lineSpacing() + 2 * static_cast<int>(Text1->document()->documentMargin())
                          + Text1->horizontalScrollBar()->sizeHint().height() + 4);
    // The size is fixed at the preferred size, never narrower than the minimum width.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

void frmTip::showEvent(QShowEvent *event)
{
    // The first show only, so a repeated show adds no second blank.
    if (!m_codesShown) {
        m_codesShown = true;
        ShowCharacterCodes();
    }
    QDialog::showEvent(event);
}

void OpenEnlargedView(QWidget *owner, const QString &text, const QString &fontName)
{
    // exec blocks until the view is closed, and the view is then destroyed.
    frmTip view(owner, text, fontName);
    view.exec();
}

} // namespace mainwindow
