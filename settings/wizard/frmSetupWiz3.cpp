#include "settings/wizard/frmSetupWiz3.h"

#include "core/ProgramState.h"
#include "settings/MainWindowLink.h"
#include "settings/dialog/DialogControls.h"
#include "settings/registration/InscriptionRegistration.h"
#include "settings/registration/RegistrationTexts.h"
#include "settings/wizard/HeadingBand.h"
#include "settings/SettingsNamespace.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace settings {

using namespace dialogcontrols;

namespace {

constexpr double BoxPoints = 11.25;
// What leaving the suggestion box copies: the characters after the
// leading blank, at most five.
constexpr int CopiedCharacters = 5;

QComboBox *typingBox(QWidget *parent, const char *name, const QString &face)
{
    auto *box = make<QComboBox>(parent, QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(japaneseFont(face, BoxPoints));
    return box;
}

} // namespace

frmSetupWiz3::frmSetupWiz3(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Inscriptions)
{
    Command2 = backButton();
    Command1 = nextButton();
    Command16 = cancelButton();
    Command9 = helpButton();
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(createRegistrationFrame());
    column->addWidget(createDeletionFrame());
    column->addStretch(1);
    for (QPushButton *button : {Command11, Command12, Command13})
        button->setAutoDefault(false);
    connect(Combo2, &QComboBox::activated, this, &frmSetupWiz3::combo2Click);
    Combo2->installEventFilter(this);
    connect(Command11, &QPushButton::clicked, this, &frmSetupWiz3::command11Click);
    connect(Command12, &QPushButton::clicked, this, &frmSetupWiz3::command12Click);
    connect(Command13, &QPushButton::clicked, this, &frmSetupWiz3::command13Click);
    loadStep();
}

QWidget *frmSetupWiz3::createRegistrationFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("表書きの選択(&S)"), body());
    auto *grid = new QGridLayout(frame);
    Combo2 = typingBox(frame, "Combo2", QStringLiteral("ＭＳ ゴシック"));
    Label2 = label(frame, QStringLiteral("表書き(&O)"), Combo2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text10 = make<QLineEdit>(frame, QStringLiteral("Text10"));
    Text10->setFont(japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), BoxPoints));
    Text10->setToolTip(QStringLiteral(
        "リストに登録する表書きがない場合は、このテキスト欄に直接入力します。（５文字以内）"));
    Label10 = label(frame, QStringLiteral("登録する表書き(&A)"), Text10);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label16 = doneLabel(frame, QStringLiteral("Label16"), QStringLiteral("登録完了"));
    Command11 = make<QPushButton>(frame, QStringLiteral("Command11"), QStringLiteral("登録(&I)"));
    Command12 = make<QPushButton>(frame, QStringLiteral("Command12"), QStringLiteral("ｷｬﾝｾﾙ"));
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Combo2, 1, 0, 1, 4);
    grid->addWidget(Label10, 2, 0);
    grid->addWidget(Text10, 3, 0, 1, 4);
    grid->addWidget(Label16, 4, 0);
    grid->addWidget(Command11, 4, 2);
    grid->addWidget(Command12, 4, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget *frmSetupWiz3::createDeletionFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("表書きの削除(&D)"), body());
    auto *row = new QHBoxLayout(frame);
    Combo1 = typingBox(frame, "Combo1", QStringLiteral("ＭＳ Ｐゴシック"));
    Command13 = make<QPushButton>(frame, QStringLiteral("Command13"), QStringLiteral("削　除(&K)"));
    row->addWidget(Combo1, 1);
    row->addWidget(Command13);
    return frame;
}

void frmSetupWiz3::loadStep()
{
    fillDeleteList();
    Picture1->addNote(HintNote);
    QStringList suggestions;
    registration::FillSuggestionList(suggestions);
    Combo2->addItems(suggestions);
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QString());
}

void frmSetupWiz3::fillDeleteList()
{
    Combo1->addItems(registration::registeredInscriptions(services().state.inscriptions));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

// Leaving the box, the toolkit takes a typed text that equals a list entry
// for a pick from the list; leaving it is no pick.
bool frmSetupWiz3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Combo2 || event->type() != QEvent::FocusOut)
        return WizardPageFrame::eventFilter(watched, event);
    {
        const QScopedValueRollback leaving(m_leavingSuggestionBox, true);
        Combo2->event(event);
    }
    combo2LostFocus();
    return true;
}

void frmSetupWiz3::combo2Click()
{
    if (m_leavingSuggestionBox)
        return;
    Label16->setVisible(false);
    Text10->setText(registration::trimBlanks(Combo2->currentText()));
}

// A suggestion's form (a full-width blank first) typed or left in the box
// reaches the registration box before a button's click is handled.
void frmSetupWiz3::combo2LostFocus()
{
    Label16->setVisible(false);
    const QString text = Combo2->currentText();
    if (!text.startsWith(u'\u3000'))
        return;
    const QList<uint> characters = text.toUcs4();
    const QList<uint> copied = characters.mid(1, CopiedCharacters);
    Text10->setText(registration::trimBlanks(QString::fromUcs4(reinterpret_cast<const char32_t *>(copied.data()),
                                                               copied.size())));
}

void frmSetupWiz3::command11Click()
{
    const registration::InscriptionResult result
        = registration::RegisterInscription(services().state.inscriptions, Text10->text());
    Text10->setText(result.text);
    if (!result.done()) {
        refuse(services().messages, result.message, this);
        return;
    }
    // The delete box's list grows; the text the user left in it stays.
    const QString deleteText = Combo1->currentText();
    Combo1->addItem(result.text);
    Combo1->setEditText(deleteText);
    services().mainWindow.appendInscription(result.text);
    Label16->setText(result.text + registration::InscriptionRegisteredSuffix);
    Label16->setVisible(true);
}

void frmSetupWiz3::command12Click()
{
    Text10->clear();
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QString());
    Label16->setVisible(false);
    Combo2->setFocus();
}

void frmSetupWiz3::command13Click()
{
    InscriptionList &inscriptions = services().state.inscriptions;
    const registration::InscriptionResult result = registration::DeleteInscription(inscriptions, Combo1->currentText());
    if (!result.done()) {
        refuse(services().messages, result.message, this);
        return;
    }
    Combo1->clear();
    services().mainWindow.refillInscriptionList(registration::registeredInscriptions(inscriptions));
    fillDeleteList();
    Combo1->setEditText(registration::InscriptionDeletedText);
}

} // namespace settings
