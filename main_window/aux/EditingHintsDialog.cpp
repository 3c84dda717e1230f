/*
 * Shows a fixed list of editing hints as a column of labels named Line1 onward. Two heading lines
 * are bold, and the whole page uses the highlight colours. The dialog's size is fixed at no less
 * than its design size. showEditingHints builds the dialog on the stack and runs it modal, so it
 * is destroyed as soon as exec returns.
 */
#include "main_window/aux/EditingHintsDialog.h"

#include "main_window/ScreenTwips.h"
#include "main_window/aux/FixedDialog.h"
#include "platform/base/FontSubstitutes.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::FontSubstitutes;

namespace mainwindow {

const QStringList &EditingHintsDialog::hintLines()
{
    // Built once, on the first call, as a function-local static. Its 18 entries become Line1 to
    // Line18; entries at index 1 and 15 are the two headings that isBoldLine picks out.
    static const QStringList lines{
        QStringLiteral("　"),
        QStringLiteral("　文字位置の移動"),
        QStringLiteral("　"),
        QStringLiteral("　編集画面は、ワープロと同じ操作で編集でき、画面に表示されている文字・空白が印刷されます。"),
        QStringLiteral("　"),
        QStringLiteral("　■印字位置を（下）に移動する。移動したい文字の前に空白の部分を挿入（Space Key・INS Key）します。"),
        QStringLiteral("　"),
        QStringLiteral("　■印字位置を（上）に移動する。移動したい文字の前の空白の部分を削除(BS Key・DEL Key)します。"),
        QStringLiteral("　"),
        QStringLiteral("　■印字位置を（左）に移動する。移動したい文字の前の行（画面右）に空白の行を挿入（Enter Keyで改行）します。"),
        QStringLiteral("　"),
        QStringLiteral("　■印字位置を（右）に移動する。移動したい文字の前の行（画面右）を削除（BS Key）します。"),
        QStringLiteral("　"),
        QStringLiteral("　■文字位置の微調整は、文字間の空白の部分（スペース）のフォントサイズを変更します。"),
        QStringLiteral("　"),
        QStringLiteral("　選択した文字とは"),
        QStringLiteral("　"),
        QStringLiteral("　■文字上をドラッグ（左クリックしたまま文字をなぞる）して文字を反転させた状態です。"),
    };
    return lines;
}

EditingHintsDialog::EditingHintsDialog(QWidget *owner)
    : QDialog(owner, FixedDialogFlags)
{
    setObjectName(QStringLiteral("DialogDoc"));
    setWindowTitle(QStringLiteral("印刷イメージ編集のヒント"));
    // The highlight colour with its own text colour, so the pair stays
    // readable under any palette.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
    setPalette(colours);
    setAutoFillBackground(true);

    QFont font(FontSubstitutes::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    // Every line shares this 9.75 pt face; only the bold flag differs from line to line.
    font.setPointSizeF(9.75);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // No gap between lines, and no margin on the left or top; there is an 8-pixel margin on the
    // right and bottom.
    layout->setContentsMargins(0, 0, 8, 8);
    for (int i = 0; i < hintLines().size(); ++i) {
        auto *line = new QLabel(hintLines().at(i), this);
        // Names count from 1, so index 0 becomes "Line1".
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        QFont lineFont = font;
        lineFont.setBold(isBoldLine(i));
        line->setFont(lineFont);
        layout->addWidget(line);
    }
    layout->addStretch();
    // The design size at least; larger where the desktop's font needs it.
    setFixedSize(sizeHint().expandedTo(ScreenTwips::rect(0, 0, 9360, 4470).size()));
}

void showEditingHints(QWidget *owner)
{
    // exec blocks until the user closes the page.
    EditingHintsDialog hints(owner);
    hints.exec();
}

} // namespace mainwindow
