/*
 * Tests the size and inscription registration panels on both windows that host them, the settings
 * dialog and the setup wizard. PanelHost builds one of two rigs and hands out the drivers, the
 * program state and the scripted message boxes, so each test body is written once and fed a Host
 * column. Each test registers through the drivers. It then checks the state, the messages asked,
 * widget geometry, or what afterRestart reads back once the data file has been written to a
 * temporary folder.
 */
#include "SettingsDialogRig.h"
#include "tests/settings/drivers/InscriptionRegistrationDriver.h"
#include "tests/settings/drivers/SettingsDialogDriver.h"
#include "tests/settings/drivers/SizeRegistrationDriver.h"
#include "tests/settings/drivers/WizardSummaryPageDriver.h"
#include "tests/settings/wizard/WizardRig.h"

#include "core/SetupDataFile.h"
#include "settings/registration/SizeGrid.h"
#include "settings/registration/SizeRegistration.h"
#include "settings/wizard/WizardInscriptionsPage.h"
#include "settings/wizard/WizardSizesPage.h"
#include "settings/wizard/WizardSummaryPage.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::ScriptedMessageBoxes;
using core::ProgramState;
using core::readSetupDataFile;
using core::SetupDataFile;
using core::writeSetupDataFile;

using namespace settings;
using testsupport::InscriptionRegistrationDriver;
using testsupport::SettingsDialogDriver;
using testsupport::SizeRegistrationDriver;
using testsupport::WizardSummaryPageDriver;

namespace {

enum class Host { SettingsDialog, SetupWizard };

// The registration panels on either window that shows them: the settings
// dialog on its tab or the wizard's sizes and inscriptions pages.
class PanelHost
{
public:
    // Only the rig for the chosen host is made; the other pointer stays null, and the accessors
    // below choose by that.
    explicit PanelHost(Host host)
        : m_host(host)
    {
        if (host == Host::SettingsDialog)
            m_dialog = std::make_unique<SettingsDialogRig>();
        else
            m_wizard = std::make_unique<WizardRig>();
    }

    // Both rigs expose state and messages under the same member names.
    ProgramState &state() { return m_dialog ? m_dialog->state : m_wizard->state; }
    ScriptedMessageBoxes &messages() { return m_dialog ? m_dialog->messages : m_wizard->messages; }

    QWidget *sizeWindow()
    {
        if (m_dialog)
            return m_dialog->dialog();
        // The dialog is returned as it is, while the wizard opens its sizes page.
        return m_wizard->open<WizardSizesPage>(WizardPage::Sizes);
    }
    QWidget *inscriptionWindow()
    {
        if (m_dialog) {
            // Tab 2 is selected before the driver looks for the inscription widgets.
            m_dialog->dialog()->selectTab(2);
            return m_dialog->dialog();
        }
        return m_wizard->open<WizardInscriptionsPage>(WizardPage::Inscriptions);
    }
    // Tab 5 of the dialog, the wizard's last page.
    QTableWidget *sizeGrid()
    {
        if (m_dialog) {
            m_dialog->dialog()->selectTab(5);
            return SettingsDialogDriver(*m_dialog->dialog()).sizeListTab().sizeGrid();
        }
        return WizardSummaryPageDriver(*m_wizard->open<WizardSummaryPage>(WizardPage::Summary)).sizeGrid();
    }
    SizeRegistrationDriver sizes()
    {
        // The driver is given the window and the set of object names to look for, which differ
        // between the two hosts.
        return {*sizeWindow(),
                m_host == Host::SettingsDialog ? SizeRegistrationDriver::DialogNames
                                               : SizeRegistrationDriver::WizardNames};
    }
    InscriptionRegistrationDriver inscriptions()
    {
        return {*inscriptionWindow(),
                m_host == Host::SettingsDialog ? InscriptionRegistrationDriver::DialogNames
                                               : InscriptionRegistrationDriver::WizardNames};
    }

private:
    Host m_host;
    std::unique_ptr<SettingsDialogRig> m_dialog;
    std::unique_ptr<WizardRig> m_wizard;
};

const QString SmallStrip = QStringLiteral("短冊小");

// The tables as the next start reads them from the data file.
std::unique_ptr<ProgramState> afterRestart(ProgramState &state)
{
    // The folder and its file are removed when folder goes out of scope, after the state has been
    // read back.
    QTemporaryDir folder;
    const QString path = folder.filePath(SetupDataFile::FileName);
    // An empty string from writeSetupDataFile means success; anything else ends the run.
    if (!writeSetupDataFile(state, path).isEmpty())
        qFatal("the data file was not written");
    auto read = std::make_unique<ProgramState>();
    readSetupDataFile(*read, path);
    return read;
}

void addHosts()
{
    // The single host column shared by the one-column data functions.
    QTest::addColumn<Host>("host");
}

const char *hostName(Host host)
{
    return host == Host::SettingsDialog ? "dialog" : "wizard";
}

void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    // qFatal ends the whole test run, not only the current case.
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
}

} // namespace

// Registers Host with the meta-type system, so that it can be a QTest data column.
Q_DECLARE_METATYPE(Host)

class RegistrationPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTakeTheFormTheDataFileGivesBack_data();
    void namesTakeTheFormTheDataFileGivesBack();
    void sizesLargerThanTheLargestPaperAreRefused_data();
    void sizesLargerThanTheLargestPaperAreRefused();
    void theDeletionBoxKeepsItsTextAfterTheFirstSize_data();
    void theDeletionBoxKeepsItsTextAfterTheFirstSize();
    void longNamesKeepTheWindowOnTheScreen_data();
    void longNamesKeepTheWindowOnTheScreen();
    void theDoneLabelShowsTheWholeInscription_data();
    void theDoneLabelShowsTheWholeInscription();
    void typingASuggestionCopiesOnlyOnTheWizard_data();
    void typingASuggestionCopiesOnlyOnTheWizard();
    void sizeGridHeadingsStayInSightOfALongName_data();
    void sizeGridHeadingsStayInSightOfALongName();
};

// Characters CP932 writes under the code of another: the duplicate check
// must see the name the file will hold, and that name must come back.
void RegistrationPanelTest::namesTakeTheFormTheDataFileGivesBack_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const struct
    {
        char16_t typed, kept;
    } characters[] = {
        {u'\u301C', u'\uFF5E'}, {u'\u2212', u'\uFF0D'}, {u'\u00A5', u'\\'},
        {u'\u203E', u'~'},      {u'\u2016', u'\u2225'}, {u'\u2014', u'\u2015'},
        {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00AC', u'\uFFE2'},
    };
    // Nine character pairs on each of two hosts make 18 rows, each named by host and the code of
    // the typed character.
    for (Host host : {Host::SettingsDialog, Host::SetupWizard}) {
        for (const auto &c : characters) {
            QTest::addRow("%s U+%04X", host == Host::SettingsDialog ? "dialog" : "wizard", unsigned(c.typed))
                << host << QString(QChar(c.typed)) << QString(QChar(c.kept));
        }
    }
}

void RegistrationPanelTest::namesTakeTheFormTheDataFileGivesBack()
{
    QFETCH(Host, host);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    PanelHost panels(host);

    const SizeRegistrationDriver sizes = panels.sizes();
    // The name carrying the typed character is accepted without a message.
    sizes.registerSize(SmallStrip, QStringLiteral("波") + typed);
    QVERIFY(panels.messages().asked().isEmpty());
    // The same name written with the kept character is refused as a duplicate, so the check
    // compares the stored form.
    sizes.registerSize(SmallStrip, QStringLiteral("波") + kept);
    QCOMPARE(panels.messages().asked().size(), 1);
    QCOMPARE(panels.messages().asked().first().text, registration::DuplicateSizeName);

    const InscriptionRegistrationDriver inscriptions = panels.inscriptions();
    inscriptions.registerInscription(QStringLiteral("御礼") + typed);
    // The registration box shows the inscription already turned into its kept form.
    QCOMPARE(inscriptions.registrationBox()->text(), QStringLiteral("御礼") + kept);
    inscriptions.registerInscription(QStringLiteral("御礼") + kept);
    // The kept form is refused as a duplicate, which is the second message.
    QCOMPARE(panels.messages().asked().size(), 2);

    ProgramState &state = panels.state();
    QCOMPARE(registration::registeredSizeNames(state.sizes), QStringList{QStringLiteral("波") + kept});
    QCOMPARE(state.inscriptions.count(), 1);
    QCOMPARE(state.inscriptions.at(0), QStringLiteral("御礼") + kept);
    // Writing and reading the data file must give back the same names.
    const std::unique_ptr<ProgramState> read = afterRestart(state);
    QCOMPARE(registration::registeredSizeNames(read->sizes), registration::registeredSizeNames(state.sizes));
    QCOMPARE(read->inscriptions.at(0), state.inscriptions.at(0));
}

// A strip larger than A3 would print an empty page or lose its name; a
// width the data file cannot hold would be stored as 0.
void RegistrationPanelTest::sizesLargerThanTheLargestPaperAreRefused_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("accepted");
    const struct
    {
        const char *name, *width, *height;
        bool accepted;
    } cases[] = {
        {"A3 itself", "297", "420", true},
        {"a millimetre wider", "298", "420", false},
        {"a millimetre taller", "297", "421", false},
        {"30000 square", "30000", "30000", false},
        {"the spinner's maximum", "60", "1000", false},
        {"beyond 16 bits", "99999", "192", false},
        {"no number", "abc", "192", false},
    };
    for (Host host : {Host::SettingsDialog, Host::SetupWizard}) {
        for (const auto &c : cases) {
            QTest::addRow("%s: %s", host == Host::SettingsDialog ? "dialog" : "wizard", c.name)
                << host << QString::fromLatin1(c.width) << QString::fromLatin1(c.height) << c.accepted;
        }
    }
}

void RegistrationPanelTest::sizesLargerThanTheLargestPaperAreRefused()
{
    QFETCH(Host, host);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, accepted);
    PanelHost panels(host);
    const SizeRegistrationDriver sizes = panels.sizes();
    // Width and height are typed as text, so abc reaches the panel's own parsing.
    sizes.registerSize(SmallStrip, QStringLiteral("大きな短冊"), width, height);
    QCOMPARE(panels.state().sizes.count(), accepted ? 1 : 0);
    // The done label shows only on acceptance. isVisibleTo measures visibility against the panel,
    // even while the window is hidden.
    QCOMPARE(sizes.doneLabel()->isVisibleTo(sizes.panel()), accepted);
    if (!accepted) {
        QCOMPARE(panels.messages().asked().size(), 1);
        QCOMPARE(panels.messages().asked().first().text, registration::SizeNotAccepted);
    }
}

void RegistrationPanelTest::theDeletionBoxKeepsItsTextAfterTheFirstSize_data()
{
    addHosts();
    QTest::newRow("dialog") << Host::SettingsDialog;
    QTest::newRow("wizard") << Host::SetupWizard;
}

// Qt makes the first item added the current one; a press of 削除 must not
// delete the size just registered.
void RegistrationPanelTest::theDeletionBoxKeepsItsTextAfterTheFirstSize()
{
    QFETCH(Host, host);
    PanelHost panels(host);
    const SizeRegistrationDriver sizes = panels.sizes();
    sizes.registerSize(SmallStrip, QStringLiteral("初めての短冊"));
    QCOMPARE(sizes.deletionBox()->count(), 1);
    // The deletion box lists the new size but shows no current text.
    QCOMPARE(sizes.deletionBox()->currentText(), QString());
    sizes.deleteButton()->click();
    QCOMPARE(panels.state().sizes.count(), 1);
    // Delete with empty text asks DataNotFound and leaves the size in place.
    QCOMPARE(panels.messages().asked().last().text, registration::DataNotFound);
}

void RegistrationPanelTest::longNamesKeepTheWindowOnTheScreen_data()
{
    addHosts();
    QTest::newRow("dialog") << Host::SettingsDialog;
    QTest::newRow("wizard") << Host::SetupWizard;
}

// A 300-character size and a 150-character inscription, registered before
// the window opens and once more while it is open.
void RegistrationPanelTest::longNamesKeepTheWindowOnTheScreen()
{
    QFETCH(Host, host);
    PanelHost panels(host);
    const QString longSize = QString(300, QChar(u'長'));
    const QString longInscription = QString(150, QChar(u'祝'));
    ProgramState &state = panels.state();
    // Registered straight into the state, so the panels show them when first opened.
    QVERIFY(registration::appendRegisteredSize(state.sizes, SmallStrip, longSize, {}, {}));
    state.inscriptions.append(longInscription);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Shows the window and requires its frame, title bar included, to lie within the screen's
    // available area; the message gives the frame's size and place.
    const auto onScreen = [&](QWidget *window) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(frame.x())
                                .arg(frame.y())));
    };
    const SizeRegistrationDriver sizes = panels.sizes();
    onScreen(sizes.window());
    // A 299-character prefix differs from the first name, so it registers as a second size.
    sizes.registerSize(SmallStrip, longSize.left(299));
    QCOMPARE(state.sizes.count(), 2);
    onScreen(sizes.window());

    const InscriptionRegistrationDriver inscriptions = panels.inscriptions();
    onScreen(inscriptions.window());
    inscriptions.registerInscription(longInscription.left(149));
    QCOMPARE(state.inscriptions.count(), 2);
    onScreen(inscriptions.window());
}

void RegistrationPanelTest::theDoneLabelShowsTheWholeInscription_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<int>("length");
    for (Host host : {Host::SettingsDialog, Host::SetupWizard}) {
        // Lengths from 2 up to 150 characters, made by repeating 寒中見舞 and cutting it to length.
        for (int length : {2, 4, 5, 12, 40, 150})
            QTest::addRow("%s, %d characters", hostName(host), length) << host << length;
    }
}

// "寒中見舞　登録完了" lost its last character: the label had only the
// width of the labels above it.
void RegistrationPanelTest::theDoneLabelShowsTheWholeInscription()
{
    QFETCH(Host, host);
    QFETCH(int, length);
    PanelHost panels(host);
    const InscriptionRegistrationDriver inscriptions = panels.inscriptions();
    QWidget *window = inscriptions.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The width before registering, to check later that the window keeps it.
    const int width = window->width();

    QString inscription;
    while (inscription.size() < length)
        inscription += QStringLiteral("寒中見舞");
    inscription.truncate(length);
    inscriptions.registerInscription(inscription);
    QLabel *label = inscriptions.doneLabel();
    QCOMPARE(label->text(), inscription + QStringLiteral("　登録完了"));
    const auto wholeTextShows = [label] {
        const QRect room = label->contentsRect();
        // Measures the text wrapped to the label's content width. It fits when the needed size
        // lies within the content rectangle.
        const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
        return label->isVisible() && needed.width() <= room.width() && needed.height() <= room.height();
    };
    // QTRY_VERIFY2 retries for a while, so a layout pass after registration can settle before the
    // check fails.
    QTRY_VERIFY2(wholeTextShows(),
                 qPrintable(QStringLiteral("%1 x %2 shown")
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
    // The label must fit the whole text without widening the window.
    QCOMPARE(window->width(), width);
}

void RegistrationPanelTest::typingASuggestionCopiesOnlyOnTheWizard_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("copied");
    QTest::newRow("dialog, a suggestion") << Host::SettingsDialog << QStringLiteral("御祝") << QString();
    QTest::newRow("dialog, blank first") << Host::SettingsDialog << QStringLiteral("　御祝") << QString();
    QTest::newRow("wizard, a suggestion") << Host::SetupWizard << QStringLiteral("御祝") << QString();
    // Only the wizard copies typed text, and only when it begins with a full-width space, which
    // the copy drops.
    QTest::newRow("wizard, blank first")
        << Host::SetupWizard << QStringLiteral("　御祝") << QStringLiteral("御祝");
}

// Text typed into the suggestion box and left with Tab: the toolkit would
// take one that equals an entry for a pick from the list.
void RegistrationPanelTest::typingASuggestionCopiesOnlyOnTheWizard()
{
    QFETCH(Host, host);
    QFETCH(QString, typed);
    QFETCH(QString, copied);
    PanelHost panels(host);
    const InscriptionRegistrationDriver inscriptions = panels.inscriptions();
    showActive(inscriptions.window());
    QComboBox *box = inscriptions.suggestionBox();
    box->setFocus();
    // An input-method commit types the text as an IME would, without key events.
    QInputMethodEvent typing;
    typing.setCommitString(typed);
    QApplication::sendEvent(box, &typing);
    QCOMPARE(box->currentText(), typed);
    // Tab takes focus out of the box, and that is when a typed suggestion may be copied.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(inscriptions.registrationBox()->text(), copied);

    // A pick from the list copies on either window.
    const int pick = box->findText(QStringLiteral("御年賀"));
    box->setCurrentIndex(pick);
    // setCurrentIndex does not emit activated, so the test emits it as a user's pick would.
    emit box->activated(pick);
    QCOMPARE(inscriptions.registrationBox()->text(), QStringLiteral("御年賀"));
}

void RegistrationPanelTest::sizeGridHeadingsStayInSightOfALongName_data()
{
    addHosts();
    QTest::newRow("dialog") << Host::SettingsDialog;
    QTest::newRow("wizard") << Host::SetupWizard;
}

// Each column is as wide as its heading; a 300-character name does not
// widen the first one out of the grid's sight.
void RegistrationPanelTest::sizeGridHeadingsStayInSightOfALongName()
{
    QFETCH(Host, host);
    PanelHost panels(host);
    const QString longName(300, QChar(u'長'));
    // Registered straight into the state, so the grid lists the long name when it opens.
    QVERIFY(registration::appendRegisteredSize(panels.state().sizes, SmallStrip, longName, {}, {}));
    QTableWidget *grid = panels.sizeGrid();
    grid->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid->window()));
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 0)->text(), longName);
    const QHeaderView *header = grid->horizontalHeader();
    // Only the first four headings are checked. Each section must be narrower than twice the width
    // of its heading's text.
    for (int column = 0; column < 4; ++column) {
        const QString heading = registration::SizeGrid::headings().at(column);
        QCOMPARE(grid->horizontalHeaderItem(column)->text(), heading);
        const int headingWidth = header->fontMetrics().horizontalAdvance(heading);
        QVERIFY2(header->sectionSize(column) < 2 * headingWidth, qPrintable(QString::number(column)));
    }
    // Column 1 starts inside the viewport, so column 0 did not grow to the long name.
    QVERIFY(header->sectionPosition(1) < grid->viewport()->width());
}

QTEST_MAIN(RegistrationPanelTest)
#include "RegistrationPanelTest.moc"
