#pragma once

#include "settings/dialog/SettingsDialogServices.h"

#include <QWidget>

#include <array>

class QPushButton;
class QScrollArea;
class QTabWidget;

namespace platform {
class EnterAsTab;
} // namespace platform

namespace settings {

class CompanyNameTab;
class EnvironmentTab;
class PrintPositionTab;
class SizeListTab;

namespace registration {
class InscriptionRegistrationPanel;
class SizeRegistrationPanel;
} // namespace registration

// The detailed-settings dialog "詳細設定": six tabs over the shared tables,
// modeless and without an owner. Whatever a tab does applies at once; OK
// and ｷｬﾝｾﾙ only close it. The one thing it holds apart from the main
// window is tab 4's size classes and bold boxes: copied in at load, written
// back into the main window as it closes (while the main window is open).
class SettingsDialog : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "Noshisettei")

public:
    static inline const QString Caption = QStringLiteral("詳細設定");
    static constexpr int TabCount = 6;
    static const std::array<QString, TabCount> &tabCaptions();
    // The element of Command1, Command6 and Command9 that stands on a tab:
    // as designed, tab 3 carries element 4 and tab 4 element 3.
    static int elementOnTab(int tab);

    explicit SettingsDialog(SettingsDialogServices services, QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // Brings a tab (0..5) to the front.
    void selectTab(int tab);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createTabs();
    QWidget *addTabPage(int tab);
    void addCommonButtons(QWidget *page, int tab);
    void connectTabs();
    void loadStep();
    void activationStep();
    void writeBack();
    void refillSizeLists(bool allSizesFirstOnPrintPositionTab);

    SettingsDialogServices m_services;
    QTabWidget *m_tabs = nullptr; // SSTab1
    // "OK" (Command1), "ｷｬﾝｾﾙ" (Command6) and "ﾍﾙﾌﾟ(&H)" (Command9), by element number.
    std::array<QPushButton *, TabCount> m_okButtons{};
    std::array<QPushButton *, TabCount> m_cancelButtons{};
    std::array<QPushButton *, TabCount> m_helpButtons{};

    PrintPositionTab *m_printPositionTab = nullptr;
    registration::SizeRegistrationPanel *m_sizeRegistrationTab = nullptr;
    registration::InscriptionRegistrationPanel *m_inscriptionTab = nullptr;
    CompanyNameTab *m_companyNameTab = nullptr;
    EnvironmentTab *m_environmentTab = nullptr;
    SizeListTab *m_sizeListTab = nullptr;
    QScrollArea *m_screenArea = nullptr;
    platform::EnterAsTab *m_enterAsTab = nullptr;
};

} // namespace settings
