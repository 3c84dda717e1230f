/*
 * Registers a new strip size from a catalogue template and deletes registered sizes by name,
 * working directly on the shared size table. Picking a template fills in its default millimetres
 * and stores its catalogue row as the job's paper kind, which the height check later reads. The
 * width and height checks beep and show warnings while the sizes change. 登録 checks the name and
 * sizes, appends the entry, tells the main window, emits sizeRegistered and then resets the form.
 * 削除 removes the entry named in the editable deletion list and emits sizeDeleted.
 */
#include "settings/dialog/SizeRegistrationTab.h"

#include "core/CommonTexts.h"
#include "core/PaperKindCatalogue.h"
#include "core/ProgramState.h"
#include "layout/LayoutText.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/MessageBoxes.h"
#include "settings/MainWindowLink.h"
#include "settings/dialog/DialogControls.h"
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

SizeRegistrationTab::SizeRegistrationTab(NoshisetteiServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createRegistrationFrame());
    layout->addWidget(createDeletionFrame());
    layout->addStretch();
    // Connected last, because the handlers link widgets from both frames.
    connectHandlers();
}

QWidget *SizeRegistrationTab::createRegistrationFrame()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);

    // A list the user cannot type into: every size is registered under a
    // kind the catalogue has.
    Combo4 = make<QComboBox>(frame, QStringLiteral("Combo4"));
    Combo4->setFont(japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25));
    Combo4->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Text4 = make<QLineEdit>(frame, QStringLiteral("Text4"));
    // Never shown: Text4 only remembers the kind name of the last template pick, which
    // command7Click compares with the name being registered.
    Text4->setVisible(false);
    grid->addWidget(label(frame, QStringLiteral("ひな形(&B)"), Combo4), 0, 0);
    grid->addWidget(label(frame, QStringLiteral("サイズ（　横×縦　）")), 0, 1);
    grid->addWidget(Combo4, 1, 0, 1, 3);
    grid->addWidget(hint(frame, QStringLiteral("ひな形は、短冊の縦のサイズを基準に選択して下さい。")), 2, 0, 1, 3);

    auto *sizes = new QGroupBox(QStringLiteral("短冊サイズ（単位：ミリメートル）(&L)"), frame);
    auto *sizeGrid = new QGridLayout(sizes);
    Text20 = make<QLineEdit>(sizes, QStringLiteral("Text20"));
    UpDown2 = make<UpDown>(sizes, QStringLiteral("UpDown2"), 0, 1000, 1, 0);
    Text21 = make<QLineEdit>(sizes, QStringLiteral("Text21"));
    UpDown3 = make<UpDown>(sizes, QStringLiteral("UpDown3"), 0, 1000, 1, 0);
    Label25 = warning(sizes, QStringLiteral("Label25"), registration::SizeNotAccepted);
    Label22 = warning(sizes, QStringLiteral("Label22"),
                      QStringLiteral("名書きが正しく表示されない場合があります。ひな形を変更してください。"));
    sizeGrid->addWidget(label(sizes, QStringLiteral("横（幅）"), Text20), 0, 0);
    sizeGrid->addWidget(Text20, 0, 1);
    sizeGrid->addWidget(UpDown2, 0, 2);
    sizeGrid->addWidget(Label25, 0, 3);
    sizeGrid->addWidget(label(sizes, QStringLiteral("縦（高さ）"), Text21), 1, 0);
    sizeGrid->addWidget(Text21, 1, 1);
    sizeGrid->addWidget(UpDown3, 1, 2);
    sizeGrid->addWidget(Label22, 1, 3);
    sizeGrid->setColumnStretch(3, 1);
    grid->addWidget(sizes, 3, 0, 1, 3);

    Text5 = make<QLineEdit>(frame, QStringLiteral("Text5"));
    Text5->setToolTip(QStringLiteral("オリジナル名に変更して登録できます"));
    grid->addWidget(label(frame, QStringLiteral("短冊サイズのユーザ登録名(&U)"), Text5), 4, 0, 1, 3);
    grid->addWidget(Text5, 5, 0, 1, 3);
    grid->addWidget(hint(frame, QStringLiteral("オリジナル仏事用大等、全角２５文字以内で入力して下さい。")), 6, 0, 1, 3);

    // "登録完了" is shown by a successful registration and hidden again by the next template pick.
    Label12 = doneLabel(frame, QStringLiteral("Label12"), Done);
    Command7 = make<QPushButton>(frame, QStringLiteral("Command7"), QStringLiteral("登　　　録(&I)"));
    Command20 = make<QPushButton>(frame, QStringLiteral("Command20"), QStringLiteral("ｷｬﾝｾﾙ"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label12);
    buttons->addStretch();
    buttons->addWidget(Command7);
    buttons->addWidget(Command20);
    grid->addLayout(buttons, 7, 0, 1, 3);
    return frame;
}

QWidget *SizeRegistrationTab::createDeletionFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊サイズの削除(&D)"), this);
    frame->setToolTip(QStringLiteral("登録済みののし紙サイズを削除します。"));
    auto *row = new QHBoxLayout(frame);
    Combo10 = make<QComboBox>(frame, QStringLiteral("Combo10"));
    // Editable, so a name can be typed as well as picked; command8Click looks it up by the current
    // text.
    Combo10->setEditable(true);
    Command8 = make<QPushButton>(frame, QStringLiteral("Command8"), QStringLiteral("削　除(&K)"));
    row->addWidget(Combo10, 1);
    row->addWidget(Command8);
    return frame;
}

void SizeRegistrationTab::connectHandlers()
{
    connect(Combo4, &QComboBox::activated, this, &SizeRegistrationTab::combo4Click);
    tieSpinnerToBox(UpDown2, Text20, this, [this] { upDown2Change(); });
    tieSpinnerToBox(UpDown3, Text21, this, [this] { upDown3Change(); });
    connect(Command7, &QPushButton::clicked, this, &SizeRegistrationTab::command7Click);
    connect(Command20, &QPushButton::clicked, this, &SizeRegistrationTab::command20Click);
    connect(Command8, &QPushButton::clicked, this, &SizeRegistrationTab::command8Click);
}

void SizeRegistrationTab::FillPaperKindList()
{
    const PaperKindCatalogue &catalogue = m_services.state.catalogue;
    // Keeps Combo4's signals silent while the list is cleared and rebuilt.
    const QSignalBlocker quiet(Combo4);
    Combo4->clear();
    for (int row = 1; row <= PaperKindLastIndex; ++row) {
        const QString &text = catalogue.row(row).DisplayText;
        // Catalogue rows with no display text are skipped, so list positions need not match row
        // numbers; combo4Click therefore finds the row again from the kind name.
        if (!text.isEmpty())
            Combo4->addItem(text.left(ListedLength));
    }
    // No template stays chosen, and command7Click reads the resulting empty text as no choice.
    Combo4->setCurrentIndex(-1);
}

void SizeRegistrationTab::fillDeletionList()
{
    Combo10->clear();
    Combo10->addItems(registration::registeredSizeNames(m_services.state.sizes));
    // Nothing is selected and the edit text is emptied, so a name must be picked or typed before a
    // deletion.
    Combo10->setCurrentIndex(-1);
    Combo10->setEditText(QString());
}

void SizeRegistrationTab::combo4Click()
{
    // Hides the 登録完了 of an earlier registration as a new one begins.
    Label12->setVisible(false);
    const QString kindName = registration::templateKindName(Combo4->currentText());
    Text4->setText(kindName);
    // The name box is emptied so that an old name is not registered under the new template.
    Text5->clear();
    const std::optional<int> row = registration::templateRow(m_services.state.catalogue, kindName);
    // When the kind name matches no catalogue row, the message appears and the job's paper kind
    // and the size boxes keep their earlier values.
    if (!row) {
        refuse(m_services.messages, commontexts::SizeNotFound, this);
        return;
    }
    // Changes shared state: the job's paper kind follows every pick, and upDown3Change judges the
    // height against this row.
    m_services.state.job.PaperKindIndex = static_cast<int16_t>(*row);
    const PaperKind &kind = m_services.state.catalogue.row(*row);
    Text20->setText(QString::number(kind.DefaultWidthMm));
    Text21->setText(QString::number(kind.DefaultHeightMm));
}

void SizeRegistrationTab::upDown2Change()
{
    const bool tooNarrow = registration::isTooNarrow(Text20->text());
    // Beeps and shows the warning on each failed check; the label hides again once the width
    // passes.
    if (tooNarrow)
        QApplication::beep();
    Label25->setVisible(tooNarrow);
}

void SizeRegistrationTab::upDown3Change()
{
    const bool tooShort
        = registration::isTooShort(m_services.state.catalogue, m_services.state.job.PaperKindIndex, Text21->text());
    if (tooShort)
        QApplication::beep();
    Label22->setVisible(tooShort);
}

void SizeRegistrationTab::command7Click()
{
    if (Combo4->currentText().isEmpty()) {
        refuse(m_services.messages, registration::NoTemplateChosen, this);
        return;
    }
    // An empty name takes the kind name, which then equals Text4 as long as the template has not
    // changed since it was picked. For example, picking a template and pressing 登録 with the name
    // box empty leads straight to the question about the kind's own name.
    if (Text5->text().isEmpty())
        Text5->setText(registration::templateKindName(Combo4->currentText()));
    const QString name = Text5->text();
    if (name == Text4->text() && !askAboutKindName(name))
        return;

    RegisteredSizeTable &sizes = m_services.state.sizes;
    // The name and both sizes are checked against the table before anything is added. Only a
    // duplicate name empties the name box for a new entry; any other refusal leaves the boxes as
    // they are.
    if (const auto refusal = registration::refuseNewSize(sizes, name, Text20->text(), Text21->text())) {
        refuse(m_services.messages, *refusal, this);
        if (*refusal == registration::DuplicateSizeName) {
            Text5->clear();
            Text5->setFocus();
        }
        return;
    }
    // The deletion list, the shared table, the main window's list and then the signal each receive
    // the new name before the form is reset.
    Combo10->addItem(name);
    registration::AppendRegisteredSize(sizes, registration::templateKindName(Combo4->currentText()), name,
                                       Text20->text(), Text21->text());
    m_services.mainWindow.appendSizeName(name);
    emit sizeRegistered(name);
    // Clears the form and the template choice for the next registration, while 登録完了 stays visible
    // until the next template pick.
    command20Click();
    FillPaperKindList();
    Label12->setVisible(true);
}

// The name is the kind's own: Yes registers it, No asks for another name,
// Cancel starts the registration over.
bool SizeRegistrationTab::askAboutKindName(const QString &name)
{
    const MsgAnswer answer = m_services.messages.askYesNoCancel(
        MsgIcon::Information, registration::KindNameQuestionTitle, registration::kindNameQuestion(name), this);
    if (answer == MsgAnswer::Yes)
        return true;
    if (answer == MsgAnswer::No) {
        Text5->clear();
        Text5->setFocus();
        return false;
    }
    // Cancel also drops the template choice and the kind stored in Text4, so pressing 登録
    // afterwards is refused as having no template chosen.
    Text4->clear();
    Text5->clear();
    Text20->clear();
    Text21->clear();
    FillPaperKindList();
    return false;
}

void SizeRegistrationTab::command20Click()
{
    Text4->clear();
    Text5->clear();
    Text20->clear();
    Text21->clear();
    Label25->setVisible(false);
    Label22->setVisible(false);
    // Index -1 empties Combo4's text; Label12 and the job's paper kind are left as they are.
    Combo4->setCurrentIndex(-1);
}

void SizeRegistrationTab::command8Click()
{
    RegisteredSizeTable &sizes = m_services.state.sizes;
    const int index = registration::FindSizeByName(sizes, Combo10->currentText());
    // An index at or past the count means the picked or typed name matches no entry.
    if (index >= sizes.count()) {
        refuse(m_services.messages, registration::SizeDataNotFound, this);
        return;
    }
    registration::RemoveRegisteredSize(sizes, index);
    emit sizeDeleted();
    // Only the box's text changes, to the deletion notice; the list's items are not touched here.
    Combo10->setEditText(Deleted);
}

} // namespace settings
