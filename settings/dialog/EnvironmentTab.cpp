#include "settings/dialog/EnvironmentTab.h"

#include "core/ColorValue.h"
#include "core/ProgramState.h"
#include "page/editor/EditorDialogs.h"
#include "platform/ui/InputBoxes.h"
#include "settings/SettingsNamespace.h"
#include "settings/dialog/DialogControls.h"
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

namespace settings {

using namespace dialogcontrols;

namespace {

// The colour dialog opens at pure blue, whatever the current grey ink.
const QRgb ColourDialogStart = qRgb(0, 0, 255);

QRadioButton *option(QWidget *frame, QButtonGroup *group, const QString &name, const QString &caption)
{
    auto *button = make<QRadioButton>(frame, name, caption);
    group->addButton(button);
    frame->layout()->addWidget(button);
    return button;
}

} // namespace

EnvironmentTab::EnvironmentTab(SettingsDialogServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(createGrayInkFrame(), 0, 0);
    grid->addWidget(createHeadingSizeFrame(), 1, 0);
    grid->addWidget(createNameSizeFrame(), 2, 0);
    grid->addWidget(createFolderFrame(), 0, 1, 4, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    connect(Command19, &QPushButton::clicked, this, &EnvironmentTab::command19Click);
    connect(Dir1, &FolderList::pathChanged, this, &EnvironmentTab::dir1Change);
    connect(Drive1, &DriveList::driveChanged, this, &EnvironmentTab::drive1Change);
    connect(Command24, &QPushButton::clicked, this, &EnvironmentTab::command24Click);
    connect(Command25, &QPushButton::clicked, this, &EnvironmentTab::command25Click);
    connect(Command26, &QPushButton::clicked, this, &EnvironmentTab::command26Click);
}

QWidget *EnvironmentTab::createGrayInkFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("薄墨印刷の文字色"), this);
    auto *row = new QHBoxLayout(frame);
    Text7 = make<QLineEdit>(frame, QStringLiteral("Text7"));
    Text7->setReadOnly(true);
    Text7->setFocusPolicy(Qt::NoFocus);
    Command19 = make<QPushButton>(frame, QStringLiteral("Command19"), QStringLiteral("色の変更(&C)"));
    row->addWidget(Text7, 1);
    row->addWidget(Command19);
    return frame;
}

// The options stand left to right as 標準, 小さめ, 大きめ, 特大.
QWidget *EnvironmentTab::createHeadingSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("文字サイズ〈表書き〉"), this);
    new QHBoxLayout(frame);
    auto *group = new QButtonGroup(frame);
    Option11 = option(frame, group, QStringLiteral("Option11"), QStringLiteral("標準"));
    Option33 = option(frame, group, QStringLiteral("Option33"), QStringLiteral("小さめ"));
    Option22 = option(frame, group, QStringLiteral("Option22"), QStringLiteral("大きめ"));
    OptionOB = option(frame, group, QStringLiteral("OptionOB"), QStringLiteral("特大"));
    CheckOBold = make<QCheckBox>(frame, QStringLiteral("CheckOBold"), QStringLiteral("太字"));
    frame->layout()->addWidget(CheckOBold);
    Option11->setChecked(true);
    return frame;
}

QWidget *EnvironmentTab::createNameSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("文字サイズ〈名書き〉"), this);
    new QHBoxLayout(frame);
    auto *group = new QButtonGroup(frame);
    Option1 = option(frame, group, QStringLiteral("Option1"), QStringLiteral("標準"));
    Option3 = option(frame, group, QStringLiteral("Option3"), QStringLiteral("小さめ"));
    Option2 = option(frame, group, QStringLiteral("Option2"), QStringLiteral("大きめ"));
    OptionNB = option(frame, group, QStringLiteral("OptionNB"), QStringLiteral("特大"));
    CheckNBold = make<QCheckBox>(frame, QStringLiteral("CheckNBold"), QStringLiteral("太字"));
    frame->layout()->addWidget(CheckNBold);
    Option1->setChecked(true);
    return frame;
}

QWidget *EnvironmentTab::createFolderFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊ファイルの保存ディレクトリの設定(&P)"), this);
    auto *grid = new QGridLayout(frame);
    Text17 = make<QLineEdit>(frame, QStringLiteral("Text17"));
    Drive1 = make<DriveList>(frame, QStringLiteral("Drive1"));
    Dir1 = make<FolderList>(frame, QStringLiteral("Dir1"));
    File1 = make<FileList>(frame, QStringLiteral("File1"));
    Command24 = make<QPushButton>(frame, QStringLiteral("Command24"), QStringLiteral("登録(&I)"));
    Command26 = make<QPushButton>(frame, QStringLiteral("Command26"), QStringLiteral("新規フォルダ(&N)"));
    Command25 = make<QPushButton>(frame, QStringLiteral("Command25"), QStringLiteral("ｷｬﾝｾﾙ"));
    grid->addWidget(Text17, 0, 0, 1, 2);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Dir1, 2, 0);
    grid->addWidget(File1, 1, 1, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command24);
    buttons->addWidget(Command26);
    buttons->addWidget(Command25);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setRowStretch(2, 1);
    return frame;
}

QAbstractButton *EnvironmentTab::sizeClassButton(SizeClassControl control) const
{
    switch (control) {
    case SizeClassControl::Option1:
        return Option1;
    case SizeClassControl::Option2:
        return Option2;
    case SizeClassControl::Option3:
        return Option3;
    case SizeClassControl::OptionNB:
        return OptionNB;
    case SizeClassControl::Option11:
        return Option11;
    case SizeClassControl::Option22:
        return Option22;
    case SizeClassControl::Option33:
        return Option33;
    case SizeClassControl::OptionOB:
        return OptionOB;
    case SizeClassControl::CheckOBold:
        return CheckOBold;
    case SizeClassControl::CheckNBold:
        return CheckNBold;
    }
    return nullptr;
}

// The folder box shows the registered folder; the lists open there, or at
// home when it is gone.
void EnvironmentTab::showRegisteredFolder()
{
    const QString &folder = m_services.state.VozovevFileFolder;
    Text17->setText(folder);
    setFolderBold(false);
    const QSignalBlocker quiet(Dir1);
    if (!Dir1->setPath(folder))
        Dir1->setPath(QDir::homePath());
    File1->setPath(Dir1->path());
    Drive1->showVolumeOf(Dir1->path());
}

// An option is cleared by choosing another of its group, so only the
// chosen ones are copied.
void EnvironmentTab::copySizeClassesIn()
{
    for (SizeClassControl control : SizeClassControls) {
        const bool value = m_services.mainWindow.sizeClassControl(control);
        QAbstractButton *button = sizeClassButton(control);
        if (value || qobject_cast<QCheckBox *>(button))
            button->setChecked(value);
    }
}

void EnvironmentTab::showGrayInk()
{
    Text7->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }")
                             .arg(QColor(colorvalue::toQRgb(m_services.state.GrayInkColor)).name()));
}

void EnvironmentTab::command19Click()
{
    const std::optional<QRgb> picked = m_services.dialogs.chooseColor(ColourDialogStart, this);
    if (!picked)
        return;
    m_services.state.GrayInkColor = colorvalue::fromQRgb(*picked);
    showGrayInk();
}

void EnvironmentTab::setFolderBold(bool bold)
{
    QFont font = Text17->font();
    font.setBold(bold);
    Text17->setFont(font);
}

void EnvironmentTab::dir1Change(const QString &path)
{
    setFolderBold(false);
    File1->setPath(path);
    Text17->setText(QDir::toNativeSeparators(path));
    Drive1->showVolumeOf(path);
}

// A volume that cannot be read leaves the folder list where it was.
void EnvironmentTab::drive1Change(const QString &rootPath)
{
    Dir1->setPath(rootPath);
    Drive1->showVolumeOf(Dir1->path());
    Text17->setText(QDir::toNativeSeparators(Dir1->path()));
}

void EnvironmentTab::command24Click()
{
    m_services.state.VozovevFileFolder = Text17->text();
    setFolderBold(true);
}

void EnvironmentTab::command25Click()
{
    Text17->clear();
    m_services.state.VozovevFileFolder.clear();
    setFolderBold(false);
}

void EnvironmentTab::command26Click()
{
    const QString typed
        = m_services.inputs.ask(InputBoxRequest{newfolder::Prompt, newfolder::Title, QString()}, this);
    if (typed.isEmpty() || Dir1->path().isEmpty())
        return;
    const std::optional<QString> made = newfolder::make(Dir1->path(), typed);
    if (!made) {
        refuse(m_services.messages, newfolder::Refused, this);
        return;
    }
    Dir1->refresh();
    File1->setPath(Dir1->path());
    Text17->setText(QDir::toNativeSeparators(*made));
}

} // namespace settings
