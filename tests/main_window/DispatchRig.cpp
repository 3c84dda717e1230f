/*
 * Builds a test harness in which the job dispatcher runs the main window's print and edit jobs,
 * and plain fields on the rig stand in for the input forms and the editor window. The constructor
 * routes the window's runJob hook to the dispatcher and points the form hooks at those fields.
 * load() then opens the window and makes the dispatcher with the editor hooks, so it must run
 * before print, edit or composedPage. Each print records whether the dispatcher's last printed
 * page changed, and composedPage uses that to choose between the dispatcher's page and the
 * editor's page. glyphColours replays a recorded picture into a device whose engine keeps the
 * brush colour of each non-empty path.
 */
#include "DispatchRig.h"

#include "drivers/MainWindowDriver.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/FontLibrary.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <climits>

using platform::FontLibrary;
using platform::MessageBoxRequest;
namespace printing = platform::printing;
using core::RegisteredSize;
using layout::LayoutControl;
using layout::LayoutInputs;

using job::JobDispatcher;
using job::JobDispatcherHooks;
using job::JobDispatcherServices;

using namespace mainwindow;
using testsupport::MainWindowDriver;

namespace {

// Loading the fonts is the slow part; every rig of a test program shares them.
FontLibrary &sharedFonts()
{
    // A function-local static is built on the first call, and every later call in the process
    // returns that same library.
    static FontLibrary fonts;
    return fonts;
}

// Takes every path painted, with the brush it was filled with.
class PathRecordingEngine : public QPaintEngine
{
public:
    // The engine claims every paint feature, so QPainter passes paths and brush states straight to
    // this engine.
    PathRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Only brush changes are kept, so each path is paired with the brush set most recently before
    // it.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyBrush)
            m_brush = state.brush().color().rgb();
    }
    void drawPath(const QPainterPath &path) override
    {
        // Empty paths are skipped, which leaves one colour for each path that actually draws
        // something.
        if (!path.isEmpty())
            colours.append(m_brush);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }

    QList<QRgb> colours;

private:
    // The brush colour reads as 0 until the first brush update arrives.
    QRgb m_brush = 0;
};

class PathRecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<QRgb> colours() const { return m_engine.colours; }

protected:
    // The device is 100000 units square at 1000 dpi, which is 100 inches, or 2540 mm, so the
    // millimetre metrics agree with the pixel size and dpi.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 2540;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1000;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        // Any metric not listed above reads as 0.
        return 0;
    }

private:
    // The engine is mutable because paintEngine() is const but must hand out a non-const engine.
    mutable PathRecordingEngine m_engine;
};

} // namespace

DispatchRig::DispatchRig()
    : fonts(sharedFonts())
{
    // The dispatcher only exists after load(), so no job may start before load() has run.
    rig.hooks.runJob = [this](const job::JobRequest &request, job::JobWindow &window) {
        return dispatcher->run(request, window);
    };
    wireForms();
}

// The windows are reset here while the dispatcher, page and form fields that their hooks capture
// are still alive. Members are destroyed in reverse declaration order, so without this the
// dispatcher and page would go before rig.
DispatchRig::~DispatchRig()
{
    rig.windows.reset();
}

void DispatchRig::wireForms()
{
    MainWindowHooks &hooks = rig.hooks;
    // Stands in for the real forms by copying the rig's four form values into the job's inputs.
    hooks.readInputForms = [this](MainWindow &, LayoutInputs &inputs) {
        inputs.headingOptions = headingOptions;
        inputs.nameOptions = nameOptions;
        inputs.twoLineName = twoLineName;
        inputs.jointNames = jointNames;
    };
    // Every write is appended to formWrites in order. The six controls listed also update their
    // form field, so a later read sees the write. Any other control, such as the inscription box,
    // is only logged.
    hooks.writeFormControl = [this](MainWindow &, LayoutControl control, const QString &text) {
        formWrites.append({control, text});
        switch (control) {
        case LayoutControl::TitleRight:
            headingOptions.titleRight = text;
            break;
        case LayoutControl::TitleLeft:
            headingOptions.titleLeft = text;
            break;
        case LayoutControl::TwoLineHeadingRight:
            headingOptions.headingRight = text;
            break;
        case LayoutControl::TwoLineHeadingLeft:
            headingOptions.headingLeft = text;
            break;
        case LayoutControl::CompanyName:
            twoLineName.company = text;
            break;
        case LayoutControl::TwoLinePersonalName:
            twoLineName.personalName = text;
            break;
        default: break;
        }
    };
    hooks.insertedObjectFile = [this](MainWindow &) { return nameOptions.embeddedFilePath; };
}

JobDispatcherHooks DispatchRig::editorHooks()
{
    JobDispatcherHooks hooks;
    // The editor's page is made on the first touch from rig.state, and later touches return the
    // same page. holdEditorHalves is read only at this moment, and editorsMade counts each page
    // made.
    hooks.touchPage = [this]() -> page::PageModel & {
        if (!editorLoaded) {
            page = std::make_unique<page::PageModel>(rig.state);
            for (page::PageHalf half : {page::PageHalf::Heading, page::PageHalf::Name})
                page->half(half).edit().setHeldToFileLimits(holdEditorHalves);
            editorLoaded = true;
            ++editorsMade;
        }
        return *page;
    };
    hooks.showEditor = [this] { editorShown = true; };
    // Unsaved changes count only while the editor is loaded.
    hooks.editorHasUnsavedChanges = [this] { return editorLoaded && unsavedChanges; };
    hooks.showStripSheetDialog = [this](const QString &kindName, const QString &copies) {
        // Each dialog is logged as kind and copies joined by a space; for example, kind "A" with
        // copies "3" gives "A 3".
        stripDialogs << kindName + u' ' + copies;
    };
    return hooks;
}

MainWindow *DispatchRig::load()
{
    // The dispatcher holds references to the rig's state, printer, message log, folders and fonts.
    // Calling load again replaces the dispatcher.
    MainWindow *window = rig.load();
    dispatcher = std::make_unique<JobDispatcher>(JobDispatcherServices{
        .state = rig.state,
        .printer = *rig.printer,
        .messages = rig.messages,
        .folders = *rig.folders,
        .fonts = fonts,
        .hooks = editorHooks(),
    });
    return window;
}

void DispatchRig::registerSize(const RegisteredSize &size)
{
    rig.state.sizes.append(size);
    // The size list is refilled so the newly appended size shows in the size box.
    main()->fillSizeList();
}

void DispatchRig::registerSize(const QString &kindName, const QString &sizeName, int widthMm, int heightMm)
{
    // Millimetres are narrowed to int16_t, so they must lie between −32768 and 32767.
    registerSize(RegisteredSize::make(kindName, sizeName, int16_t(widthMm), int16_t(heightMm)));
}

void DispatchRig::enter(const QString &sizeName, const QString &style, const QString &inscription,
                        const QString &name)
{
    const MainWindowDriver window(*main());
    window.sizeBox().setEditText(sizeName);
    window.inscriptionBox().setEditText(inscription);
    pick(&window.nameStyleBox(), style);
    window.nameBox().setText(name);
}

void DispatchRig::print()
{
    // A print that composes its own page changes the dispatcher's last printed page. If the page
    // is unchanged, for example because the job stopped at a message, composedPage falls back to
    // the editor's page.
    const page::PageModel *before = dispatcher->lastPrintedPage();
    MainWindowDriver(*main()).print();
    m_printedOwnPage = dispatcher->lastPrintedPage() != before;
}

void DispatchRig::edit()
{
    MainWindowDriver(*main()).edit();
    // An edit job composes into the editor, so composedPage reads the editor's page afterwards.
    m_printedOwnPage = false;
}

const page::PageModel &DispatchRig::composedPage() const
{
    // Either page must exist before this is called. If no print composed a page, the editor must
    // have been touched, otherwise page is null.
    return m_printedOwnPage ? *dispatcher->lastPrintedPage() : *page;
}

printing::RecordingPrinter &DispatchRig::recorder() const
{
    // A reference dynamic_cast throws std::bad_cast if the printer's device is not a
    // RecordingPrinter.
    return dynamic_cast<printing::RecordingPrinter &>(*rig.printer->device());
}

int DispatchRig::pagesPrinted() const
{
    int pages = 0;
    for (const auto &document : recorder().documents()) {
        // Only sent documents count. For example, a sent document of 2 pages and an unsent one of
        // 3 pages give 2.
        if (document.state == printing::RecordingPrinter::Document::State::Sent)
            pages += int(document.pages.size());
    }
    return pages;
}

QStringList DispatchRig::messageTexts() const
{
    QStringList texts;
    for (const MessageBoxRequest &box : rig.messages.asked())
        texts << box.text;
    return texts;
}

void fillNames(DispatchRig &rig, const QString &style)
{
    // The two-line style fills the company, title and Name, and the joint style fills three names
    // and sets the count to 3. Any other style changes nothing.
    if (style == QStringLiteral("２行印刷")) {
        rig.twoLineName.company = QStringLiteral("株式会社星筆");
        rig.twoLineName.title = QStringLiteral("代表取締役");
        rig.twoLineName.personalName = DispatchRig::Name;
    } else if (style == QStringLiteral("連名印刷")) {
        rig.jointNames.names = {DispatchRig::Name, QStringLiteral("佐藤花子"), QStringLiteral("鈴木一郎")};
        rig.main()->setJointNameCount(3);
    }
}

QList<QRgb> glyphColours(const QPicture &band)
{
    PathRecordingDevice device;
    QPainter painter(&device);
    QPicture replay(band); // playing is not const
    replay.play(&painter);
    // The painter is ended before the list is read, so the whole replay has reached the engine.
    painter.end();
    return device.colours();
}
