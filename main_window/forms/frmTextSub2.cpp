#include "main_window/forms/frmTextSub2.h"

#include "layout/LayoutText.h"
#include "main_window/forms/FormControls.h"
#include "main_window/forms/TextBox.h"
#include "main_window/MainWindowNamespace.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QToolButton>

namespace mainwindow {

using formcontrols::make;
using formcontrols::twips;

namespace {

constexpr int DesignNameLimit = 10;
constexpr double LoadedHeightTwips = 2760;

} // namespace

const QStringList &frmTextSub2::titles()
{
    static const QStringList list{
        QStringLiteral("代表取締役社長"), QStringLiteral("代表取締役会長"), QStringLiteral("代表取締役"),
        QStringLiteral("取締役社長"),     QStringLiteral("取 締 役"),       QStringLiteral("支 店 長"),
        QStringLiteral("代 表 "),          QString()};
    return list;
}

// A longer title leaves less room for the name in its column. Titles of 4
// characters (the list's "代 表 ") go with those of 5, and titles of 6 or
// more with those of 7, so every title gives a limit and its hint.
frmTextSub2::NameLimit frmTextSub2::nameLimitForTitle(const QString &title)
{
    const qsizetype length = layouttext::characterCount(title);
    if (length == 0)
        return {8, QStringLiteral("８文字まで")};
    if (length <= 3)
        return {7, QStringLiteral("７文字まで")};
    if (length <= 5)
        return {6, QStringLiteral("６文字まで")};
    return {5, QStringLiteral("５文字まで")};
}

frmTextSub2::frmTextSub2(NoshiMain &main, InputFormServices services)
    : InputFormDialog(main, std::move(services), Caption)
{
    setObjectName(QStringLiteral("frmTextSub2"));
    createControls();
    createButtons(6480, 240);
    // The load step: the titles, the empty title chosen (which sets the
    // name's limit and shows its hint), the form's height.
    Combo2->addItems(titles());
    Combo2->setCurrentIndex(titles().size() - 1);
    Combo2->setEditText(QString());
    titleRule();
    setSizeTwips(7800, LoadedHeightTwips);
}

void frmTextSub2::createControls()
{
    Frame1 = make<QGroupBox>(this, QStringLiteral("Frame1"), twips(120, 60, 6195, 2160));
    const QFont boxFont = formcontrols::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25);

    Text7 = make<TextBox>(Frame1, QStringLiteral("Text7"), twips(1200, 240, 4320, 360));
    Text7->setMaxCharacters(15);
    Text7->setFont(boxFont);
    Label1 = formcontrols::label(Frame1, QStringLiteral("Label1"), QStringLiteral("法人名(&Z)"), Text7,
                                 twips(120, 240, 1020, 360));
    Picture1 = make<QToolButton>(Frame1, QStringLiteral("Picture1"), twips(5640, 240, 360, 360));

    Combo2 = make<QComboBox>(Frame1, QStringLiteral("Combo2"), twips(1200, 780, 2880, 360));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setFont(formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    Combo2->setToolTip(QStringLiteral("該当する肩書がない場合は、テキストに直接入力（７文字以内）します。"));
    Label2 = formcontrols::label(Frame1, QStringLiteral("Label2"), QStringLiteral("肩書(&Y)"), Combo2,
                                 twips(120, 780, 1020, 360));

    Label7 = make<QLabel>(Frame1, QStringLiteral("Label7"), twips(4200, 1200, 1800, 300));
    // The hint is blue: a deep blue on a light window, a light blue on a
    // dark one, so that it stays readable under either palette.
    QPalette hint = Label7->palette();
    const bool darkWindow = hint.color(QPalette::Window).lightnessF() < 0.5;
    hint.setColor(QPalette::WindowText, darkWindow ? QColor(0x9d, 0xb8, 0xff) : QColor(0x00, 0x00, 0xc0));
    Label7->setPalette(hint);
    Text8 = make<TextBox>(Frame1, QStringLiteral("Text8"), twips(1200, 1560, 4320, 360));
    Text8->setMaxCharacters(DesignNameLimit);
    Text8->setFont(boxFont);
    Label3 = formcontrols::label(Frame1, QStringLiteral("Label3"), QStringLiteral("氏名(&N)"), Text8,
                                 twips(120, 1560, 1020, 360));
    Picture2 = make<QToolButton>(Frame1, QStringLiteral("Picture2"), twips(5640, 1560, 360, 360));

    for (QToolButton *picture : {Picture1, Picture2}) {
        picture->setIcon(picture->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        picture->setFocusPolicy(Qt::NoFocus);
    }
    connectEnlargedView(Picture1, Text7);
    connectEnlargedView(Picture2, Text8);
    // Typing a title and choosing one from the list run the same rule.
    connect(Combo2, &QComboBox::editTextChanged, this, &frmTextSub2::titleRule);
    connect(Combo2, &QComboBox::activated, this, &frmTextSub2::titleRule);
}

// The name keeps what was typed when the limit goes down; only further
// typing is held to it.
void frmTextSub2::titleRule()
{
    const NameLimit limit = nameLimitForTitle(Combo2->currentText());
    Text8->setMaxCharacters(limit.maxCharacters);
    Label7->setText(limit.hint);
    Label7->show();
}

} // namespace mainwindow
