/*
 * Builds and runs the 動作環境 tab: a grey-ink frame, two size-class frames for heading and name, and
 * a folder frame whose drive, folder and file lists browse the disk. The create functions make the
 * controls and store them in members, so the constructor can connect signals only after they have
 * run. The dialog's load calls showRegisteredFolder, copySizeClassesIn and showGrayInk to fill the
 * tab from the program state and the main window. Later clicks write the grey ink and the
 * registered folder straight back into the program state, while the size classes are read out
 * through isSizeClassChosen.
 */
#include "settings/dialog/EnvironmentTab.h"

#include "core/ColorValue.h"
#include "core/ProgramState.h"
#include "page/editor/EditorDialogs.h"
#include "platform/ui/InputBoxes.h"
#include "settings/controls/DialogControls.h"
#include "settings/dialog/FolderBrowser.h"
#include "settings/dialog/NewFolder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::InputBoxRequest;
using core::ColorValue;
using core::SizeClassControl;
using core::SizeClassControls;
using core::sizeClassControlName;

namespace settings {

namespace {

// The colour dialog opens at pure blue, whatever the current grey ink.
const QRgb ColourDialogStart = qRgb(0, 0, 255);

// Adds a radio button to the frame's layout and to an exclusive button group, so choosing one
// clears the others of that frame; the frame must already have a layout.
QRadioButton *option(QWidget *frame, QButtonGroup *group, const QString &name, const QString &caption)
{
    auto *button = DialogControls::make<QRadioButton>(frame, name, caption);
    group->addButton(button);
    frame->layout()->addWidget(button);
    return button;
}

} // namespace

// The options stand left to right as 標準, 小さめ, 大きめ, 特大, then the bold box.
struct EnvironmentTab::SizeClassFrameSpec
{
    QString caption;
    // The four options in the order of OptionCaptions; the first is checked when the frame is
    // made.
    SizeClassControl options[4];
    SizeClassControl bold;
};

EnvironmentTab::EnvironmentTab(SettingsDialogServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    // Column 0 stacks the grey-ink frame in row 0 and the two size-class frames in rows 1 and 2.
    // The folder frame fills column 1 across rows 0 to 3, and the empty row 3 and column 1 take
    // any extra space.
    auto *grid = new QGridLayout(this);
    grid->addWidget(createGrayInkFrame(), 0, 0);
    const SizeClassFrameSpec sizeClassFrames[] = {
        {QStringLiteral("文字サイズ〈表書き〉"),
         {SizeClassControl::HeadingStandard, SizeClassControl::HeadingSmaller,
          SizeClassControl::HeadingLarger, SizeClassControl::HeadingExtraLarge},
         SizeClassControl::HeadingBold},
        {QStringLiteral("文字サイズ〈名書き〉"),
         {SizeClassControl::NameStandard, SizeClassControl::NameSmaller, SizeClassControl::NameLarger,
          SizeClassControl::NameExtraLarge},
         SizeClassControl::NameBold},
    };
    int row = 1;
    for (const SizeClassFrameSpec &spec : sizeClassFrames)
        grid->addWidget(createSizeClassFrame(spec), row++, 0);
    grid->addWidget(createFolderFrame(), 0, 1, 4, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    // The buttons and lists exist only after the create calls above, so the connections must come
    // last.
    connect(m_grayInkButton, &QPushButton::clicked, this, &EnvironmentTab::chooseGrayInk);
    connect(m_folderList, &FolderList::pathChanged, this, &EnvironmentTab::folderChosen);
    connect(m_driveList, &DriveList::driveChanged, this, &EnvironmentTab::driveChosen);
    connect(m_registerFolderButton, &QPushButton::clicked, this, &EnvironmentTab::registerFolder);
    connect(m_clearFolderButton, &QPushButton::clicked, this, &EnvironmentTab::clearFolder);
    connect(m_newFolderButton, &QPushButton::clicked, this, &EnvironmentTab::makeNewFolder);
}

QWidget *EnvironmentTab::createGrayInkFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("薄墨印刷の文字色"), this);
    auto *row = new QHBoxLayout(frame);
    m_grayInkSwatch = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text7"));
    m_grayInkSwatch->setReadOnly(true);
    m_grayInkSwatch->setFocusPolicy(Qt::NoFocus);
    m_grayInkButton = DialogControls::make<QPushButton>(frame, QStringLiteral("Command19"),
                                                        QStringLiteral("色の変更(&C)"));
    row->addWidget(m_grayInkSwatch, 1);
    row->addWidget(m_grayInkButton);
    return frame;
}

QWidget *EnvironmentTab::createSizeClassFrame(const SizeClassFrameSpec &spec)
{
    static const QString OptionCaptions[4] = {QStringLiteral("標準"), QStringLiteral("小さめ"),
                                              QStringLiteral("大きめ"), QStringLiteral("特大")};
    auto *frame = new QGroupBox(spec.caption, this);
    // The frame owns this layout; option() and the bold box reach it through frame->layout().
    new QHBoxLayout(frame);
    auto *group = new QButtonGroup(frame);
    for (int i = 0; i < 4; ++i) {
        const SizeClassControl control = spec.options[i];
        // Each button is stored at its control's index, so sizeClassButton finds it by the same
        // enum the main window uses; e.g. HeadingSmaller gets the 小さめ radio of the 表書き frame.
        m_sizeClassButtons[int(control)]
            = option(frame, group, sizeClassControlName(control), OptionCaptions[i]);
    }
    auto *bold
        = DialogControls::make<QCheckBox>(frame, sizeClassControlName(spec.bold), QStringLiteral("太字"));
    frame->layout()->addWidget(bold);
    m_sizeClassButtons[int(spec.bold)] = bold;
    // The group starts on 標準 until copySizeClassesIn sets the main window's choice.
    m_sizeClassButtons[int(spec.options[0])]->setChecked(true);
    return frame;
}

QWidget *EnvironmentTab::createFolderFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊ファイルの保存ディレクトリの設定(&P)"), this);
    auto *grid = new QGridLayout(frame);
    m_folderBox = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text17"));
    m_driveList = DialogControls::make<DriveList>(frame, QStringLiteral("Drive1"));
    m_folderList = DialogControls::make<FolderList>(frame, QStringLiteral("Dir1"));
    m_fileList = DialogControls::make<FileList>(frame, QStringLiteral("File1"));
    m_registerFolderButton
        = DialogControls::make<QPushButton>(frame, QStringLiteral("Command24"), QStringLiteral("登録(&I)"));
    m_newFolderButton = DialogControls::make<QPushButton>(frame, QStringLiteral("Command26"),
                                                          QStringLiteral("新規フォルダ(&N)"));
    m_clearFolderButton
        = DialogControls::make<QPushButton>(frame, QStringLiteral("Command25"), QStringLiteral("ｷｬﾝｾﾙ"));
    grid->addWidget(m_folderBox, 0, 0, 1, 2);
    grid->addWidget(m_driveList, 1, 0);
    grid->addWidget(m_folderList, 2, 0);
    grid->addWidget(m_fileList, 1, 1, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_registerFolderButton);
    buttons->addWidget(m_newFolderButton);
    buttons->addWidget(m_clearFolderButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // Row 2 holds the folder list, which takes the extra height.
    grid->setRowStretch(2, 1);
    return frame;
}

QAbstractButton *EnvironmentTab::sizeClassButton(SizeClassControl control) const
{
    return m_sizeClassButtons[int(control)];
}

bool EnvironmentTab::isSizeClassChosen(SizeClassControl control) const
{
    return sizeClassButton(control)->isChecked();
}

// The folder box shows the registered folder; the lists open there, or at
// home when it is gone.
void EnvironmentTab::showRegisteredFolder()
{
    const QString &folder = m_services.state.vozovevFileFolder;
    m_folderBox->setText(folder);
    setFolderBold(false);
    // Without the blocker, a successful setPath would emit pathChanged, and folderChosen would
    // replace the box's text with the native-separator form of the opened path. Blocked, the box
    // keeps the registered text as stored.
    const QSignalBlocker quiet(m_folderList);
    // A registered folder that is empty, missing or unreadable makes setPath fail, so the lists
    // fall back to the home folder while the box still shows the registered text.
    if (!m_folderList->setPath(folder))
        m_folderList->setPath(QDir::homePath());
    m_fileList->setPath(m_folderList->path());
    m_driveList->showVolumeOf(m_folderList->path());
}

// An option is cleared by choosing another of its group, so only the
// chosen ones are copied.
void EnvironmentTab::copySizeClassesIn()
{
    for (SizeClassControl control : SizeClassControls) {
        const bool value = m_services.mainWindow.sizeClassControl(control);
        QAbstractButton *button = sizeClassButton(control);
        // Check boxes are copied either way, so a bold box the main window has cleared is cleared
        // here too.
        if (value || qobject_cast<QCheckBox *>(button))
            button->setChecked(value);
    }
}

void EnvironmentTab::showGrayInk()
{
    // QColor::name gives the "#rrggbb" form the style sheet takes; the read-only box only shows
    // the colour.
    m_grayInkSwatch->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: %1; }")
            .arg(QColor(ColorValue::toQRgb(m_services.state.grayInkColor)).name()));
}

void EnvironmentTab::chooseGrayInk()
{
    // Nothing means the user cancelled, and the stored colour stays.
    const std::optional<QRgb> picked = m_services.dialogs.chooseColor(ColourDialogStart, this);
    if (!picked)
        return;
    m_services.state.grayInkColor = ColorValue::fromQRgb(*picked);
    showGrayInk();
}

void EnvironmentTab::setFolderBold(bool bold)
{
    // Bold marks the box text as registered: registerFolder sets it, and browsing, clearing or a
    // new load clear it.
    QFont font = m_folderBox->font();
    font.setBold(bold);
    m_folderBox->setFont(font);
}

// Reached through the folder list's pathChanged, from a double click or a drive change; the box
// shows the path with the platform's separators, but nothing is registered until 登録.
void EnvironmentTab::folderChosen(const QString &path)
{
    setFolderBold(false);
    m_fileList->setPath(path);
    m_folderBox->setText(QDir::toNativeSeparators(path));
    m_driveList->showVolumeOf(path);
}

// A volume that cannot be read leaves the folder list where it was.
void EnvironmentTab::driveChosen(const QString &rootPath)
{
    // If the root cannot be opened, setPath returns false and the folder list stays. Either way,
    // the drive box and the folder box are then set to the folder actually open, so they do not
    // show the unreadable volume.
    m_folderList->setPath(rootPath);
    m_driveList->showVolumeOf(m_folderList->path());
    m_folderBox->setText(QDir::toNativeSeparators(m_folderList->path()));
}

void EnvironmentTab::registerFolder()
{
    // Whatever the box shows is stored, including a path typed by hand.
    m_services.state.vozovevFileFolder = m_folderBox->text();
    setFolderBold(true);
}

void EnvironmentTab::clearFolder()
{
    m_folderBox->clear();
    m_services.state.vozovevFileFolder.clear();
    setFolderBold(false);
}

void EnvironmentTab::makeNewFolder()
{
    const QString typed
        = m_services.inputs.ask(InputBoxRequest{NewFolder::Prompt, NewFolder::Title, QString()}, this);
    // An empty answer, as from cancelling, or a folder list with no open folder makes no folder.
    if (typed.isEmpty() || m_folderList->path().isEmpty())
        return;
    const std::optional<QString> made = NewFolder::make(m_folderList->path(), typed);
    if (!made) {
        DialogControls::refuse(m_services.messages, NewFolder::Refused, this);
        return;
    }
    // The folder list stays on the parent, refreshed to show the new subfolder; the box shows the
    // new folder's path, which 登録 would then register.
    m_folderList->refresh();
    m_fileList->setPath(m_folderList->path());
    m_folderBox->setText(QDir::toNativeSeparators(*made));
}

} // namespace settings
