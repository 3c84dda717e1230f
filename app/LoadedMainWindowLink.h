#pragma once

#include "core/MainWindowLink.h"

namespace mainwindow {
class MainWindow;
} // namespace mainwindow

namespace platform {
class WindowRegistry;
} // namespace platform

namespace app {

// What the settings windows and the printing dialogs hold as the main
// window: the main window itself while it is loaded. The link never makes
// it, so once it is gone it is not made again; while it is not loaded every
// write does nothing and every read gives the empty value.
class LoadedMainWindowLink : public core::MainWindowLink
{
public:
    explicit LoadedMainWindowLink(platform::WindowRegistry &windows);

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

    bool sizeClassControl(core::SizeClassControl control) const override;
    void setSizeClassControl(core::SizeClassControl control, bool value) override;

    QString fontName() const override;
    void setFontName(const QString &fontName) override;

    bool paperSizeNotice() const override;
    void setPaperSizeNotice(bool checked) override;
    bool driverDependent() const override;
    void setDriverDependent(bool checked) override;

    core::StripPlacement placement() const override;
    void setPlacement(core::StripPlacement placement) override;

    QString statusText() const override;
    void setStatusText(const QString &text) override;

private:
    // The loaded main window, or the stand-in that holds nothing.
    core::MainWindowLink &link() const;
    mainwindow::MainWindow *loadedMainWindow() const;

    platform::WindowRegistry &m_windows;
};

} // namespace app
