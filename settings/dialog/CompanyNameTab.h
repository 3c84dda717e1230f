#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace page {
class EditorDialogs;
}

namespace platform {
class FontLibrary;
class MessageBoxes;
class RichEdit;
struct RichTextStatus;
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
        core::ProgramState &state;
        platform::FontLibrary &fonts;
        platform::MessageBoxes &messages;
        // The save dialog.
        page::EditorDialogs &dialogs;
        // Where the save dialog starts when no folder for saved files is set.
        QString documentsFolder;
    };

    explicit CompanyNameTab(Services services, QWidget *parent = nullptr);
    ~CompanyNameTab() override;

    static inline const QString DefaultFace = QStringLiteral("ＭＳ Ｐ明朝");

    // The dialog's last load step: places both boxes and fills them from
    // their files, every face turned into its vertical "@" face. The two
    // files' pictures are read as one action, within one time limit, and
    // what did not load is told once both have.
    void loadCompanyNameBoxes();

    // The questions before the dialog closes, 仏のし first. False keeps the
    // dialog open: Cancel, or Yes, which saves that box and leaves the
    // user to close again.
    bool queryClose();

    enum class SaveOutcome { Saved, Cancelled, Failed };
    // "社名ﾌｧｲﾙの保存(&S)": saves the current box under a name the user
    // chooses; only a successful save changes its path and clears its flag.
    SaveOutcome saveCurrentBox();

    bool celebrationNameChanged() const { return m_celebrationChanged; }
    bool condolenceNameChanged() const { return m_condolenceChanged; }

    platform::RichEdit &celebrationBox() const;
    platform::RichEdit &condolenceBox() const;

private:
    enum class Envelope { Celebration, Condolence };
    struct Box;

    void buildControls();
    QWidget *buildPictureArea();
    QWidget *buildCommandFrame();
    platform::RichTextStatus prepareBox(Envelope envelope);
    void tellLoad(Envelope envelope, const platform::RichTextStatus &loaded);
    const QString &filePath(Envelope envelope) const;
    Box &box(Envelope envelope) const;
    Envelope currentEnvelope() const;
    void makeCurrent(Envelope envelope);
    void fontSizeChanged();
    bool askToSave(Envelope envelope, bool &keepOpen);
    // A click in a box: it becomes current and the read-outs show its selection.
    void boxClicked(bool celebration);

    Services m_services;
    std::unique_ptr<Box> m_celebration;
    std::unique_ptr<Box> m_condolence;
    bool m_celebrationChanged = false;
    bool m_condolenceChanged = false;

    QLineEdit *m_fontSizeBox = nullptr;            // Text1
    platform::UpDown *m_fontSizeSpinner = nullptr; // UpDown1
    QLabel *m_fontNameLabel = nullptr;             // Label2
};

} // namespace settings
