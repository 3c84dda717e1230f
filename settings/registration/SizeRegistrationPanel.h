#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class ProgramState;
} // namespace core

namespace platform {
class MessageBoxes;
class UpDown;
} // namespace platform

namespace core {
class MainWindowLink;
}

namespace settings {

namespace registration {

// Where the settings dialog's size tab and the wizard's sizes page differ.
struct SizeRegistrationPanelOptions
{
    static SizeRegistrationPanelOptions settingsDialog();
    static SizeRegistrationPanelOptions setupWizard();

    // The controls' design names on the window that holds the panel.
    const char *templateBoxName = nullptr;
    const char *widthWarningName = nullptr;
    const char *doneLabelName = nullptr;
    const char *registerButtonName = nullptr;
    const char *cancelButtonName = nullptr;
    const char *deleteButtonName = nullptr;

    QString templateLabel;
    QString templateHeading;
    // Empty: the template, the millimetres and the name share one frame
    // without a title. Otherwise the template has a frame of its own with
    // this title and the name row stands without a frame.
    QString templateFrameTitle;
    QString sizeFrameTitle;
    QString registerCaption;

    // The wizard lists the templates' whole texts (the B5 strip sheets'
    // page counts too); the dialog lists their first 16 characters.
    bool listsWholeTemplateTexts = false;
    // The dialog starts its template list over after a registration.
    bool refillsTemplatesAfterRegistration = false;
    // Cancel in the kind-name question: the wizard keeps the picked
    // template, the dialog starts the list over.
    bool keepsTemplateOnQuestionCancel = false;
    // The wizard's ｷｬﾝｾﾙ puts the focus back on the template box.
    bool focusesTemplateOnCancel = false;
};

// Registering a strip size from a template and deleting one by name, with
// the checks and messages of the size registration. The main window's size
// list follows at once.
class SizeRegistrationPanel : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Deleted = QStringLiteral("　削除しました。");
    static constexpr int ListedLength = 16;

    SizeRegistrationPanel(core::ProgramState &state, platform::MessageBoxes &messages,
                          core::MainWindowLink &mainWindow, SizeRegistrationPanelOptions options,
                          QWidget *parent = nullptr);

    // The templates: catalogue rows 1 to core::PaperKindLastIndex.
    void fillTemplateList();
    // The deletion list: every registered size's name.
    void fillDeletionList();

signals:
    void sizeRegistered(const QString &name);
    // The size is out of the table and the panel's deletion list.
    void sizeDeleted();

private:
    QWidget *createTemplateRows(QWidget *parent);
    QWidget *createSizeFrame(QWidget *parent);
    QWidget *createNameRows(QWidget *parent);
    QWidget *createDeletionFrame();
    void connectHandlers();

    void pickTemplate();
    void checkWidth();
    void checkHeight();
    void registerSize();
    bool askAboutKindName(const QString &name);
    void clearEntries();
    void deleteSize();

    core::ProgramState &m_state;
    platform::MessageBoxes &m_messages;
    core::MainWindowLink &m_mainWindow;
    const SizeRegistrationPanelOptions m_options;

    QComboBox *m_templateBox = nullptr;
    QLineEdit *m_pickedKindBox = nullptr; // hidden: the kind of the last pick
    // The catalogue row of the last pick, whose default height the height
    // check holds an entry against; no job changes it.
    int m_pickedKindRow = 0;
    QLineEdit *m_widthBox = nullptr;
    platform::UpDown *m_widthSpinner = nullptr;
    QLineEdit *m_heightBox = nullptr;
    platform::UpDown *m_heightSpinner = nullptr;
    QLabel *m_widthWarning = nullptr;
    QLabel *m_heightWarning = nullptr;
    QLineEdit *m_nameBox = nullptr;
    QLabel *m_doneLabel = nullptr;
    QPushButton *m_registerButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QComboBox *m_deletionBox = nullptr;
    QPushButton *m_deleteButton = nullptr;
};

} // namespace registration

} // namespace settings
