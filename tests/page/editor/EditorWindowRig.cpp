/*
 * Builds a fresh world for each test: a program state with three registered sizes, a printer
 * catalogue whose only device records what it is sent, scripted message boxes and dialogs, a
 * window registry and a temporary folder. It then registers the editor window with services whose
 * hooks write into the rig's fields. tearDown destroys the window registry before the objects its
 * services were built from. composeEditJob fills the editor's page as an edit job leaves it,
 * taking the paper size from the registered size or its kind, and shows the window.
 */
#include "tests/page/editor/EditorWindowRig.h"

using platform::ScriptedMessageBoxes;
using platform::WindowRegistry;
namespace printing = platform::printing;
using core::buildPaperKindCatalogue;
using core::findPaperKind;
using core::JobMode;
using core::PaperKind;
using core::ProgramState;
using core::RegisteredSize;
using namespace page;

namespace testsupport {

void EditorWindowRig::setUp()
{
    state = std::make_unique<ProgramState>();
    buildPaperKindCatalogue(state->catalogue);
    // A 0 × 0 size takes its paper kind's default dimensions in composeEditJob; only the special
    // strip carries its own, 60 × 300 mm.
    state->sizes.append(RegisteredSize::make(LargeStrip, QStringLiteral("ふつうの短冊"), 0, 0));
    state->sizes.append(RegisteredSize::make(SpecialStrip, QStringLiteral("特殊"), 60, 300));
    state->sizes.append(RegisteredSize::make(SheetOfThree, QStringLiteral("三枚"), 0, 0));
    catalogue = std::make_unique<RecorderCatalogue>();
    printer = std::make_unique<printing::CurrentPrinter>(*catalogue);
    messages = std::make_unique<ScriptedMessageBoxes>();
    dialogs = std::make_unique<ScriptedDialogs>();
    windows = std::make_unique<WindowRegistry>();
    dir = std::make_unique<QTemporaryDir>();
    // The fields are reset here as well as initialised in the class, because QtTest runs every
    // test function of a class on one object.
    hooked.clear();
    stripSheetPrints = true;
    beeps = 0;
    printOptions = {};
    recompositions = 0;
    recomposes = false;

    page::EditorServices services{*state, *printer, fonts(), *messages, *dialogs, dir->path()};
    services.beep = [this] { ++beeps; };
    services.hooks.mainFontName = [] { return Mincho; };
    services.hooks.printOptions = [this] { return printOptions; };
    // Hooks append readable lines to hooked in call order, so a test can compare the whole list at
    // once.
    services.hooks.progress = [this](int value) { hooked << QStringLiteral("progress %1").arg(value); };
    services.hooks.hideProgressBar = [this] { hooked << QStringLiteral("progress hidden"); };
    services.hooks.printStripSheet = [this](const QString &kind) {
        hooked << QStringLiteral("strip ") + kind;
        return stripSheetPrints;
    };
    services.hooks.showMainWindow = [this] { hooked << QStringLiteral("main shown"); };
    page::defineEditorWindow(*windows, services);
}

void EditorWindowRig::tearDown()
{
    windows.reset();
    dir.reset();
    dialogs.reset();
    messages.reset();
    printer.reset();
    catalogue.reset();
    state.reset();
}

void EditorWindowRig::composeEditJob(int sizeIndex)
{
    const RegisteredSize &size = state->sizes.at(sizeIndex);
    const PaperKind &kind
        = state->catalogue.row(findPaperKind(state->catalogue, size.style(0).kindName, 0, 16));
    const int16_t widthMm = size.widthMm ? size.widthMm : kind.defaultWidthMm;
    const int16_t heightMm = size.heightMm ? size.heightMm : kind.defaultHeightMm;

    auto *window = windows->touch<EditorWindow>();
    QVERIFY(window);
    page::PageModel &page = window->page();
    // The box width is the paper width capped at 105 mm (60 gives 60, 182 gives 105); the last
    // field records which registered size the page is for.
    page.preparePage({size.style(0).kindName, size.style(0).sizeName, widthMm, heightMm,
                      int16_t(std::min<int>(widthMm, 105)), int16_t(sizeIndex)});
    // The composition callback counts each run and, only when recomposes is set, replaces the
    // heading text and reports success; otherwise it reports that nothing was composed.
    page.setComposition({JobMode::OpenEditor, 0, [this](page::PageModel &composed) {
                             ++recompositions;
                             if (recomposes)
                                 composed.headingHalf().edit().setText(QStringLiteral("再構成"));
                             return recomposes;
                         }});
    page.headingHalf().edit().setSelFontSize(40);
    page.headingHalf().edit().setSelText(QStringLiteral("御祝"));
    page.nameHalf().edit().setSelFontSize(30);
    page.nameHalf().edit().setSelText(QStringLiteral("山田太郎"));
    page.setCaption(QStringLiteral("編　集 - Hoshifude Brushworks /  山田太郎"));
    page.setDialogFileName(QStringLiteral("山田太郎"));
    page.setEditJobMarker(QStringLiteral("Load"));
    page.setSizeName(size.style(0).sizeName);
    page.setStatusText(QStringLiteral("短冊サイズ　") + size.style(0).sizeName);
    window->showComposedPage();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

} // namespace testsupport
