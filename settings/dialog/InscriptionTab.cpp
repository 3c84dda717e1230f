/*
 * Builds the 表書き tab's two frames and handles their buttons. In the registration frame, a
 * suggestion or typed text goes into Text10 and is registered; the deletion frame lists the
 * registered inscriptions. The registration functions decide both actions on the program state's
 * inscription list. On success, the delete box and the main window's list are updated to match; on
 * refusal, the returned message is shown.
 */
#include "settings/dialog/InscriptionTab.h"

#include "core/ProgramState.h"
#include "settings/MainWindowLink.h"
#include "settings/dialog/DialogControls.h"
#include "settings/registration/InscriptionRegistration.h"
#include "settings/SettingsNamespace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings {

using namespace dialogcontrols;

namespace {

const QString BoxFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double BoxPoints = 11.25;

} // namespace

InscriptionTab::InscriptionTab(NoshisetteiServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createRegistrationFrame());
    layout->addWidget(createDeletionFrame());
    layout->addStretch();
    connect(Combo1, &QComboBox::activated, this, &InscriptionTab::combo1Click);
    connect(Command11, &QPushButton::clicked, this, &InscriptionTab::command11Click);
    connect(Command12, &QPushButton::clicked, this, &InscriptionTab::command12Click);
    connect(Command13, &QPushButton::clicked, this, &InscriptionTab::command13Click);
}

QWidget *InscriptionTab::createRegistrationFrame()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    Combo1 = make<QComboBox>(frame, QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // The user can type freely, but NoInsert keeps typed text out of the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(japaneseFont(BoxFace, BoxPoints));
    Text10 = make<QLineEdit>(frame, QStringLiteral("Text10"));
    Text10->setFont(japaneseFont(BoxFace, BoxPoints));
    Label17 = doneLabel(frame, QStringLiteral("Label17"));
    Command11 = make<QPushButton>(frame, QStringLiteral("Command11"), QStringLiteral("登　　　録(&I)"));
    Command12 = make<QPushButton>(frame, QStringLiteral("Command12"), QStringLiteral("ｷｬﾝｾﾙ"));

    grid->addWidget(label(frame, QStringLiteral("表書き(&M)"), Combo1), 0, 0);
    grid->addWidget(Combo1, 1, 0);
    grid->addWidget(label(frame, QStringLiteral("登録する表書き(&A)"), Text10), 2, 0);
    grid->addWidget(Text10, 3, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label17);
    buttons->addStretch();
    buttons->addWidget(Command11);
    buttons->addWidget(Command12);
    grid->addLayout(buttons, 4, 0);
    QLabel *hintLabel = hint(frame, QStringLiteral(
        "リストに該当する表書きがない場合は、「登録する表書き」に表書きを入力してください。"));
    hintLabel->setObjectName(QStringLiteral("Label38"));
    grid->addWidget(hintLabel, 5, 0);
    return frame;
}

QWidget *InscriptionTab::createDeletionFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("表書きの削除(&O)"), this);
    auto *row = new QHBoxLayout(frame);
    Combo5 = make<QComboBox>(frame, QStringLiteral("Combo5"));
    Combo5->setEditable(true);
    Combo5->setInsertPolicy(QComboBox::NoInsert);
    Combo5->setFont(japaneseFont(BoxFace, BoxPoints));
    Command13 = make<QPushButton>(frame, QStringLiteral("Command13"), QStringLiteral("削　除(&K)"));
    row->addWidget(Combo5, 1);
    row->addWidget(Command13);
    return frame;
}

void InscriptionTab::fillDeleteList()
{
    Combo5->addItems(registration::registeredInscriptions(m_services.state.inscriptions));
    // addItems appends, so command13Click empties the box before refilling it; the index and edit
    // text are reset so no entry starts chosen.
    Combo5->setCurrentIndex(-1);
    Combo5->setEditText(QString());
}

void InscriptionTab::fillSuggestionBox()
{
    QStringList suggestions;
    registration::FillSuggestionList(suggestions);
    Combo1->addItems(suggestions);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

void InscriptionTab::combo1Click()
{
    Label17->setVisible(false);
    // Copies the chosen suggestion into the text to register, and hides a done message left from
    // an earlier registration.
    Text10->setText(Combo1->currentText());
}

void InscriptionTab::command11Click()
{
    const registration::InscriptionResult result
        = registration::RegisterInscription(m_services.state.inscriptions, Text10->text());
    // Text10 takes the text the registration returns, whether it succeeded or not.
    Text10->setText(result.text);
    if (!result.done()) {
        refuse(m_services.messages, result.message, this);
        return;
    }
    // The delete box's list grows; the text the user left in it stays.
    const QString deleteText = Combo5->currentText();
    Combo5->addItem(result.text);
    Combo5->setEditText(deleteText);
    // The main window gets only the new entry appended, while a deletion refills its whole list.
    m_services.mainWindow.appendInscription(result.text);
    Label17->setText(result.text + registration::InscriptionRegisteredSuffix);
    Label17->setVisible(true);
}

void InscriptionTab::command12Click()
{
    // Returns the frame to its empty state: no suggestion, no text, no done message.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Text10->clear();
    Label17->setVisible(false);
}

void InscriptionTab::command13Click()
{
    InscriptionList &inscriptions = m_services.state.inscriptions;
    const registration::InscriptionResult result = registration::DeleteInscription(inscriptions, Combo5->currentText());
    if (!result.done()) {
        refuse(m_services.messages, result.message, this);
        return;
    }
    // The box is emptied and rebuilt from the state rather than one item being removed. Its edit
    // text is then set to the deletion notice, in place of the empty text fillDeleteList leaves.
    Combo5->clear();
    m_services.mainWindow.refillInscriptionList(registration::registeredInscriptions(inscriptions));
    fillDeleteList();
    Combo5->setEditText(registration::InscriptionDeletedText);
}

} // namespace settings
