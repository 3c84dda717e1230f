/*
 * Builds a widget with two group boxes. The first registers an inscription picked from the
 * suggestions or typed in; the second deletes a registered one. Registration and deletion both
 * work on ProgramState's inscription list through registerInscriptionIn and deleteInscriptionFrom,
 * and each success is passed at once to the main window through MainWindowLink. The constructor
 * does not fill the two combo boxes, so the holder must call fillSuggestionBox and
 * fillDeletionList. The options choose the object names, texts and fonts, and whether a suggestion
 * left in the box is copied on focus-out, which an event filter handles.
 */
#include "settings/registration/InscriptionRegistrationPanel.h"

#include "core/MainWindowLink.h"
#include "core/ProgramState.h"
#include "settings/controls/DialogControls.h"
#include "settings/registration/InscriptionRegistration.h"
#include "settings/registration/RegistrationTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace settings::registration {

namespace {

// The face of the registration line edit and the deletion box; only the suggestion box takes its
// face from the options.
const QString BoxFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double BoxPoints = 11.25;
// What leaving the suggestion box copies: the characters after the
// leading blank, at most five.
constexpr int CopiedCharacters = 5;

// NoInsert stops the editable box from adding typed text to its own item list when Enter is
// pressed.
QComboBox *typingBox(QWidget *parent, const char *name, const QString &face)
{
    auto *box = DialogControls::make<QComboBox>(parent, QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(DialogControls::japaneseFont(face, BoxPoints));
    DialogControls::keepDesignedWidth(box);
    return box;
}

// A null name leaves the label unnamed; the settings dialog's options give no label names.
QLabel *namedLabel(QLabel *label, const char *name)
{
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

InscriptionRegistrationPanel::InscriptionRegistrationPanel(core::ProgramState &state,
                                                           platform::MessageBoxes &messages,
                                                           core::MainWindowLink &mainWindow,
                                                           InscriptionRegistrationPanelOptions options,
                                                           QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_messages(messages)
    , m_mainWindow(mainWindow)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("inscriptionRegistration"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(createRegistrationFrame());
    column->addWidget(createDeletionFrame());
    // Must come after both frames are built, because it connects to the widgets they create.
    connectHandlers();
}

QWidget *InscriptionRegistrationPanel::createRegistrationFrame()
{
    // The settings dialog leaves registrationFrameTitle empty, so its box has no title.
    auto *frame = new QGroupBox(m_options.registrationFrameTitle, this);
    auto *grid = new QGridLayout(frame);
    m_suggestionBox = typingBox(frame, m_options.suggestionBoxName, m_options.suggestionFace);
    m_registrationBox = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text10"));
    m_registrationBox->setFont(DialogControls::japaneseFont(BoxFace, BoxPoints));
    m_registrationBox->setToolTip(m_options.registrationBoxTip);
    // Starts with doneText, which is empty in the settings dialog and "登録完了" in the wizard;
    // registerInscription replaces the text after each registration.
    m_doneLabel
        = DialogControls::doneLabel(frame, QLatin1String(m_options.doneLabelName), m_options.doneText);
    // "…　登録完了" takes the row's room beside the buttons and wraps there:
    // a long inscription makes it taller, never the window wider.
    DialogControls::takeNoWidth(m_doneLabel);
    m_doneLabel->setWordWrap(true);
    m_registerButton
        = DialogControls::make<QPushButton>(frame, QStringLiteral("Command11"), m_options.registerCaption);
    m_cancelButton
        = DialogControls::make<QPushButton>(frame, QStringLiteral("Command12"), QStringLiteral("ｷｬﾝｾﾙ"));

    grid->addWidget(namedLabel(DialogControls::label(frame, m_options.suggestionLabel, m_suggestionBox),
                               m_options.suggestionLabelName),
                    0, 0);
    grid->addWidget(m_suggestionBox, 1, 0, 1, 4);
    grid->addWidget(
        namedLabel(DialogControls::label(frame, QStringLiteral("登録する表書き(&A)"), m_registrationBox),
                   m_options.registrationLabelName),
        2, 0);
    grid->addWidget(m_registrationBox, 3, 0, 1, 4);
    // The done label shares row 4 with the buttons; column 1 stretches, which keeps both buttons
    // at the right edge.
    grid->addWidget(m_doneLabel, 4, 0, 1, 2);
    grid->addWidget(m_registerButton, 4, 2);
    grid->addWidget(m_cancelButton, 4, 3);
    grid->setColumnStretch(1, 1);
    // Set only in the settings dialog's options.
    if (m_options.showsHint) {
        QLabel *hintLabel = DialogControls::hint(frame, Hint);
        hintLabel->setObjectName(QStringLiteral("Label38"));
        grid->addWidget(hintLabel, 5, 0, 1, 4);
    }
    return frame;
}

QWidget *InscriptionRegistrationPanel::createDeletionFrame()
{
    auto *frame = new QGroupBox(m_options.deletionFrameTitle, this);
    auto *row = new QHBoxLayout(frame);
    // The deletion box always uses BoxFace, whatever the options say.
    m_deletionBox = typingBox(frame, m_options.deletionBoxName, BoxFace);
    m_deleteButton
        = DialogControls::make<QPushButton>(frame, QStringLiteral("Command13"), QStringLiteral("削　除(&K)"));
    row->addWidget(m_deletionBox, 1);
    row->addWidget(m_deleteButton);
    return frame;
}

void InscriptionRegistrationPanel::connectHandlers()
{
    // With auto-default off, no button becomes the default when it takes the focus, so pressing
    // Enter in a box never clicks one.
    for (QPushButton *button : {m_registerButton, m_cancelButton, m_deleteButton})
        button->setAutoDefault(false);
    // A pick in the list copies into the registration box, unless it happens while the box is
    // losing the focus (see pickSuggestion).
    connect(m_suggestionBox, &QComboBox::activated, this, &InscriptionRegistrationPanel::pickSuggestion);
    // The filter intercepts the suggestion box's FocusOut; see eventFilter.
    m_suggestionBox->installEventFilter(this);
    connect(m_registerButton, &QPushButton::clicked, this,
            &InscriptionRegistrationPanel::registerInscription);
    connect(m_cancelButton, &QPushButton::clicked, this, &InscriptionRegistrationPanel::clearEntries);
    connect(m_deleteButton, &QPushButton::clicked, this, &InscriptionRegistrationPanel::deleteInscription);
}

void InscriptionRegistrationPanel::fillDeletionList()
{
    // The index is set to -1 and the edit text emptied, so no entry appears chosen after a refill.
    m_deletionBox->clear();
    m_deletionBox->addItems(registeredInscriptions(m_state.inscriptions));
    m_deletionBox->setCurrentIndex(-1);
    m_deletionBox->setEditText(QString());
}

void InscriptionRegistrationPanel::fillSuggestionBox()
{
    QStringList suggestions;
    // Always starts from a fresh list, because fillSuggestionList only appends.
    fillSuggestionList(suggestions);
    m_suggestionBox->clear();
    m_suggestionBox->addItems(suggestions);
    m_suggestionBox->setCurrentIndex(-1);
    m_suggestionBox->setEditText(QString());
}

// Leaving the box, the toolkit takes a typed text that equals a list entry
// for a pick from the list; leaving it is no pick, so typing alone never
// fills the registration box. Only the wizard copies as the box is left.
bool InscriptionRegistrationPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Every event except the suggestion box's focus loss passes through unchanged.
    if (watched != m_suggestionBox || event->type() != QEvent::FocusOut)
        return QWidget::eventFilter(watched, event);
    {
        // The flag is true only while the box handles its own focus loss, so any activated signal
        // raised then is ignored by pickSuggestion; the rollback restores it when the block ends.
        const QScopedValueRollback leaving(m_leavingSuggestionBox, true);
        // The event is forwarded to the box directly, so it still does its normal focus-out work.
        m_suggestionBox->event(event);
    }
    if (m_options.copiesOnLeavingSuggestions)
        leaveSuggestionBox();
    // Returns true because the box has already received the event; a second delivery would repeat
    // its work.
    return true;
}

void InscriptionRegistrationPanel::pickSuggestion()
{
    // Suppresses the pick that the toolkit reports while the box is being left.
    if (m_leavingSuggestionBox)
        return;
    m_doneLabel->setVisible(false);
    const QString picked = m_suggestionBox->currentText();
    // The wizard trims the pick; the settings dialog copies it exactly as shown.
    m_registrationBox->setText(m_options.copiesOnLeavingSuggestions ? trimBlanks(picked) : picked);
}

// A suggestion's form (a full-width blank first) typed or left in the box
// reaches the registration box before a button's click is handled.
void InscriptionRegistrationPanel::leaveSuggestionBox()
{
    m_doneLabel->setVisible(false);
    const QString text = m_suggestionBox->currentText();
    // Only text in the kept suggestion form is copied. The box's own items are trimmed, so this
    // applies to text typed with a leading U+3000; anything else leaves the registration box as it
    // is.
    if (!text.startsWith(u'\u3000'))
        return;
    const QList<uint> characters = text.toUcs4();
    const QList<uint> copied = characters.mid(1, CopiedCharacters);
    // uint and char32_t are the same width, which lets the buffer be read as char32_t.
    m_registrationBox->setText(
        trimBlanks(QString::fromUcs4(reinterpret_cast<const char32_t *>(copied.data()), copied.size())));
}

void InscriptionRegistrationPanel::registerInscription()
{
    const InscriptionResult result = registerInscriptionIn(m_state.inscriptions, m_registrationBox->text());
    // The trimmed, converted text is written back even on refusal, so the user sees exactly what
    // was checked.
    m_registrationBox->setText(result.text);
    if (!result.done()) {
        DialogControls::refuse(m_messages, result.message, this);
        return;
    }
    // The delete box's list grows; the text the user left in it stays.
    DialogControls::addKeepingText(m_deletionBox, result.text);
    // Appended rather than refilled, because a registration always adds at the end.
    m_mainWindow.appendInscription(result.text);
    m_doneLabel->setText(result.text + InscriptionRegisteredSuffix);
    m_doneLabel->setVisible(true);
}

void InscriptionRegistrationPanel::clearEntries()
{
    m_suggestionBox->setCurrentIndex(-1);
    m_suggestionBox->setEditText(QString());
    m_registrationBox->clear();
    m_doneLabel->setVisible(false);
    // Only the wizard moves the focus back to the suggestions.
    if (m_options.copiesOnLeavingSuggestions)
        m_suggestionBox->setFocus();
}

void InscriptionRegistrationPanel::deleteInscription()
{
    core::InscriptionList &inscriptions = m_state.inscriptions;
    const InscriptionResult result = deleteInscriptionFrom(inscriptions, m_deletionBox->currentText());
    if (!result.done()) {
        DialogControls::refuse(m_messages, result.message, this);
        return;
    }
    // The main window's list is refilled whole, because the deletion shifts the entries after the
    // deleted one.
    m_mainWindow.refillInscriptionList(registeredInscriptions(inscriptions));
    fillDeletionList();
    // Set after fillDeletionList, which empties the edit text.
    m_deletionBox->setEditText(InscriptionDeletedText);
}

} // namespace settings::registration
