#pragma once

#include "main_window/reference/InscriptionTable.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform {
class WindowRegistry;
} // namespace platform

namespace mainwindow {

class InscriptionGrid;

// The inscription reference "表書きの検索": the whole reference as a list,
// a keyword search over the inscriptions and a word search over their
// descriptions. Choosing an inscription in any grid writes it at once into
// the main window's inscription box, whose preview follows, so the window
// stays open beside the main window while a job is filled in. It shows
// modeless and without an owner; nothing of it outlives an unload.
class InscriptionReferenceWindow : public QDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "NoshiLike")

public:
    static inline const QString Caption = QStringLiteral("表書きの検索");
    static inline const QString ChosenCaption = QStringLiteral("選択された表書き");
    static inline const QString KeywordPrompt = QStringLiteral("探したい表書きのｷｰﾜｰﾄﾞを入力してください。");
    static inline const QString WordPrompt = QStringLiteral("探したい説明の語句を入力してください。");
    static constexpr int TabCount = 3;

    InscriptionReferenceWindow();

    // The visible tab's "ｷｬﾝｾﾙ", which Esc presses.
    QPushButton *cancelButton() const { return m_cancelButton; }

    // Esc: the visible tab's "ｷｬﾝｾﾙ".
    void reject() override;

signals:
    // An inscription chosen in any grid.
    void inscriptionChosen(const QString &inscription);
    // "閉じる(&X)": the window closes, the chosen inscription stays.
    void closedKeepingTheInscription();
    // "ｷｬﾝｾﾙ" or Esc: the window closes and no inscription is chosen.
    void cancelled();

protected:
    // The close box unloads the window and leaves the main window alone.
    void closeEvent(QCloseEvent *event) override;

private:
    void createListTab();
    void createSearchTabs();
    void createTabButtons(QWidget *page, int index);
    void fitControlsToText();
    void centreOnScreen();
    void connectHandlers();

    void loadInscriptionTable();
    void searchInscriptions();
    void searchDescriptions();
    void chooseInscription(InscriptionGrid *grid, const QString &cell);
    void closeClick();
    void cancelClick();
    void tabClick(int index);
    void searchTextChange();

    InscriptionTable m_table;
    QPushButton *m_cancelButton = nullptr;

    QTabWidget *m_tabs = nullptr;
    QPushButton *m_closeButtons[TabCount] = {};  // "閉じる(&X)" on each tab
    QPushButton *m_cancelButtons[TabCount] = {}; // "ｷｬﾝｾﾙ" on each tab

    // Tab 0: the list.
    QLabel *m_chosenCaption = nullptr;
    QLineEdit *m_chosenBox = nullptr; // the chosen inscription
    QLabel *m_listLabel = nullptr;
    InscriptionGrid *m_listGrid = nullptr;

    // Tabs 1 and 2: keyword search over the inscriptions, word search over
    // the descriptions; index 0 and 1 of the control arrays.
    QLabel *m_searchPrompts[2] = {};
    QLineEdit *m_searchBoxes[2] = {};
    QPushButton *m_keywordSearchButton = nullptr; // keyword search
    QPushButton *m_wordSearchButton = nullptr;    // word search
    QLabel *m_keywordResultsLabel = nullptr;
    QLabel *m_wordResultsLabel = nullptr;
    InscriptionGrid *m_keywordResults = nullptr;
    InscriptionGrid *m_wordResults = nullptr;
};

// Registers the window; it is made the first time it is shown, as long as
// the main window is loaded.
void defineInscriptionReference(platform::WindowRegistry &windows);

// The menu's way in: shows the window modeless, or brings it forward with
// its tab, boxes and results as they are.
void showInscriptionReference(platform::WindowRegistry &windows);

} // namespace mainwindow
