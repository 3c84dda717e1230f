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
} // namespace platform

namespace core {
class MainWindowLink;
}

namespace settings {

namespace registration {

// Where the settings dialog's inscription tab and the wizard's inscription
// page differ.
struct InscriptionRegistrationPanelOptions
{
    static InscriptionRegistrationPanelOptions settingsDialog();
    static InscriptionRegistrationPanelOptions setupWizard();

    // The controls' design names on the window that holds the panel.
    const char *suggestionBoxName = nullptr;
    const char *doneLabelName = nullptr;
    const char *deletionBoxName = nullptr;
    // The two labels' design names, where the window gives them one.
    const char *suggestionLabelName = nullptr;
    const char *registrationLabelName = nullptr;

    QString suggestionFace;
    QString suggestionLabel;
    QString registerCaption;
    QString registrationFrameTitle;
    QString deletionFrameTitle;
    QString doneText;
    QString registrationBoxTip;
    // The hint under the buttons; the wizard shows it in its heading band
    // instead.
    bool showsHint = false;
    // The wizard: a pick or a suggestion left in the box reaches the
    // registration box trimmed, at most five characters after a leading
    // full-width blank; ｷｬﾝｾﾙ puts the focus back on the suggestions.
    bool copiesOnLeavingSuggestions = false;
};

// Registering an inscription, from the suggestions or typed, and deleting
// one. The main window's inscription list follows at once.
class InscriptionRegistrationPanel : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Hint = QStringLiteral(
        "リストに該当する表書きがない場合は、「登録する表書き」に表書きを入力してください。");

    InscriptionRegistrationPanel(core::ProgramState &state, platform::MessageBoxes &messages,
                                 core::MainWindowLink &mainWindow,
                                 InscriptionRegistrationPanelOptions options, QWidget *parent = nullptr);

    // The registered inscriptions into the delete box, the suggestions into
    // the suggestion box.
    void fillDeletionList();
    void fillSuggestionBox();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createRegistrationFrame();
    QWidget *createDeletionFrame();
    void connectHandlers();

    void pickSuggestion();
    void leaveSuggestionBox();
    void registerInscription();
    void clearEntries();
    void deleteInscription();

    core::ProgramState &m_state;
    platform::MessageBoxes &m_messages;
    core::MainWindowLink &m_mainWindow;
    const InscriptionRegistrationPanelOptions m_options;
    bool m_leavingSuggestionBox = false;

    QComboBox *m_suggestionBox = nullptr;
    QLineEdit *m_registrationBox = nullptr;
    QLabel *m_doneLabel = nullptr;
    QPushButton *m_registerButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QComboBox *m_deletionBox = nullptr;
    QPushButton *m_deleteButton = nullptr;
};

} // namespace registration

} // namespace settings
