/*
 * Builds the settings tab that edits the company names printed on celebration and condolence
 * envelopes: one RichEdit and one vertical view for each, drawn to scale on a sheet. The checked
 * radio button picks the current box, which the font-size box and spinner act on and which saving
 * writes. loadCompanyNameBoxes fills both boxes from the file paths in the program state; a
 * changed flag for each box then tracks the changes its RichEdit reports, and queryClose uses
 * those flags to ask about saving.
 */
#include "settings/dialog/CompanyNameTab.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "page/editor/EditorDialogs.h"
#include "page/model/NameFiles.h"
#include "page/model/PageHalfBox.h"
#include "platform/base/VbNumbers.h"
#include "platform/pictures/PictureDecodeAction.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/vertical/VerticalRichTextBox.h"
#include "settings/controls/SpinnerBox.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using core::CommonTexts;
using page::FileFilter;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::PictureDecodeAction;
using platform::RichEdit;
using platform::RichTextStatus;
using platform::RichTextTexts;
using platform::UpDown;
using platform::VbNumbers;
using platform::VerticalRichTextBox;

namespace settings {

namespace {

constexpr double MmPerInch = 25.4;
// Where the two boxes stand in the picture area, in millimetres.
constexpr double BoxTopMm = 2.117;
constexpr double BoxWidthMm = 15.081;
constexpr double BoxHeightMm = 53.181;
constexpr double CelebrationLeftMm = 10.583;
constexpr double CondolenceLeftMm = 38.1;
constexpr double PictureWidthMm = CondolenceLeftMm + BoxWidthMm + CelebrationLeftMm;
constexpr double PictureHeightMm = BoxTopMm + BoxHeightMm + BoxTopMm;

// The range of sizes accepted from the font-size box.
constexpr int SmallestFontSize = 1;
constexpr int LargestFontSize = 500;

const QString NoticeTitle = QStringLiteral("確認");
const FileFilter RtfFilter{QStringLiteral("ﾘｯﾁﾃｷｽﾄ形式のﾌｧｲﾙ (*.rtf)"), QStringLiteral("*.rtf")};

QPushButton *disabledButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setEnabled(false);
    // Not auto-default, so the button does not become the default one when it takes the focus.
    button->setAutoDefault(false);
    return button;
}

QLabel *label(const QString &name, const QString &text, bool enabled, QWidget *parent)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(name);
    made->setEnabled(enabled);
    made->setWordWrap(true);
    return made;
}

} // namespace

std::optional<int> companyNameFontSize(const QString &text)
{
    // A value that is not a 16-bit integer, or is below 1 or above 500, gives nothing: 12 passes,
    // 0 and 600 do not.
    const std::optional<int16_t> size = VbNumbers::cintOrNothing(text);
    if (!size || *size < SmallestFontSize || *size > LargestFontSize)
        return std::nullopt;
    return *size;
}

// One company-name box: its text and its view.
struct CompanyNameTab::Box
{
    // The text the view shows; it lives in this struct, so the view must not outlive it.
    RichEdit edit;
    // Made in buildPictureArea as a child of the sheet, and deleted in the destructor.
    VerticalRichTextBox *view = nullptr;
    // The left edge on the sheet, given to the view at each load.
    double leftMm = 0;
    QRadioButton *option = nullptr;
    // The envelope's name as the messages show it.
    QString envelopeName;
};

CompanyNameTab::CompanyNameTab(Services services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_celebration(std::make_unique<Box>())
    , m_condolence(std::make_unique<Box>())
{
    m_celebration->leftMm = CelebrationLeftMm;
    m_celebration->envelopeName = QStringLiteral("祝のし");
    m_condolence->leftMm = CondolenceLeftMm;
    m_condolence->envelopeName = QStringLiteral("仏のし");
    buildControls();

    // Set by any change the RichEdit reports; loadCompanyNameBoxes clears them after loading.
    connect(&m_celebration->edit, &RichEdit::changed, this, [this] { m_celebrationChanged = true; });
    connect(&m_condolence->edit, &RichEdit::changed, this, [this] { m_condolenceChanged = true; });
    connect(m_celebration->view, &VerticalRichTextBox::clicked, this, [this] { boxClicked(true); });
    connect(m_condolence->view, &VerticalRichTextBox::clicked, this, [this] { boxClicked(false); });
    connect(m_fontSizeBox, &QLineEdit::textChanged, this, &CompanyNameTab::fontSizeChanged);
    // The change handler is empty because writing the box already fires textChanged, which runs
    // fontSizeChanged.
    tieSpinnerToBox(m_fontSizeSpinner, m_fontSizeBox, this, [] {});
}

CompanyNameTab::~CompanyNameTab()
{
    // The views go before the texts they show.
    delete m_condolence->view;
    delete m_celebration->view;
}

RichEdit &CompanyNameTab::celebrationBox() const
{
    return m_celebration->edit;
}

RichEdit &CompanyNameTab::condolenceBox() const
{
    return m_condolence->edit;
}

// ---- controls

void CompanyNameTab::buildControls()
{
    auto *heading
        = label(QStringLiteral("Label4"), QStringLiteral("のし紙の端に社名を印刷します"), false, this);
    const auto option = [this](const char *name, const QString &caption) {
        auto *made = new QRadioButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setEnabled(false);
        return made;
    };
    m_celebration->option = option("Option7", QStringLiteral("祝のし印刷用"));
    m_condolence->option = option("Option8", QStringLiteral("仏のし印刷用"));
    // The celebration box starts as the current one.
    m_celebration->option->setChecked(true);
    auto *pictureNote
        = label(QStringLiteral("Label3"),
                QStringLiteral("社名に画像を使用する場合は、画像ソフトなどからコピーして貼り付けます。"),
                false, this);
    auto *positionNote = label(
        QStringLiteral("Label6"),
        QStringLiteral("社名が印刷されない場合は、文字・画像の位置を左右に移動します。"), false, this);

    auto *options = new QHBoxLayout;
    options->addWidget(m_celebration->option);
    options->addWidget(m_condolence->option);
    options->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addLayout(options);
    left->addWidget(buildPictureArea(), 0, Qt::AlignLeft);
    left->addWidget(pictureNote);
    left->addWidget(positionNote);
    left->addStretch(1);

    auto *page = new QHBoxLayout(this);
    page->addLayout(left, 1);
    page->addWidget(buildCommandFrame(), 0, Qt::AlignTop);
}

// The grey sheet, to scale, with both boxes on it.
QWidget *CompanyNameTab::buildPictureArea()
{
    auto *sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("Picture1"));
    QPalette grey = sheet->palette();
    // The sheet's background is the palette's colour for disabled text.
    grey.setColor(QPalette::Window, grey.color(QPalette::Disabled, QPalette::WindowText));
    sheet->setPalette(grey);
    sheet->setAutoFillBackground(true);
    // Millimetres turn into pixels by the logical DPI: at 96 DPI about 3.78 pixels a millimetre,
    // so the sheet is 241 by 217 pixels.
    const double pixelsPerMm = sheet->logicalDpiX() / MmPerInch;
    sheet->setFixedSize(int(PictureWidthMm * pixelsPerMm + 0.5), int(PictureHeightMm * pixelsPerMm + 0.5));

    for (Box *box : {m_celebration.get(), m_condolence.get()}) {
        box->view = new VerticalRichTextBox(box->edit, m_services.fonts, sheet);
        box->view->setPixelsPerMm(pixelsPerMm);
        // Each box is saved as a company-name file, which must open again.
        box->edit.setHeldToFileLimits(true);
        connect(box->view, &VerticalRichTextBox::editRefused, this, [this](const QString &why) {
            // A refused edit is told in a message box over the dialog's window.
            m_services.messages.tell(MsgIcon::Exclamation, NoticeTitle, why, window());
        });
    }
    m_celebration->view->setObjectName(QStringLiteral("RichTextBox2"));
    m_condolence->view->setObjectName(QStringLiteral("RichTextBox1"));
    return sheet;
}

QWidget *CompanyNameTab::buildCommandFrame()
{
    auto *frame = new QGroupBox(this);
    auto *column = new QVBoxLayout(frame);
    const std::pair<const char *, QString> buttons[] = {
        {"Command4", QStringLiteral("社名ﾌｧｲﾙを開く(&R)")},
        {"Command3", QStringLiteral("社名ﾌｧｲﾙの保存(&S)")},
        {"Command2", QStringLiteral("書体の変更(&Ｆ)")},
        {"Command14", QStringLiteral("削除(&K)")},
        {"Command10", QStringLiteral("色の変更(&C)")},
    };
    for (const auto &[name, caption] : buttons)
        column->addWidget(disabledButton(QString::fromLatin1(name), caption, frame));

    auto *sizeLabel = label(QStringLiteral("Label1"), QStringLiteral("ﾌｫﾝﾄｻｲｽﾞ"), false, frame);
    m_fontSizeBox = new QLineEdit(frame);
    m_fontSizeBox->setObjectName(QStringLiteral("Text1"));
    m_fontSizeBox->setMaximumWidth(
        m_fontSizeBox->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")));
    m_fontSizeSpinner = new UpDown(0, 100, 1, 0, frame);
    m_fontSizeSpinner->setObjectName(QStringLiteral("UpDown1"));
    m_fontNameLabel = label(QStringLiteral("Label2"), QString(), true, frame);

    auto *size = new QHBoxLayout;
    size->addWidget(sizeLabel);
    size->addWidget(m_fontSizeBox);
    size->addWidget(m_fontSizeSpinner);
    size->addStretch(1);

    column->addLayout(size);
    column->addWidget(m_fontNameLabel);
    column->addStretch(1);
    return frame;
}

CompanyNameTab::Box &CompanyNameTab::box(Envelope envelope) const
{
    // Any value other than Celebration gives the condolence box.
    return envelope == Envelope::Celebration ? *m_celebration : *m_condolence;
}

CompanyNameTab::Envelope CompanyNameTab::currentEnvelope() const
{
    return m_celebration->option->isChecked() ? Envelope::Celebration : Envelope::Condolence;
}

void CompanyNameTab::makeCurrent(Envelope envelope)
{
    box(envelope).option->setChecked(true);
}

// ---- load

void CompanyNameTab::loadCompanyNameBoxes()
{
    RichTextStatus celebration;
    RichTextStatus condolence;
    {
        // Both boxes load while this object exists; the notices below are shown only once it is
        // gone.
        const PictureDecodeAction pictures;
        celebration = prepareBox(Envelope::Celebration);
        condolence = prepareBox(Envelope::Condolence);
    }
    tellLoad(Envelope::Celebration, celebration);
    tellLoad(Envelope::Condolence, condolence);
    // Cleared after both loads, so only changes reported later count.
    m_celebrationChanged = false;
    m_condolenceChanged = false;
}

// A file that is missing or cannot be loaded leaves the box empty; its path
// stays for the user to save over.
RichTextStatus CompanyNameTab::prepareBox(Envelope envelope)
{
    Box &target = box(envelope);
    // The view is hidden while its box is cleared and sized, and shown again before the file
    // loads.
    target.view->hide();
    target.edit.setText(QString());
    page::setVerticalRichText(target.edit);
    target.view->setTopMm(BoxTopMm);
    target.view->setLeftMm(target.leftMm);
    target.view->setWidthMm(BoxWidthMm);
    target.view->setHeightMm(BoxHeightMm);
    // The right margin is the column length the view wraps at, so the columns run the full box
    // height.
    target.edit.setRightMargin(BoxHeightMm);
    target.edit.setDefaultFontName(DefaultFace);
    target.view->show();
    const QString &path = filePath(envelope);
    RichTextStatus loaded;
    // An empty path leaves the status as made; tellLoad says nothing for it.
    if (!path.isEmpty())
        loaded = target.edit.loadFile(path);
    // Applied after loading, so the loaded text's faces are changed too.
    page::NameFiles::useVerticalFaces(target.edit);
    return loaded;
}

// One that is there but cannot be loaded (a FIFO, a device, too large, not
// RTF) is told, so the empty box is explained; so are the pictures of one
// that loaded that show as frames.
void CompanyNameTab::tellLoad(Envelope envelope, const RichTextStatus &loaded)
{
    const QString &path = filePath(envelope);
    if (path.isEmpty())
        return;
    const Box &target = box(envelope);
    // A missing file is not told, but a dangling symbolic link is: exists() follows the link and
    // reports false, and isSymLink catches it.
    if (!loaded && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        m_services.messages.tell(MsgIcon::Exclamation, NoticeTitle,
                                 QStringLiteral("「%1」印刷用の社名ﾌｧｲﾙ「%2」を読み込めませんでした。\n%3")
                                     .arg(target.envelopeName, QDir::toNativeSeparators(path), loaded.error),
                                 window());
    }
    if (const QString notice = RichTextTexts::standInNotice(target.edit.pictureStandIns());
        !notice.isEmpty()) {
        m_services.messages.tell(MsgIcon::Information, NoticeTitle,
                                 QStringLiteral("「%1」印刷用の社名ﾌｧｲﾙ「%2」\n%3")
                                     .arg(target.envelopeName, QDir::toNativeSeparators(path), notice),
                                 window());
    }
}

const QString &CompanyNameTab::filePath(Envelope envelope) const
{
    // A reference into the program state, which saveCurrentBox updates.
    return envelope == Envelope::Celebration ? m_services.state.celebrationCompanyNameFile
                                             : m_services.state.condolenceCompanyNameFile;
}

// ---- selection and size

void CompanyNameTab::boxClicked(bool celebration)
{
    const Envelope envelope = celebration ? Envelope::Celebration : Envelope::Condolence;
    makeCurrent(envelope);
    // The read-outs come from the selection of the box just made current.
    const RichEdit &edit = box(envelope).edit;
    // A selection of mixed sizes, faces or colours leaves that read-out as it was.
    if (const std::optional<double> size = edit.selFontSize()) {
        m_fontSizeBox->setText(QString::number(*size));
        // Blocked so the spinner does not write its rounded value back into the box.
        const QSignalBlocker quiet(m_fontSizeSpinner);
        m_fontSizeSpinner->setValue(int(VbNumbers::roundHalfEven(*size)));
    }
    if (const std::optional<QString> face = edit.selFontName())
        m_fontNameLabel->setText(*face);
    if (const std::optional<QRgb> color = edit.selColor()) {
        QPalette ink = m_fontNameLabel->palette();
        ink.setColor(QPalette::WindowText, QColor::fromRgb(*color));
        m_fontNameLabel->setPalette(ink);
    }
}

void CompanyNameTab::fontSizeChanged()
{
    // Text that is not a size from 1 to 500 is ignored; a valid one goes to the selection of the
    // checked box.
    if (const std::optional<int> size = settings::companyNameFontSize(m_fontSizeBox->text()))
        box(currentEnvelope()).edit.setSelFontSize(*size);
}

// ---- closing and saving

bool CompanyNameTab::queryClose()
{
    // Condolence is asked first. The tab may close only if each box with changes gets No: Yes
    // saves and keeps the dialog open, Cancel keeps it open, and either ends the questions.
    bool keepOpen = false;
    if (m_condolenceChanged && !askToSave(Envelope::Condolence, keepOpen))
        return !keepOpen;
    if (m_celebrationChanged)
        askToSave(Envelope::Celebration, keepOpen);
    return !keepOpen;
}

// Asks about one box. Returns false when the closing goes no further:
// Cancel, or Yes, which saves the box and keeps the dialog open.
bool CompanyNameTab::askToSave(Envelope envelope, bool &keepOpen)
{
    const QString question
        = box(envelope).envelopeName + QStringLiteral("印刷用社名をファイルに保存しますか？");
    const MsgAnswer answer = m_services.messages.askYesNoCancel(MsgIcon::Information, CommonTexts::SaveTitle,
                                                                question, window());
    // No leaves keepOpen as it was, so closing goes on to the next box.
    if (answer == MsgAnswer::No)
        return true;
    keepOpen = true;
    if (answer == MsgAnswer::Yes) {
        // Saving always works on the current box, so the box asked about is made current first.
        makeCurrent(envelope);
        saveCurrentBox();
    }
    return false;
}

CompanyNameTab::SaveOutcome CompanyNameTab::saveCurrentBox()
{
    const Envelope envelope = currentEnvelope();
    Box &target = box(envelope);
    // Says which envelope's box is about to be saved before the file dialog opens.
    m_services.messages.tell(MsgIcon::Exclamation, NoticeTitle,
                             QStringLiteral("「") + target.envelopeName
                                 + QStringLiteral("」印刷用の社名ﾌｧｲﾙを保存します。"),
                             window());
    page::FileDialogRequest request;
    request.mode = page::FileDialogRequest::Mode::Save;
    request.title = CommonTexts::SaveAsTitle;
    request.filters = {RtfFilter};
    request.overwritePrompt = true;
    // The program's own folder is not writable once installed.
    request.startFolder = m_services.state.vozovevFileFolder.isEmpty() ? m_services.documentsFolder
                                                                       : m_services.state.vozovevFileFolder;
    const std::optional<QString> path = m_services.dialogs.chooseFile(request, window());
    // An empty path counts as cancelled too.
    if (!path || path->isEmpty())
        return SaveOutcome::Cancelled;
    // A box past a limit (formats changed one by one can pass one) would
    // not open again: it is not written.
    RichTextStatus saved = target.edit.withinFileLimits();
    // saveFile runs only when the limits check passes; either failure is told with its error.
    if (saved)
        saved = target.edit.saveFile(*path);
    if (!saved) {
        m_services.messages.tell(MsgIcon::Exclamation, CommonTexts::SaveTitle,
                                 CommonTexts::SaveFailed + u'\n' + *path + u'\n' + saved.error, window());
        return SaveOutcome::Failed;
    }
    // Only a successful save records the path in the program state and clears that box's changed
    // flag, so the next load reads the saved file.
    if (envelope == Envelope::Celebration) {
        m_services.state.celebrationCompanyNameFile = *path;
        m_celebrationChanged = false;
    } else {
        m_services.state.condolenceCompanyNameFile = *path;
        m_condolenceChanged = false;
    }
    return SaveOutcome::Saved;
}

} // namespace settings
