#pragma once

#include "core/ProgramState.h"
#include "page/editor/EditorDialogs.h"
#include "platform/ui/InputBoxes.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/FontLibrary.h"
#include "settings/dialog/SettingsDialog.h"
#include "settings/testsupport/RecordingMainWindowLink.h"

#include <QList>

#include <functional>

#include <optional>

// The colour and file dialogs answered by a script: each call takes the
// next answer (nothing for Cancel, also when none is left) and records what
// it was asked.
class ScriptedSettingsDialogs : public page::EditorDialogs
{
public:
    QList<std::optional<QRgb>> answers;
    QList<QRgb> starts;
    QList<std::optional<QString>> files;
    QList<page::FileDialogRequest> fileRequests;

    std::optional<QString> chooseFile(const page::FileDialogRequest &request, QWidget *) override
    {
        fileRequests << request;
        return files.isEmpty() ? std::nullopt : files.takeFirst();
    }
    std::optional<page::FontDialogValues> chooseFont(const page::FontDialogValues &, const QStringList &,
                                                     QWidget *) override
    {
        return {};
    }
    std::optional<QRgb> chooseColor(QRgb start, QWidget *) override
    {
        starts << start;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

// The settings dialog over shared tables with the built-in paper kinds, a
// recording main window and answered boxes, made through a window registry
// as the program makes it.
struct SettingsDialogRig
{
    SettingsDialogRig();
    ~SettingsDialogRig();

    // The dialog, made and loaded on first use.
    settings::SettingsDialog *dialog();
    settings::SettingsDialog *loadedDialog() const { return windows.loaded<settings::SettingsDialog>(); }
    // Registers sizes straight into the table, before the dialog loads.
    void addSizes(const QStringList &names);

    core::ProgramState state;
    settings::RecordingMainWindowLink mainWindow;
    platform::ScriptedMessageBoxes messages;
    ScriptedSettingsDialogs dialogs;
    platform::ScriptedInputBoxes inputs;
    platform::FontLibrary fonts;
    QString documentsFolder;
    // Runs as the dialog is made, before its load; empty does nothing.
    std::function<void()> whileMaking;
    platform::WindowRegistry windows;
};
