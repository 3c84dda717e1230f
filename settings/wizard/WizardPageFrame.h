#pragma once

#include "settings/wizard/WizardFlow.h"
#include "settings/wizard/WizardServices.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace settings {

class HeadingBand;

// The frame every numbered page of the wizard shares: modeless, without
// owner, centred, no maximise or minimise box, the heading band on top
// (drawn as the page loads), the page's own area, and the bottom row with
// the page label and the buttons. Enter moves on like Tab.
//
// The buttons follow the flow table: "<  戻る(&B)" and "次へ(&N) >" open
// their page first and then close this one; "ｷｬﾝｾﾙ", Esc and the close box
// end the wizard (the status text is emptied); "完了(&F) " ends it too.
// Each visit makes the page anew, so its load runs again.
class WizardPageFrame : public QDialog
{
    Q_OBJECT

public:
    // Esc: as "ｷｬﾝｾﾙ"; nothing on a page without it.
    void reject() override;

protected:
    WizardPageFrame(WizardServices services, WizardPage page);

    const WizardServices &services() const { return m_services; }
    // Where the page puts its own controls.
    QWidget *body() const { return m_body; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }
    QLabel *pageLabel() const { return m_pageLabel; }
    // The band on top (Picture1), where a page adds its notes.
    HeadingBand &headingBand() const { return *m_headingBand; }

    // "次へ(&N) >" asks first; a page that refuses says why and stays.
    virtual bool canMoveOn() { return true; }

    void closeEvent(QCloseEvent *event) override;

private:
    QHBoxLayout *createBottomRow(const WizardPageEntry &entry);
    QPushButton *button(const char *name, const QString &caption);
    void moveTo(WizardPage target);
    void nextClick();
    void endWizard();

    WizardServices m_services;
    WizardPage m_page;
    HeadingBand *m_headingBand = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
    // Closing for a move to another page, which keeps the wizard running.
    bool m_moving = false;
    QScrollArea *m_screenArea = nullptr;
};

} // namespace settings
