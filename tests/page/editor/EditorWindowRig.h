#pragma once

// The editor window with the services it is given, for the tests of its
// behaviour groups (closing, editing, printing, files).

#include "core/ProgramState.h"
#include "page/editor/EditorFileCommands.h"
#include "page/model/HalfShift.h"
#include "page/model/NameFiles.h"
#include "page/editor/EditorWindow.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalLayoutEngine.h"
#include "platform/vertical/VerticalRichTextBox.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <memory>
#include <optional>

namespace testsupport {

inline const QString EditorName = QStringLiteral("frmNoshiPreView");
inline const QString CheckTitle = QStringLiteral("入力事項の確認");
inline const QString LargeStrip = QStringLiteral("短冊（大）　　");
inline const QString SpecialStrip = QStringLiteral("短冊（特殊）　");
inline const QString SheetOfThree = QStringLiteral("短冊Ｂ５／３Ｐ");
inline const QString Mincho = QStringLiteral("ＭＳ 明朝");
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");

inline platform::FontLibrary &fonts()
{
    static platform::FontLibrary library;
    return library;
}

// One recording printer, always installed.
class RecorderCatalogue : public platform::printing::PrinterCatalogue
{
public:
    platform::printing::RecordingPrinter *recorder = nullptr;

    QStringList printerNames() const override { return {QStringLiteral("Recorder")}; }
    QString defaultPrinterName() const override { return QStringLiteral("Recorder"); }
    std::unique_ptr<platform::printing::PrinterDevice> open(const QString &) override
    {
        auto device = std::make_unique<platform::printing::RecordingPrinter>();
        recorder = device.get();
        return device;
    }
};

// The editor's dialogs answered from a script, and what they were asked.
class ScriptedDialogs : public page::EditorDialogs
{
public:
    QList<std::optional<QString>> files;
    QList<page::FileDialogRequest> fileRequests;
    std::optional<page::FontDialogValues> font;
    QList<page::FontDialogValues> fontStarts;
    std::optional<QRgb> color;
    QList<QRgb> colorStarts;

    // A file answer that takes the name the dialog offers, in its folder.
    static inline const QString Offered = QStringLiteral("<offered>");

    std::optional<QString> chooseFile(const page::FileDialogRequest &request, QWidget *) override
    {
        fileRequests << request;
        const std::optional<QString> answer = files.isEmpty() ? std::nullopt : files.takeFirst();
        if (answer == Offered)
            return QDir(request.startFolder).filePath(request.fileName);
        return answer;
    }
    std::optional<page::FontDialogValues> chooseFont(const page::FontDialogValues &start, const QStringList &,
                                                     QWidget *) override
    {
        fontStarts << start;
        return font;
    }
    std::optional<QRgb> chooseColor(QRgb start, QWidget *) override
    {
        colorStarts << start;
        return color;
    }
};

inline CharFormat formatOf(const platform::RichEdit &box, int position)
{
    return box.document().formatAt(position);
}

inline void select(platform::RichEdit &box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

// Each test class derives from it and calls setUp() and tearDown() from its
// init() and cleanup().
class EditorWindowRig : public QObject
{
protected:
    void setUp();
    void tearDown();

    // The page as an edit job leaves it: composed, shown, unchanged.
    void composeEditJob(int sizeIndex = 0);
    page::EditorWindow *editor() { return windows->loaded<page::EditorWindow>(); }
    platform::RichEdit &heading() { return editor()->page().headingHalf().edit(); }
    platform::RichEdit &name() { return editor()->page().nameHalf().edit(); }
    template <class T>
    T *control(const QString &objectName)
    {
        T *found = editor()->findChild<T *>(objectName);
        if (!found)
            qFatal("no control %s", qPrintable(objectName));
        return found;
    }
    void run(const QString &action) { control<QAction>(action)->trigger(); }
    QString path(const QString &fileName) const { return dir->filePath(fileName); }

    std::unique_ptr<core::ProgramState> state;
    std::unique_ptr<RecorderCatalogue> catalogue;
    std::unique_ptr<platform::printing::CurrentPrinter> printer;
    std::unique_ptr<platform::ScriptedMessageBoxes> messages;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<platform::WindowRegistry> windows;
    std::unique_ptr<QTemporaryDir> dir;
    QStringList hooked;
    // What the strip-sheet dialog answers: whether it printed.
    bool stripSheetPrints = true;
    int beeps = 0;
    // The composed page's way to compose its heading again: how often it
    // ran and whether it composes the heading (writing "再構成") or finds
    // none to compose.
    int recompositions = 0;
    bool recomposes = false;
    page::PrintOptions printOptions;
};

} // namespace testsupport
