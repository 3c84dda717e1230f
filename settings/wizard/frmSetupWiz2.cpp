#include "settings/wizard/frmSetupWiz2.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/MessageBoxes.h"
#include "settings/MainWindowLink.h"
#include "settings/dialog/DialogControls.h"
#include "settings/dialog/SizeRegistrationTab.h"
#include "settings/dialog/SpinnerBox.h"
#include "settings/registration/SizeRegistration.h"
#include "settings/SettingsNamespace.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace settings {

using namespace dialogcontrols;

frmSetupWiz2::frmSetupWiz2(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Sizes)
{
    Command15 = backButton();
    Command1 = nextButton();
    Command16 = cancelButton();
    Command9 = helpButton();
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(createTemplateFrame());
    column->addWidget(createSizeFrame());
    column->addWidget(createNameRow());
    column->addWidget(createDeletionFrame());
    column->addStretch(1);
    connectHandlers();
    loadStep();
}

QWidget *frmSetupWiz2::createTemplateFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("ひな形の選択"), body());
    auto *grid = new QGridLayout(frame);
    // Fixed pitch, so that the sizes of the templates line up.
    Combo1 = make<QComboBox>(frame, QStringLiteral("Combo1"));
    Combo1->setFont(japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25));
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Text4 = make<QLineEdit>(frame, QStringLiteral("Text4"));
    Text4->setVisible(false);
    grid->addWidget(label(frame, QStringLiteral("ひな形(&C)"), Combo1), 0, 0);
    grid->addWidget(label(frame, QStringLiteral("サイズ（　横×縦　）　　　　　　品　　番")), 0, 1);
    grid->addWidget(Combo1, 1, 0, 1, 2);
    grid->addWidget(hint(frame, QStringLiteral("ひな形は、短冊の縦のサイズを基準に選択して下さい。")), 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget *frmSetupWiz2::createSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊サイズ（単位：ミリメートル）"), body());
    auto *grid = new QGridLayout(frame);
    Text20 = make<QLineEdit>(frame, QStringLiteral("Text20"));
    UpDown2 = make<UpDown>(frame, QStringLiteral("UpDown2"), 0, 1000, 1, 0);
    Text21 = make<QLineEdit>(frame, QStringLiteral("Text21"));
    UpDown3 = make<UpDown>(frame, QStringLiteral("UpDown3"), 0, 1000, 1, 0);
    // The width warning stands in a box without border, red on the face colour.
    Text1 = make<QLineEdit>(frame, QStringLiteral("Text1"), registration::SizeNotAccepted);
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    Text1->setFocusPolicy(Qt::NoFocus);
    QPalette red = Text1->palette();
    red.setColor(QPalette::Text, QColor(0xFF, 0, 0));
    red.setColor(QPalette::Base, red.color(QPalette::Button));
    Text1->setPalette(red);
    Text1->setVisible(false);
    Label22 = warning(frame, QStringLiteral("Label22"),
                      QStringLiteral("名書きが正しく表示されない場合があります。ひな形を変更してください。"));
    grid->addWidget(label(frame, QStringLiteral("横（幅）"), Text20), 0, 0);
    grid->addWidget(Text20, 0, 1);
    grid->addWidget(UpDown2, 0, 2);
    grid->addWidget(Text1, 0, 3);
    grid->addWidget(label(frame, QStringLiteral("縦（高さ）"), Text21), 1, 0);
    grid->addWidget(Text21, 1, 1);
    grid->addWidget(UpDown3, 1, 2);
    grid->addWidget(Label22, 1, 3);
    grid->setColumnStretch(3, 1);
    return frame;
}

QWidget *frmSetupWiz2::createNameRow()
{
    auto *area = new QWidget(body());
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    Text5 = make<QLineEdit>(area, QStringLiteral("Text5"));
    Text5->setToolTip(QStringLiteral("オリジナル名に変更して登録できます"));
    Label6 = doneLabel(area, QStringLiteral("Label6"), SizeRegistrationTab::Done);
    Command5 = make<QPushButton>(area, QStringLiteral("Command5"), QStringLiteral("登　　録(&I)"));
    Command6 = make<QPushButton>(area, QStringLiteral("Command6"), QStringLiteral("ｷｬﾝｾﾙ"));
    grid->addWidget(label(area, QStringLiteral("短冊サイズのユーザ登録名(&U)"), Text5), 0, 0, 1, 4);
    grid->addWidget(Text5, 1, 0, 1, 4);
    grid->addWidget(hint(area, QStringLiteral("オリジナル仏事用大等、全角２５文字以内で入力して下さい。")), 2, 0, 1, 4);
    grid->addWidget(Label6, 3, 0);
    grid->addWidget(Command5, 3, 2);
    grid->addWidget(Command6, 3, 3);
    grid->setColumnStretch(1, 1);
    return area;
}

QWidget *frmSetupWiz2::createDeletionFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊サイズの削除(&D)"), body());
    frame->setToolTip(QStringLiteral("登録済みののし紙サイズを削除します。"));
    auto *row = new QHBoxLayout(frame);
    Combo10 = make<QComboBox>(frame, QStringLiteral("Combo10"));
    Combo10->setEditable(true);
    Combo10->setInsertPolicy(QComboBox::NoInsert);
    Command7 = make<QPushButton>(frame, QStringLiteral("Command7"), QStringLiteral("削　除(&K)"));
    row->addWidget(Combo10, 1);
    row->addWidget(Command7);
    return frame;
}

void frmSetupWiz2::connectHandlers()
{
    for (QPushButton *button : {Command5, Command6, Command7})
        button->setAutoDefault(false);
    connect(Combo1, &QComboBox::activated, this, &frmSetupWiz2::combo1Click);
    tieSpinnerToBox(UpDown2, Text20, this, [this] { upDown2Change(); });
    tieSpinnerToBox(UpDown3, Text21, this, [this] { upDown3Change(); });
    connect(Command5, &QPushButton::clicked, this, &frmSetupWiz2::command5Click);
    connect(Command6, &QPushButton::clicked, this, &frmSetupWiz2::command6Click);
    connect(Command7, &QPushButton::clicked, this, &frmSetupWiz2::command7Click);
}

// The templates with their whole texts, the B5 strip sheets' page counts
// included.
void frmSetupWiz2::loadStep()
{
    fillDeletionList();
    const PaperKindCatalogue &catalogue = services().state.catalogue;
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    for (int row = 1; row <= PaperKindLastIndex; ++row) {
        if (!catalogue.row(row).isEmpty())
            Combo1->addItem(catalogue.row(row).DisplayText);
    }
    Combo1->setCurrentIndex(-1);
}

void frmSetupWiz2::fillDeletionList()
{
    Combo10->clear();
    Combo10->addItems(registration::registeredSizeNames(services().state.sizes));
    Combo10->setCurrentIndex(-1);
    Combo10->setEditText(QString());
}

void frmSetupWiz2::combo1Click()
{
    Label6->setVisible(false);
    const QString kindName = registration::templateKindName(Combo1->currentText());
    Text4->setText(kindName);
    Text5->clear();
    ProgramState &state = services().state;
    const std::optional<int> row = registration::templateRow(state.catalogue, kindName);
    if (!row) {
        refuse(services().messages, commontexts::SizeNotFound, this);
        return;
    }
    state.job.PaperKindIndex = static_cast<int16_t>(*row);
    Text20->setText(QString::number(state.catalogue.row(*row).DefaultWidthMm));
    Text21->setText(QString::number(state.catalogue.row(*row).DefaultHeightMm));
}

void frmSetupWiz2::upDown2Change()
{
    const bool tooNarrow = registration::isTooNarrow(Text20->text());
    if (tooNarrow)
        QApplication::beep();
    Text1->setVisible(tooNarrow);
}

void frmSetupWiz2::upDown3Change()
{
    const ProgramState &state = services().state;
    const bool tooShort = registration::isTooShort(state.catalogue, state.job.PaperKindIndex, Text21->text());
    if (tooShort)
        QApplication::beep();
    Label22->setVisible(tooShort);
}

void frmSetupWiz2::command5Click()
{
    if (Combo1->currentText().isEmpty()) {
        refuse(services().messages, registration::NoTemplateChosen, this);
        return;
    }
    if (Text5->text().isEmpty())
        Text5->setText(registration::templateKindName(Combo1->currentText()));
    const QString name = Text5->text();
    if (name == Text4->text() && !askAboutKindName(name))
        return;

    RegisteredSizeTable &sizes = services().state.sizes;
    if (const auto refusal = registration::refuseNewSize(sizes, name, Text20->text(), Text21->text())) {
        refuse(services().messages, *refusal, this);
        if (*refusal == registration::DuplicateSizeName) {
            Text5->clear();
            Text5->setFocus();
        }
        return;
    }
    Combo10->addItem(name);
    registration::AppendRegisteredSize(sizes, registration::templateKindName(Combo1->currentText()), name,
                                       Text20->text(), Text21->text());
    services().mainWindow.appendSizeName(name);
    command6Click();
    Label6->setVisible(true);
}

// Yes registers under the kind's own name, No asks for another name; Cancel
// empties the entries but keeps the picked template.
bool frmSetupWiz2::askAboutKindName(const QString &name)
{
    const MsgAnswer answer = services().messages.askYesNoCancel(
        MsgIcon::Information, registration::KindNameQuestionTitle, registration::kindNameQuestion(name), this);
    if (answer == MsgAnswer::Yes)
        return true;
    Text5->clear();
    if (answer == MsgAnswer::No) {
        Text5->setFocus();
        return false;
    }
    Text4->clear();
    Text20->clear();
    Text21->clear();
    return false;
}

void frmSetupWiz2::command6Click()
{
    Text4->clear();
    Text5->clear();
    Combo1->setCurrentIndex(-1);
    Text20->clear();
    Text21->clear();
    Text1->setVisible(false);
    Label22->setVisible(false);
    Combo1->setFocus();
}

void frmSetupWiz2::command7Click()
{
    RegisteredSizeTable &sizes = services().state.sizes;
    const int index = registration::FindSizeByName(sizes, Combo10->currentText());
    if (index >= sizes.count()) {
        refuse(services().messages, registration::SizeDataNotFound, this);
        return;
    }
    registration::RemoveRegisteredSize(sizes, index);
    fillDeletionList();
    services().mainWindow.refillSizeList(registration::registeredSizeNames(sizes));
    Combo10->setEditText(SizeRegistrationTab::Deleted);
}

} // namespace settings
