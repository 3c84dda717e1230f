#include "main_window/forms/TwoLineNameDialog.h"

#include "layout/LayoutText.h"
#include "main_window/forms/FormControls.h"
#include "main_window/forms/TextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QToolButton>

using layout::LayoutControl;
using layout::LayoutText;
using layout::TwoLineNameForm;

namespace mainwindow {

namespace {

constexpr int DesignNameLimit = 10;
constexpr double LoadedHeightTwips = 2760;

} // namespace

const QStringList &TwoLineNameDialog::titles()
{
    static const QStringList list{QStringLiteral("代表取締役社長"), QStringLiteral("代表取締役会長"),
                                  QStringLiteral("代表取締役"),     QStringLiteral("取締役社長"),
                                  QStringLiteral("取 締 役"),       QStringLiteral("支 店 長"),
                                  QStringLiteral("代 表 "),         QString()};
    return list;
}

// A longer title leaves less room for the name in its column. Titles of 4
// characters (the list's "代 表 ") go with those of 5, and titles of 6 or
// more with those of 7, so every title gives a limit and its hint.
TwoLineNameDialog::NameLimit TwoLineNameDialog::nameLimitForTitle(const QString &title)
{
    const qsizetype length = LayoutText::characterCount(title);
    if (length == 0)
        return {8, QStringLiteral("８文字まで")};
    if (length <= 3)
        return {7, QStringLiteral("７文字まで")};
    if (length <= 5)
        return {6, QStringLiteral("６文字まで")};
    return {5, QStringLiteral("５文字まで")};
}

TwoLineNameDialog::TwoLineNameDialog(QWidget *owner)
    : InputFormDialog(owner, Caption)
{
    setObjectName(QStringLiteral("frmTextSub2"));
    createControls();
    createButtons(6480, 240);
    // The load step: the titles, the empty title chosen (which sets the
    // name's limit and shows its hint), the form's height.
    m_titleBox->addItems(titles());
    m_titleBox->setCurrentIndex(titles().size() - 1);
    m_titleBox->setEditText(QString());
    titleRule();
    setSizeTwips(7800, LoadedHeightTwips);
    fitCaptionsToText();
}

void TwoLineNameDialog::createControls()
{
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame1"),
                                                FormControls::twips(120, 60, 6195, 2160));
    const QFont boxFont = FormControls::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25);

    m_companyBox = FormControls::make<TextBox>(frame, QStringLiteral("Text7"),
                                               FormControls::twips(1200, 240, 4320, 360));
    m_companyBox->setMaxCharacters(15);
    m_companyBox->setFont(boxFont);
    FormControls::label(frame, QStringLiteral("Label1"), QStringLiteral("法人名(&Z)"), m_companyBox,
                        FormControls::twips(120, 240, 1020, 360));
    auto *companyPicture = FormControls::make<QToolButton>(frame, QStringLiteral("Picture1"),
                                                           FormControls::twips(5640, 240, 360, 360));

    m_titleBox = FormControls::make<QComboBox>(frame, QStringLiteral("Combo2"),
                                               FormControls::twips(1200, 780, 2880, 360));
    m_titleBox->setEditable(true);
    m_titleBox->setInsertPolicy(QComboBox::NoInsert);
    m_titleBox->setFont(FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    m_titleBox->setToolTip(
        QStringLiteral("該当する肩書がない場合は、テキストに直接入力（７文字以内）します。"));
    FormControls::label(frame, QStringLiteral("Label2"), QStringLiteral("肩書(&Y)"), m_titleBox,
                        FormControls::twips(120, 780, 1020, 360));

    m_nameLimitHint = FormControls::make<QLabel>(frame, QStringLiteral("Label7"),
                                                 FormControls::twips(4200, 1200, 1800, 300));
    // The hint is blue: a deep blue on a light window, a light blue on a
    // dark one, so that it stays readable under either palette.
    QPalette hint = m_nameLimitHint->palette();
    const bool darkWindow = hint.color(QPalette::Window).lightnessF() < 0.5;
    hint.setColor(QPalette::WindowText, darkWindow ? QColor(0x9d, 0xb8, 0xff) : QColor(0x00, 0x00, 0xc0));
    m_nameLimitHint->setPalette(hint);
    m_nameBox = FormControls::make<TextBox>(frame, QStringLiteral("Text8"),
                                            FormControls::twips(1200, 1560, 4320, 360));
    m_nameBox->setMaxCharacters(DesignNameLimit);
    m_nameBox->setFont(boxFont);
    FormControls::label(frame, QStringLiteral("Label3"), QStringLiteral("氏名(&N)"), m_nameBox,
                        FormControls::twips(120, 1560, 1020, 360));
    auto *namePicture = FormControls::make<QToolButton>(frame, QStringLiteral("Picture2"),
                                                        FormControls::twips(5640, 1560, 360, 360));

    for (QToolButton *picture : {companyPicture, namePicture}) {
        picture->setIcon(picture->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        picture->setFocusPolicy(Qt::NoFocus);
    }
    connectEnlargedView(companyPicture, m_companyBox);
    connectEnlargedView(namePicture, m_nameBox);
    // Typing a title and choosing one from the list run the same rule.
    connect(m_titleBox, &QComboBox::editTextChanged, this, &TwoLineNameDialog::titleRule);
    connect(m_titleBox, &QComboBox::activated, this, &TwoLineNameDialog::titleRule);
}

TwoLineNameForm TwoLineNameDialog::entries() const
{
    return {.company = m_companyBox->text(),
            .title = m_titleBox->currentText(),
            .personalName = m_nameBox->text(),
            .personalNameMaxLength = m_nameBox->maxCharacters()};
}

bool TwoLineNameDialog::writeBack(LayoutControl control, const QString &text)
{
    TextBox *box = control == LayoutControl::CompanyName ? m_companyBox
        : control == LayoutControl::TwoLinePersonalName  ? m_nameBox
                                                         : nullptr;
    if (!box)
        return false;
    box->setText(text);
    return true;
}

// The name keeps what was typed when the limit goes down; only further
// typing is held to it.
void TwoLineNameDialog::titleRule()
{
    const NameLimit limit = nameLimitForTitle(m_titleBox->currentText());
    m_nameBox->setMaxCharacters(limit.maxCharacters);
    m_nameLimitHint->setText(limit.hint);
    m_nameLimitHint->show();
}

} // namespace mainwindow
