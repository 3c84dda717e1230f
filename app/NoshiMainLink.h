#pragma once

#include "settings/MainWindowLink.h"

class NoshiMain;
class QAbstractButton;
class WindowRegistry;

// The settings windows' way into the main window: the main window while it
// is loaded, never made again once it is gone.
class NoshiMainLink : public MainWindowLink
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

    QString statusText() const override;
    void setStatusText(const QString &text) override;

private:
    NoshiMain *main() const;
    static QAbstractButton *button(NoshiMain &main, SizeClassControl control);

    WindowRegistry &m_windows;
};
