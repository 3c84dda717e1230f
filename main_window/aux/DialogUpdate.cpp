/*
 * Builds the update-instructions dialog and shows the program folder in a grey, read-only box; the
 * constructor also puts the folder on the clipboard. OK asks the services to open the download
 * page, closes the dialog, then calls endProgram. Cancel clears the clipboard and closes.
 * defineUpdateDialog fills the services with the folder, the clipboard, a web-page opener built
 * from the program state and message boxes, and an exit that goes through the loaded NoshiMain. It
 * then registers a factory that copies these services into each new dialog. A null clipboard or an
 * empty function is skipped wherever it is used.
 */
#include "main_window/aux/DialogUpdate.h"

#include "core/ProgramState.h"
#include "main_window/NoshiMain.h"
#include "main_window/aux/FixedDialog.h"
#include "platform/base/ProgramFolders.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/TextClipboard.h"
#include "platform/ui/WindowRegistry.h"
#include "main_window/MainWindowNamespace.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mainwindow {

namespace {

// Word-wrapped label drawn in the palette's placeholder colour, which is used for every
// instruction line.
QLabel *greyLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

DialogUpdate::DialogUpdate(DialogUpdateServices services, QWidget *parent)
    : QDialog(parent, FixedDialogFlags)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("DialogUpdate"));
    setWindowTitle(QStringLiteral("Hoshifude Brushworks Update"));

    // A standard down-arrow icon at 48 by 48 pixels, pinned to the top of its column.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_ArrowDown).pixmap(48, 48));
    Picture1->setAlignment(Qt::AlignTop);

    Frame1 = new QGroupBox(QStringLiteral("アップデート版のセットアップの方法"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(greyLabel(Frame1, QStringLiteral("ファイルのダウンロードは、ファイルを開くを選択します。")));
    frameLayout->addWidget(greyLabel(Frame1, QStringLiteral("下記の解凍先フォルダをクリップボードにコピーしましたので、"
                                                            "解凍先フォルダ（D）：を削除し、解凍先フォルダ名に、貼り付けます。")));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    // White text on mid grey, so the folder reads as shown information rather than an editable
    // field.
    QPalette grey = Text1->palette();
    grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::Text, Qt::white);
    Text1->setPalette(grey);

    // Only OK is the default, so Enter presses OK and never Cancel.
    OKButton = dialogButton(this, "OKButton", QStringLiteral("OK"), true);
    CancelButton = dialogButton(this, "CancelButton", QStringLiteral("ｷｬﾝｾﾙ"), false);
    connect(OKButton, &QPushButton::clicked, this, &DialogUpdate::okClick);
    connect(CancelButton, &QPushButton::clicked, this, &DialogUpdate::cancelClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto *right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(Text1);
    right->addWidget(greyLabel(this, QStringLiteral("解凍先フォルダをクリップボードにコピーしました。")));
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Picture1);
    layout->addLayout(right);
    setMinimumWidth(480);

    // The load step: the folder shown and put on the clipboard alone.
    Text1->setText(QDir::toNativeSeparators(m_services.programFolder));
    // The clipboard is cleared first so that the folder is the only thing left on it.
    if (m_services.clipboard) {
        m_services.clipboard->clear();
        m_services.clipboard->setText(Text1->text());
    }
}

// Esc presses "ｷｬﾝｾﾙ"; the close box only closes, leaving the folder on
// the clipboard.
void DialogUpdate::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Esc is taken over; Esc with a modifier, and every other key, goes to QDialog's
    // own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogUpdate::okClick()
{
    // The page is asked for, then the dialog closes and the exit is requested; a service that was
    // not supplied is skipped.
    if (m_services.openWebPage)
        m_services.openWebPage(DownloadPage, this);
    close();
    if (m_services.endProgram)
        m_services.endProgram();
}

void DialogUpdate::cancelClick()
{
    // Cancel takes the folder off the clipboard again, which the close box does not do.
    if (m_services.clipboard)
        m_services.clipboard->clear();
    close();
}

void defineUpdateDialog(WindowRegistry &windows, const ProgramState &state, MessageBoxes &messages,
                        const ProgramFolders &folders, const desktop::DesktopServices &desktop)
{
    // The lambdas hold state, messages and windows by reference, so those objects must outlive
    // every dialog the factory makes.
    DialogUpdateServices services{
        .programFolder = folders.programFolder(),
        .clipboard = desktop.clipboard,
        .openWebPage =
            [&state, &messages, urls = desktop.urls](const QString &pagePath, QWidget *owner) {
                OpenWebPage(WebSite{state.WebSiteBase, urls, &messages}, pagePath, owner);
            },
        .endProgram =
            [&windows] {
                // The exit is requested only when the registry returns a loaded main window; a
                // null result does nothing.
                if (NoshiMain *main = windows.loaded<NoshiMain>())
                    main->exitCommand();
            },
    };
    windows.define<DialogUpdate>([services] { return new DialogUpdate(services); });
}

} // namespace mainwindow
