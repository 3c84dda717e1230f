/*
 * Builds the heading options dialog from three frames and a help pane: title boxes, two-line
 * heading boxes, two check boxes that stay disabled, and a read-only pane filled from a static
 * list of help lines. Each box row has a picture button wired through connectEnlargedView to the
 * box in the same row. On OK, the text in the two-line heading boxes decides whether the main
 * window's Combo2 and Label2 are disabled and Label7 shown, and a title by itself also shows
 * Label7. Unloading restores Combo2 and Label2 and hides Label7, whatever the boxes hold.
 */
#include "main_window/forms/frmTextSub0.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/NoshiMain.h"
#include "main_window/forms/FormControls.h"
#include "main_window/MainWindowNamespace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace mainwindow {

using formcontrols::make;
using formcontrols::twips;

namespace {

// One row of a frame: label, box and the picture button right of it.
struct BoxRow
{
    QLabel *label;
    QLineEdit *box;
    QToolButton *picture;
};

// Creates the box first because formcontrols::label is handed the box, so the box must exist
// before its label; all three controls of a row share one top edge.
BoxRow makeRow(QGroupBox *frame, int row, const QString &labelText, const char *boxName,
               const char *labelName, const char *pictureName, const QFont &font)
{
    // Row 0 sits 300 twips into the frame and each later row 420 lower, so row 1 starts at 720.
    const double top = 300 + row * 420;
    auto *box = make<QLineEdit>(frame, QLatin1String(boxName), twips(1320, top, 4215, 345));
    box->setFont(font);
    auto *label = formcontrols::label(frame, QLatin1String(labelName), labelText, box, twips(120, top, 1140, 345));
    auto *picture = make<QToolButton>(frame, QLatin1String(pictureName), twips(5595, top, 345, 345));
    picture->setIcon(picture->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // With no focus, Tab moves from box to box and skips the picture button.
    picture->setFocusPolicy(Qt::NoFocus);
    return {label, box, picture};
}

} // namespace

frmTextSub0::frmTextSub0(NoshiMain &main, InputFormServices services)
    : InputFormDialog(main, std::move(services), Caption)
{
    setObjectName(QStringLiteral("frmTextSub0"));
    setSizeTwips(7800, 7680);
    createTitleFrame();
    createTwoLineFrame();
    createSpecialFrame();
    // The pane starts below the last frame: Frame3 ends at 2760 + 840 = 3600, which leaves a
    // 120-twip gap above 3720.
    RichTextBox1 = make<QTextEdit>(this, QStringLiteral("RichTextBox1"), twips(120, 3720, 6195, 3780));
    RichTextBox1->setReadOnly(true);
    createButtons(6480, 240);
    // Must run after RichTextBox1 is created, because it writes into that edit's document.
    fillHelpText();
}

void frmTextSub0::createTitleFrame()
{
    Frame1 = make<QGroupBox>(this, QStringLiteral("Frame1"), twips(120, 120, 6195, 1200),
                             QStringLiteral("表書きの肩書き(&Z)"));
    const QFont font = formcontrols::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25);
    // Row 0 is the right column and row 1 the left, so Text4 holds the right title and Text5 the
    // left; hasTitle reads both.
    const BoxRow right = makeRow(Frame1, 0, QStringLiteral("肩書（右）"), "Text4", "Label1", "Picture1", font);
    const BoxRow left = makeRow(Frame1, 1, QStringLiteral("肩書（左）"), "Text5", "Label2", "Picture2", font);
    Label1 = right.label;
    Text4 = right.box;
    Picture1 = right.picture;
    Label2 = left.label;
    Text5 = left.box;
    Picture2 = left.picture;
    // Each button opens the enlarged view of the box in its own row.
    connectEnlargedView(Picture1, Text4);
    connectEnlargedView(Picture2, Text5);
}

void frmTextSub0::createTwoLineFrame()
{
    Frame2 = make<QGroupBox>(this, QStringLiteral("Frame2"), twips(120, 1440, 6195, 1200),
                             QStringLiteral("表書き２行印刷(&A)"));
    const QFont font = formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25);
    // Same layout as the title frame, but Text1 is the right line and Text2 the left;
    // hasTwoLineHeading reads both.
    const BoxRow right = makeRow(Frame2, 0, QStringLiteral("表書き（右）"), "Text1", "Label3", "Picture3", font);
    const BoxRow left = makeRow(Frame2, 1, QStringLiteral("表書き（左）"), "Text2", "Label4", "Picture4", font);
    Label3 = right.label;
    Text1 = right.box;
    Picture3 = right.picture;
    Label4 = left.label;
    Text2 = left.box;
    Picture4 = left.picture;
    connectEnlargedView(Picture3, Text1);
    connectEnlargedView(Picture4, Text2);
}

void frmTextSub0::createSpecialFrame()
{
    Frame3 = make<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 2760, 6195, 840),
                             QStringLiteral("特殊な表書き(&Q)"));
    Check1 = make<QCheckBox>(Frame3, QStringLiteral("Check1"), twips(120, 360, 2880, 300),
                             QStringLiteral("半紙判　タオル(&H)　"));
    Check2 = make<QCheckBox>(Frame3, QStringLiteral("Check2"), twips(3120, 360, 2880, 300),
                             QStringLiteral("切手判　お手拭(&K)"));
    // Shown for what the sample pages offer; nothing enables them.
    Check1->setEnabled(false);
    Check2->setEnabled(false);
}

const QList<frmTextSub0::HelpLine> &frmTextSub0::helpLines()
{
    // Built once on the first call and shared by every later call; fillHelpText reads the bold
    // flag of each line.
    static const QList<HelpLine> lines{
        {QStringLiteral("　■肩書の入力文字数によってフォントサイズが異なります。"), true},
        {QStringLiteral("　"), true},
        {QStringLiteral("　　５文字まで　　フォントサイズ　大"), false},
        {QStringLiteral("　　６文字から　　フォントサイズ　中"), false},
        {QStringLiteral("　　９文字から　　フォントサイズ　小"), false},
        {QStringLiteral("　（全角／半角スペースも１文字分です。）"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　■文字間にスペースを挿入する場合は、入力文字数に注意してください。"), true},
        {QStringLiteral("　　全体の文字数によりフォントサイズが変わります。"), true},
        {QStringLiteral("　　フォントサイズを変えたくない場合は、編集印刷でスペースを挿入します。"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　　フォントサイズを小さくしたい場合は、入力した肩書の語尾にスペースを"), false},
        {QStringLiteral("　　挿入して、文字数を増やします。"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　　フォントサイズを大きくしたい場合は、編集印刷でフォントサイズを変更します。"), false},
        {QStringLiteral("　　"), false},
        {QStringLiteral("　　編集印刷でフォントサイズを大幅に変更した場合は、「表書き」の印字位置"), false},
        {QStringLiteral("　　が左右に移動します。下記の調整を行います。"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　［　移動したい文字の前の行に空白の行を挿入（Enter Keyで改行）することで"), false},
        {QStringLiteral("     印字位置を（左）に移動できます。］"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　［　移動したい文字の前の行を削除（BS Key）することで、印字位置を（右）に"), false},
        {QStringLiteral("　　　移動できます。］"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　■特殊な表書きのサンプルファイルが登録されていますが、ユーザー様ご自身で"), true},
        {QStringLiteral("　　作成してください。　ファイル名は[Sample1.nd2]です。"), true},
        {QStringLiteral("　"), true},
    };
    return lines;
}

// The help text at 9 pt, line by line; the first line's leading blank is
// regular, its text bold.
void frmTextSub0::fillHelpText()
{
    // The cursor starts in the edit's still-empty document, and every line is appended at the
    // cursor.
    QTextCursor cursor(RichTextBox1->document());
    QTextCharFormat format;
    // Only the family is taken from japaneseFont; the point size is set on its own on the next
    // line.
    format.setFontFamilies({formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9).family()});
    format.setFontPointSize(9);
    const QList<HelpLine> &lines = helpLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = lines[i].text;
        // For the first line, the leading full-width blank is inserted in regular weight and only
        // the rest, starting at "■", takes the line's bold weight.
        if (i == 0) {
            format.setFontWeight(QFont::Normal);
            cursor.insertText(text.left(1), format);
            text = text.mid(1);
        }
        format.setFontWeight(lines[i].bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(text, format);
        // A new block goes only between lines, so the pane does not end with an empty paragraph.
        if (i + 1 < lines.size())
            cursor.insertBlock();
    }
    // Moves the edit's own cursor back to the start, so the pane opens on the first help line
    // rather than the last.
    RichTextBox1->moveCursor(QTextCursor::Start);
}

bool frmTextSub0::hasTitle() const
{
    // Either column counts as a title, and text made only of blanks counts too, because isEmpty
    // checks only for zero length.
    return !Text4->text().isEmpty() || !Text5->text().isEmpty();
}

bool frmTextSub0::hasTwoLineHeading() const
{
    return !Text1->text().isEmpty() || !Text2->text().isEmpty();
}

// A two-line heading takes the inscription's place: the inscription box is
// emptied and disabled while it is in force; the note on the main window
// shows while a title or a two-line heading will be printed.
void frmTextSub0::okClick()
{
    NoshiMain &main = mainWindow();
    // When the two-line heading is in force, the inscription combo is also cleared, so no
    // inscription text stays behind it.
    if (hasTwoLineHeading()) {
        main.Combo2->setEnabled(false);
        main.Label2->setEnabled(false);
        main.Label7->show();
        main.Combo2->setEditText(QString());
    } else {
        main.Combo2->setEnabled(true);
        main.Label2->setEnabled(true);
        main.Label7->hide();
    }
    // Label7 is hidden only when both the two-line heading and the title are empty; a title alone
    // shows it again after the else branch hid it.
    if (hasTitle())
        main.Label7->show();
    // The main window's state is updated before the base handler runs.
    InputFormDialog::okClick();
}

void frmTextSub0::unloadStep()
{
    // Resets the main window just as an OK with no heading and no title would, whatever the boxes
    // still hold.
    NoshiMain &main = mainWindow();
    main.Combo2->setEnabled(true);
    main.Label2->setEnabled(true);
    main.Label7->hide();
}

} // namespace mainwindow
