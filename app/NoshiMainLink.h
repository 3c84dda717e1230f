#pragma once

#include "app/AppNamespace.h"
#include "page/printer/MainPrintControls.h"
#include "core/MainWindowLink.h"

namespace mainwindow {
class MainWindow;
} // namespace mainwindow

namespace platform {
class WindowRegistry;
} // namespace platform

namespace app {

// The settings windows' and the printing dialogs' way into the main
// window: the main window while it is loaded, never made again once it is
// gone. Each call goes to the main window's own method of the same intent.
class NoshiMainLink : public MainWindowLink, public page::MainPrintControls
{
public:
    explicit NoshiMainLink(WindowRegistry &windows);

    bool isMainWindowLoaded() const override;

    QStringList sizeListItems() const override;
    QString sizeText() const override;
    int sizeSelection() const override;
    void appendSizeName(const QString &name) override;
    void refillSizeList(const QStringList &names) override;

    QStringList inscriptionListItems() const override;
    QString inscriptionText() const override;
    void appendInscription(const QString &inscription) override;
    void refillInscriptionList(const QStringList &inscriptions) override;

    bool sizeClassControl(SizeClassControl control) const override;
    void setSizeClassControl(SizeClassControl control, bool value) override;

    QString fontName() const override;
    void setFontName(const QString &fontName) override;

    bool paperSizeNotice() const override;
    void setPaperSizeNotice(bool checked) override;
    bool driverDependent() const override;
    void setDriverDependent(bool checked) override;

    // The printing options of the printer and sheet dialogs: the strip's
    // placement and the two paper boxes (Check3, Check4).
    page::StripPlacement placement() const override;
    void setPlacement(page::StripPlacement placement) override;
    bool tellPaperSize() const override { return paperSizeNotice(); }
    void setTellPaperSize(bool on) override { setPaperSizeNotice(on); }
    bool leaveDriverPaper() const override { return driverDependent(); }
    void setLeaveDriverPaper(bool on) override { setDriverDependent(on); }

    QString statusText() const override;
    void setStatusText(const QString &text) override;

private:
    MainWindow *main() const;

    WindowRegistry &m_windows;
};

} // namespace app
