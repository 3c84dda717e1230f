/*
 * Builds the size registration panel's controls and runs its jobs against the program state's
 * paper-kind catalogue and registered-size table. The constructor lays out the template list, the
 * millimetre boxes, the name row and the deletion frame, then wires the handlers; the two lists
 * stay empty until fillTemplateList and fillDeletionList are called. Picking a template fills the
 * hidden kind box, the kind row and the default millimetres. Registering checks the name, may ask
 * about the kind's own name, refuses through the shared checks, then adds the size to the table,
 * the deletion list and the main window. Deleting finds an entry by its stored name and rebuilds
 * the deletion list.
 */
#include "settings/registration/SizeRegistrationPanel.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "platform/base/Cp932.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "core/MainWindowLink.h"
#include "settings/controls/DialogControls.h"
#include "settings/controls/SpinnerBox.h"
#include "settings/registration/SizeRegistration.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::MsgAnswer;
using platform::MsgIcon;
using platform::UpDown;
using core::PaperKind;
using core::PaperKindCatalogue;
using core::RegisteredSizeTable;

namespace settings::registration {

namespace {

// Shown beside the height box while checkHeight finds the height too far under the picked kind's
// height.
const QString HeightWarning
    = QStringLiteral("名書きが正しく表示されない場合があります。ひな形を変更してください。");
const QString NameHint = QStringLiteral("オリジナル仏事用大等、全角２５文字以内で入力して下さい。");
const QString TemplateHint = QStringLiteral("ひな形は、短冊の縦のサイズを基準に選択して下さい。");

} // namespace

// The options are moved into a const member, so they are fixed for the panel's life; every create
// function reads them.
SizeRegistrationPanel::SizeRegistrationPanel(core::ProgramState &state, platform::MessageBoxes &messages,
                                             core::MainWindowLink &mainWindow,
                                             SizeRegistrationPanelOptions options, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_messages(messages)
    , m_mainWindow(mainWindow)
    , m_options(std::move(options))
{
    // The object name lets the panel be found with findChild, as the controls are by their design
    // names.
    setObjectName(QStringLiteral("sizeRegistration"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // No frame title: one untitled group box holds the template rows, the millimetre frame and the
    // name rows, in that order. With a title, only the template rows sit in the titled frame and
    // the other two go straight into the panel's column.
    if (m_options.templateFrameTitle.isEmpty()) {
        auto *frame = new QGroupBox(this);
        auto *rows = new QVBoxLayout(frame);
        rows->addWidget(createTemplateRows(frame));
        rows->addWidget(createSizeFrame(frame));
        rows->addWidget(createNameRows(frame));
        column->addWidget(frame);
    } else {
        auto *frame = new QGroupBox(m_options.templateFrameTitle, this);
        (new QVBoxLayout(frame))->addWidget(createTemplateRows(frame));
        column->addWidget(frame);
        column->addWidget(createSizeFrame(this));
        column->addWidget(createNameRows(this));
    }
    // The deletion frame comes last in both layouts, and connectHandlers must run after every
    // create function, since it connects to the pointers they set.
    column->addWidget(createDeletionFrame());
    connectHandlers();
}

QWidget *SizeRegistrationPanel::createTemplateRows(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Fixed pitch, so that the sizes of the templates line up. A list the
    // user cannot type into: every size is registered under a kind the
    // catalogue has.
    m_templateBox = DialogControls::make<QComboBox>(area, QLatin1String(m_options.templateBoxName));
    m_templateBox->setFont(DialogControls::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25));
    // AdjustToContents widens the box to its longest entry, so whole template texts in the
    // wizard's list are not cut off.
    m_templateBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Hidden box holding the kind name of the last pick; registerSize compares the entered name
    // with it to decide whether to ask the kind-name question.
    m_pickedKindBox = DialogControls::make<QLineEdit>(area, QStringLiteral("Text4"));
    m_pickedKindBox->setVisible(false);
    grid->addWidget(DialogControls::label(area, m_options.templateLabel, m_templateBox), 0, 0);
    grid->addWidget(DialogControls::label(area, m_options.templateHeading), 0, 1);
    // The list spans both columns under the label and heading; column 1 takes the spare width.
    grid->addWidget(m_templateBox, 1, 0, 1, 2);
    grid->addWidget(DialogControls::hint(area, TemplateHint), 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return area;
}

QWidget *SizeRegistrationPanel::createSizeFrame(QWidget *parent)
{
    auto *frame = new QGroupBox(m_options.sizeFrameTitle, parent);
    auto *grid = new QGridLayout(frame);
    m_widthBox = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text20"));
    m_widthSpinner = DialogControls::make<UpDown>(frame, QStringLiteral("UpDown2"), 0, 1000, 1, 0);
    m_heightBox = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text21"));
    m_heightSpinner = DialogControls::make<UpDown>(frame, QStringLiteral("UpDown3"), 0, 1000, 1, 0);
    // Both warnings sit in column 3, right of their spinners, and are shown or hidden by
    // checkWidth and checkHeight.
    m_widthWarning
        = DialogControls::warning(frame, QLatin1String(m_options.widthWarningName), SizeNotAccepted);
    m_heightWarning = DialogControls::warning(frame, QStringLiteral("Label22"), HeightWarning);
    grid->addWidget(DialogControls::label(frame, QStringLiteral("横（幅）"), m_widthBox), 0, 0);
    grid->addWidget(m_widthBox, 0, 1);
    grid->addWidget(m_widthSpinner, 0, 2);
    grid->addWidget(m_widthWarning, 0, 3);
    grid->addWidget(DialogControls::label(frame, QStringLiteral("縦（高さ）"), m_heightBox), 1, 0);
    grid->addWidget(m_heightBox, 1, 1);
    grid->addWidget(m_heightSpinner, 1, 2);
    grid->addWidget(m_heightWarning, 1, 3);
    grid->setColumnStretch(3, 1);
    return frame;
}

QWidget *SizeRegistrationPanel::createNameRows(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    m_nameBox = DialogControls::make<QLineEdit>(area, QStringLiteral("Text5"));
    m_nameBox->setToolTip(QStringLiteral("オリジナル名に変更して登録できます"));
    // The done label carries RegisteredNotice; registerSize shows it and pickTemplate hides it
    // again.
    m_doneLabel = DialogControls::doneLabel(area, QLatin1String(m_options.doneLabelName), RegisteredNotice);
    m_registerButton = DialogControls::make<QPushButton>(area, QLatin1String(m_options.registerButtonName),
                                                         m_options.registerCaption);
    m_cancelButton = DialogControls::make<QPushButton>(area, QLatin1String(m_options.cancelButtonName),
                                                       QStringLiteral("ｷｬﾝｾﾙ"));
    grid->addWidget(DialogControls::label(area, QStringLiteral("短冊サイズのユーザ登録名(&U)"), m_nameBox), 0,
                    0, 1, 4);
    grid->addWidget(m_nameBox, 1, 0, 1, 4);
    grid->addWidget(DialogControls::hint(area, NameHint), 2, 0, 1, 4);
    // Column 1 stretches, which pushes the register and cancel buttons in columns 2 and 3 to the
    // right.
    grid->addWidget(m_doneLabel, 3, 0);
    grid->addWidget(m_registerButton, 3, 2);
    grid->addWidget(m_cancelButton, 3, 3);
    grid->setColumnStretch(1, 1);
    return area;
}

QWidget *SizeRegistrationPanel::createDeletionFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊サイズの削除(&D)"), this);
    frame->setToolTip(QStringLiteral("登録済みののし紙サイズを削除します。"));
    auto *row = new QHBoxLayout(frame);
    m_deletionBox = DialogControls::make<QComboBox>(frame, QStringLiteral("Combo10"));
    // Editable so a size can be typed as well as picked; NoInsert keeps typed text from becoming a
    // new item, and deleteSize reads currentText either way.
    m_deletionBox->setEditable(true);
    m_deletionBox->setInsertPolicy(QComboBox::NoInsert);
    DialogControls::keepDesignedWidth(m_deletionBox);
    m_deleteButton = DialogControls::make<QPushButton>(frame, QLatin1String(m_options.deleteButtonName),
                                                       QStringLiteral("削　除(&K)"));
    row->addWidget(m_deletionBox, 1);
    row->addWidget(m_deleteButton);
    return frame;
}

void SizeRegistrationPanel::connectHandlers()
{
    // With autoDefault off, none of the three buttons becomes the default one when focused, so
    // Enter does not press them inside a dialog.
    for (QPushButton *button : {m_registerButton, m_cancelButton, m_deleteButton})
        button->setAutoDefault(false);
    // activated fires only on a user's pick, not on setCurrentIndex, so clearing or refilling the
    // list never runs pickTemplate.
    connect(m_templateBox, &QComboBox::activated, this, &SizeRegistrationPanel::pickTemplate);
    // Each millimetre box is tied to its spinner, with checkWidth or checkHeight as the check to
    // run.
    tieSpinnerToBox(m_widthSpinner, m_widthBox, this, [this] { checkWidth(); });
    tieSpinnerToBox(m_heightSpinner, m_heightBox, this, [this] { checkHeight(); });
    connect(m_registerButton, &QPushButton::clicked, this, &SizeRegistrationPanel::registerSize);
    connect(m_cancelButton, &QPushButton::clicked, this, &SizeRegistrationPanel::clearEntries);
    connect(m_deleteButton, &QPushButton::clicked, this, &SizeRegistrationPanel::deleteSize);
}

void SizeRegistrationPanel::fillTemplateList()
{
    const PaperKindCatalogue &catalogue = m_state.catalogue;
    // Signals are blocked while the list is rebuilt, so its clearing and index changes reach no
    // handler.
    const QSignalBlocker quiet(m_templateBox);
    m_templateBox->clear();
    // Rows with an empty display text are skipped, so a list index need not equal a catalogue row;
    // pickTemplate finds the row again by the kind name.
    for (int row = 1; row <= core::PaperKindLastIndex; ++row) {
        const QString &text = catalogue.row(row).displayText;
        if (!text.isEmpty())
            m_templateBox->addItem(m_options.listsWholeTemplateTexts ? text : text.left(ListedLength));
    }
    // No entry is chosen afterwards, so registerSize refuses with NoTemplateChosen until the user
    // picks one.
    m_templateBox->setCurrentIndex(-1);
}

void SizeRegistrationPanel::fillDeletionList()
{
    m_deletionBox->clear();
    m_deletionBox->addItems(registeredSizeNames(m_state.sizes));
    // Both the selection and the edit text are emptied, so no old name stays in the editable box.
    m_deletionBox->setCurrentIndex(-1);
    m_deletionBox->setEditText(QString());
}

void SizeRegistrationPanel::pickTemplate()
{
    // A new pick hides the previous registration's done notice and empties the name, so a name
    // from an earlier template is not carried over.
    m_doneLabel->setVisible(false);
    // The first KindNameLength characters are the kind name whether the list shows whole texts or
    // cut ones.
    const QString kindName = templateKindName(m_templateBox->currentText());
    m_pickedKindBox->setText(kindName);
    m_nameBox->clear();
    const std::optional<int> row = templateRow(m_state.catalogue, kindName);
    // Without a catalogue row the refusal is shown and the method returns before the row and
    // millimetres change.
    if (!row) {
        DialogControls::refuse(m_messages, core::CommonTexts::SizeNotFound, this);
        return;
    }
    // Kept for checkHeight, which holds later heights against this kind's height.
    m_pickedKindRow = *row;
    const PaperKind &kind = m_state.catalogue.row(*row);
    // The kind's default millimetres become the starting entries.
    m_widthBox->setText(QString::number(kind.defaultWidthMm));
    m_heightBox->setText(QString::number(kind.defaultHeightMm));
}

void SizeRegistrationPanel::checkWidth()
{
    // Each check beeps and shows its warning when the text fails and hides it otherwise, so the
    // warning follows the latest text.
    const bool tooNarrow = isTooNarrow(m_widthBox->text());
    if (tooNarrow)
        QApplication::beep();
    m_widthWarning->setVisible(tooNarrow);
}

void SizeRegistrationPanel::checkHeight()
{
    const bool tooShort = isTooShort(m_state.catalogue, m_pickedKindRow, m_heightBox->text());
    if (tooShort)
        QApplication::beep();
    m_heightWarning->setVisible(tooShort);
}

void SizeRegistrationPanel::registerSize()
{
    // An empty template text means no pick since the last clear, so nothing is registered.
    if (m_templateBox->currentText().isEmpty()) {
        DialogControls::refuse(m_messages, NoTemplateChosen, this);
        return;
    }
    // An empty name falls back to the kind name, which then equals the hidden kind box and leads
    // to the kind-name question.
    if (m_nameBox->text().isEmpty())
        m_nameBox->setText(templateKindName(m_templateBox->currentText()));
    // Checked, compared and shown as the data file will give it back.
    m_nameBox->setText(platform::Cp932::storedForm(m_nameBox->text()));
    const QString name = m_nameBox->text();
    // Only a name equal to the picked kind's own asks the question; No or Cancel stops the
    // registration.
    if (name == m_pickedKindBox->text() && !askAboutKindName(name))
        return;

    RegisteredSizeTable &sizes = m_state.sizes;
    // refuseNewSize gives one refusal message, if any; only a duplicate name also empties the name
    // box and focuses it for another name.
    if (const auto refusal = refuseNewSize(sizes, name, m_widthBox->text(), m_heightBox->text())) {
        DialogControls::refuse(m_messages, *refusal, this);
        if (*refusal == DuplicateSizeName) {
            m_nameBox->clear();
            m_nameBox->setFocus();
        }
        return;
    }
    // After the checks the deletion list, the table and the main window's size list each get the
    // name before sizeRegistered is emitted, so listeners see all three updated.
    DialogControls::addKeepingText(m_deletionBox, name);
    // The kind stored is the template's kind name, while the size name is what the user entered.
    appendRegisteredSize(sizes, templateKindName(m_templateBox->currentText()), name, m_widthBox->text(),
                         m_heightBox->text());
    m_mainWindow.appendSizeName(name);
    emit sizeRegistered(name);
    // Entries are cleared and the template left unpicked, so the next registration starts with a
    // new pick; the done notice is shown after the clearing.
    clearEntries();
    if (m_options.refillsTemplatesAfterRegistration)
        fillTemplateList();
    m_doneLabel->setVisible(true);
}

// The name is the kind's own: Yes registers it, No asks for another name,
// Cancel empties the entries.
bool SizeRegistrationPanel::askAboutKindName(const QString &name)
{
    const MsgAnswer answer = m_messages.askYesNoCancel(MsgIcon::Information, KindNameQuestionTitle,
                                                       kindNameQuestion(name), this);
    if (answer == MsgAnswer::Yes)
        return true;
    // Both No and Cancel empty the name box.
    m_nameBox->clear();
    if (answer == MsgAnswer::No) {
        m_nameBox->setFocus();
        return false;
    }
    // Cancel also empties the kind and millimetres; the dialog rebuilds its template list, leaving
    // no pick, while the wizard keeps the pick shown.
    m_pickedKindBox->clear();
    m_widthBox->clear();
    m_heightBox->clear();
    if (!m_options.keepsTemplateOnQuestionCancel)
        fillTemplateList();
    return false;
}

// Also run by the cancel button; hides both warnings and leaves no template chosen, but leaves the
// done label as it is.
void SizeRegistrationPanel::clearEntries()
{
    m_pickedKindBox->clear();
    m_nameBox->clear();
    m_widthBox->clear();
    m_heightBox->clear();
    m_widthWarning->setVisible(false);
    m_heightWarning->setVisible(false);
    m_templateBox->setCurrentIndex(-1);
    if (m_options.focusesTemplateOnCancel)
        m_templateBox->setFocus();
}

void SizeRegistrationPanel::deleteSize()
{
    RegisteredSizeTable &sizes = m_state.sizes;
    // The typed or picked name is put into its stored form, so it compares equal to the name
    // stored at registration.
    const int index = findSizeByName(sizes, platform::Cp932::storedForm(m_deletionBox->currentText()));
    // findSizeByName gives count() when no entry matches.
    if (index >= sizes.count()) {
        DialogControls::refuse(m_messages, DataNotFound, this);
        return;
    }
    removeRegisteredSize(sizes, index);
    // The list is rebuilt from the table, so the removed name drops out; the notice is then
    // written into its emptied edit text after the signal.
    fillDeletionList();
    emit sizeDeleted();
    m_deletionBox->setEditText(Deleted);
}

} // namespace settings::registration
