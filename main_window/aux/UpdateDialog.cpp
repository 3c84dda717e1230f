/*
 * Builds the update-instructions dialog, which shows the program folder and puts it on the
 * clipboard as it is made. OK continues only when the openWebPage service reports that the page
 * opened. The dialog then closes and emits downloadPageOpened. defineUpdateDialog registers a
 * factory that connects this signal, for each new dialog, to the loaded main window's exit. Cancel
 * clears the clipboard and closes; a null clipboard is skipped.
 */
#include "main_window/aux/UpdateDialog.h"

#include "core/ProgramState.h"
#include "main_window/MainWindow.h"
#include "main_window/aux/FixedDialog.h"
#include "platform/base/ProgramFolders.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/TextClipboard.h"
#include "platform/ui/WindowRegistry.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using platform::DesktopServices;
using platform::MessageBoxes;
using platform::ProgramFolders;
using platform::WindowRegistry;
using core::ProgramState;

namespace mainwindow {

namespace {

// Word-wrapped label in the placeholder colour, used for every instruction line.
QLabel *greyLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

UpdateDialog::UpdateDialog(UpdateDialogServices services, QWidget *parent)
    : QDialog(parent, FixedDialogFlags)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("DialogUpdate"));
    setWindowTitle(QStringLiteral("Hoshifude Brushworks Update"));

    // Owned by the dialog through its parent and not kept after layout, as are the frame and the
    // OK button.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_ArrowDown).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    auto *frame = new QGroupBox(QStringLiteral("アップデート版のセットアップの方法"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(
        greyLabel(frame, QStringLiteral("ファイルのダウンロードは、ファイルを開くを選択します。")));
    frameLayout->addWidget(
        greyLabel(frame,
                  QStringLiteral("下記の解凍先フォルダをクリップボードにコピーしましたので、"
                                 "解凍先フォルダ（D）：を削除し、解凍先フォルダ名に、貼り付けます。")));

    m_folderBox = new QLineEdit(this);
    m_folderBox->setObjectName(QStringLiteral("Text1"));
    m_folderBox->setReadOnly(true);
    m_folderBox->setFrame(false);
    // White on mid grey marks the box as shown information, not a field to edit.
    QPalette grey = m_folderBox->palette();
    grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::Text, Qt::white);
    m_folderBox->setPalette(grey);

    auto *okButton = dialogButton(this, "OKButton", QStringLiteral("OK"), true);
    // Cancel is kept in a member so that Esc can press it.
    m_cancelButton = dialogButton(this, "CancelButton", QStringLiteral("ｷｬﾝｾﾙ"), false);
    connect(okButton, &QPushButton::clicked, this, &UpdateDialog::okClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateDialog::cancelClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(m_cancelButton);
    auto *right = new QVBoxLayout;
    right->addWidget(frame);
    right->addWidget(m_folderBox);
    right->addWidget(greyLabel(this, QStringLiteral("解凍先フォルダをクリップボードにコピーしました。")));
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(right);
    setMinimumWidth(480);

    // The load step: the folder shown and put on the clipboard alone.
    m_folderBox->setText(QDir::toNativeSeparators(m_services.programFolder));
    // Cleared first, so the folder is the only thing left on the clipboard.
    if (m_services.clipboard) {
        m_services.clipboard->clear();
        m_services.clipboard->setText(m_folderBox->text());
    }
}

// Esc presses "ｷｬﾝｾﾙ"; the close box only closes, leaving the folder on
// the clipboard.
void UpdateDialog::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Esc presses Cancel; every other key goes to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The program ends only once the download page is open: its files can then
// be replaced. Without the page it stays, and so does the dialog.
void UpdateDialog::okClick()
{
    // A missing opener counts as failure, and so does a false result: the dialog stays open and
    // the program keeps running.
    if (!m_services.openWebPage || !m_services.openWebPage(DownloadPage, this))
        return;
    // The dialog closes before the signal, so it is already hidden when the exit is asked for.
    close();
    emit downloadPageOpened();
}

void UpdateDialog::cancelClick()
{
    // Cancel takes the folder off the clipboard again; the close box leaves it there.
    if (m_services.clipboard)
        m_services.clipboard->clear();
    close();
}

void defineUpdateDialog(WindowRegistry &windows, const ProgramState &state, MessageBoxes &messages,
                        const ProgramFolders &folders, const DesktopServices &desktop)
{
    // These lambdas hold state and messages by reference, so both must outlive every dialog that
    // is made.
    UpdateDialogServices services{
        .programFolder = folders.programFolder(),
        .clipboard = desktop.clipboard,
        .openWebPage =
            [&state, &messages, urls = desktop.urls](const QString &pagePath, QWidget *owner) {
                // Passes on the opener's true or false result, which okClick acts on.
                return openWebPage(WebSite{state.webSiteBase, urls, &messages}, pagePath, owner);
            },
    };
    // The services are copied into each new dialog. windows is held by reference, so the registry
    // must outlive the dialogs.
    windows.define<UpdateDialog>([&windows, services] {
        auto *dialog = new UpdateDialog(services);
        // The program's exit through the main window, which may still be
        // refused.
        QObject::connect(dialog, &UpdateDialog::downloadPageOpened, [&windows] {
            // A null main window means the signal does nothing.
            if (MainWindow *main = windows.loaded<MainWindow>())
                main->exitCommand();
        });
        return dialog;
    });
}

} // namespace mainwindow
