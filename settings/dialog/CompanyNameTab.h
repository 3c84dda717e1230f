#pragma once

#include "settings/SettingsNamespace.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace page {
class EditorDialogs;
}

namespace platform {
class FontLibrary;
class MessageBoxes;
class RichEdit;
class VerticalRichTextBox;
class UpDown;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace settings {

// The font size the font-size box applies: a whole number of points from 1
// to 500, a fraction rounded half to even; nothing for an empty text, no
// number or a size beyond that, which leaves the selection as it was.
std::optional<int> companyNameFontSize(const QString &text);

// Tab "社名の登録　　" of the settings dialog: the company names for
// celebration (祝のし, RichTextBox2, left) and condolence (仏のし,
// RichTextBox1, right) envelopes as vertical rich text, each kept in a file
// the user names. The files' paths live in the program state; the texts live
// as long as the tab and are loaded again when it is made anew.
class CompanyNameTab : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        ProgramState &state;
        FontLibrary &fonts;
        MessageBoxes &messages;
        // The save dialog.
        page::EditorDialogs &dialogs;
        // Where the save dialog starts when no folder for saved files is set.
        QString documentsFolder;
    };

    explicit CompanyNameTab(Services services, QWidget *parent = nullptr);
    ~CompanyNameTab() override;

    static inline const QString DefaultFace = QStringLiteral("ＭＳ Ｐ明朝");

    // The dialog's last load step: places both boxes and fills them from
    // their files, every face turned into its vertical "@" face.
    void LoadCompanyNameBoxes();

    // The questions before the dialog closes, 仏のし first. False keeps the
    // dialog open: Cancel, or Yes, which saves that box and leaves the
    // user to close again.
    bool queryClose();

    enum class SaveOutcome { Saved, Cancelled, Failed };
    // "社名ﾌｧｲﾙの保存(&S)": saves the current box under a name the user
    // chooses; only a successful save changes its path and clears its flag.
    SaveOutcome saveCurrentBox();

    bool CelebrationNameChanged() const { return m_celebrationChanged; }
    bool CondolenceNameChanged() const { return m_condolenceChanged; }

    RichEdit &celebrationBox() const;
    RichEdit &condolenceBox() const;

    // A click in a box: it becomes current and the read-outs show its selection.
    void boxClicked(bool celebration);

    static inline const QString SaveTitle = QStringLiteral("名前を付けて保存");
    static inline const QString QuestionTitle = QStringLiteral("ファイルに保存");

private:
    enum class Envelope { Celebration, Condolence };
    struct Box;

    void buildControls();
    QWidget *buildPictureArea();
    QWidget *buildCommandFrame();
    void prepareBox(Envelope envelope);
    Box &box(Envelope envelope) const;
    Envelope currentEnvelope() const;
    void makeCurrent(Envelope envelope);
    void fontSizeChanged();
    bool askToSave(Envelope envelope, bool &keepOpen);

    Services m_services;
    std::unique_ptr<Box> m_celebration;
    std::unique_ptr<Box> m_condolence;
    bool m_celebrationChanged = false;
    bool m_condolenceChanged = false;

public:
    QLabel *Label4 = nullptr;
    QRadioButton *Option7 = nullptr; // "祝のし印刷用"
    QRadioButton *Option8 = nullptr; // "仏のし印刷用"
    QWidget *Picture1 = nullptr;
    VerticalRichTextBox *RichTextBox2 = nullptr; // 祝のし
    VerticalRichTextBox *RichTextBox1 = nullptr; // 仏のし
    QPushButton *Command4 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command14 = nullptr;
    QPushButton *Command10 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    UpDown *UpDown1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label6 = nullptr;
};

} // namespace settings
