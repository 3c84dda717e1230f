#pragma once

#include "page/model/PageComposition.h"
#include "page/model/PageGeometry.h"
#include "page/model/PageHalfBox.h"
#include "page/model/PageSize.h"

#include <QObject>
#include <QString>

#include <functional>

namespace core {
class ProgramState;
} // namespace core

namespace page {

// The composed page: the heading half and the name half, and the editor's
// state that the dispatcher, the printing and the file commands rely on.
// There is no other form of a page: the dispatcher prepares it, the layout
// writes it, the printers draw it.
//
// The model knows no window. It lives exactly as long as the editor object,
// whose unload empties its names again; it is for no size until a job
// prepares it or a name file is opened into it. A direct print composes
// into a model whose window is never shown.
class PageModel : public QObject
{
    Q_OBJECT

public:
    static inline const QString DesignCopiesText = QStringLiteral("1");

    explicit PageModel(core::ProgramState &state, QObject *parent = nullptr);
    ~PageModel() override;

    // The editor's unload: the page's kind and size name and the size name
    // shown are emptied. Runs once, when the window is unloaded (its
    // deletion may come later, after a new editor has already been
    // composed into), or else when the model is destroyed.
    void unload();

    PageHalfBox &headingHalf() { return m_heading; }
    PageHalfBox &nameHalf() { return m_name; }
    const PageHalfBox &headingHalf() const { return m_heading; }
    const PageHalfBox &nameHalf() const { return m_name; }
    PageHalfBox &half(PageHalf which);
    const PageHalfBox &half(PageHalf which) const;

    // The page's name, as the print queue and the proposed PDF file name
    // show it: the title its composer gave (the entries as typed, e.g.
    // "御祝 山田太郎"), else what the page says: the heading without its
    // spacing, then the name's lines.
    QString documentTitle() const;
    // Set once a page is composed; preparing the page again, or a name file
    // taking the name half, drops it.
    void setDocumentTitle(const QString &title);

    // --- preparing a page

    // Prepares one half for a job: hidden, vertical, BoxWidthMm wide, the
    // column length high and as its right margin, the spacer font as the
    // box's font, emptied (objects too, caret at the start), shown.
    void prepareHalf(PageHalf which, float columnLengthMm);
    // Prepares both halves for a job of the given size, which the page takes;
    // the centre marks take the name half's width. The job's composition
    // goes: the job gives its own once it has composed.
    void preparePage(const PageSize &size);
    // Prepares the page for a name file, after the page took the size its
    // record names: the heading half is resized and keeps its contents; the
    // name half is emptied, gets the file's rich text and is made vertical.
    // Both take the column lengths of a page prepared for that kind. When
    // the file cannot be read the name half stays empty; the page is resized
    // and shown all the same, and the failure is returned.
    platform::RichTextStatus preparePageForNameFile(const QString &nameFilePath);
    // The same with the file's rich text already read.
    platform::RichTextStatus preparePageForNameFile(const QByteArray &rtf);

    // --- where the halves stand on the editor's page surface

    // The heading half's Top from the vertical scroll bar's value; the name
    // half below it.
    void scrollVertically(int scrollValue);
    // The name half's Top := the heading half's Top + Height + the gap.
    void placeNameHalfBelowHeading();
    // Both halves and the centre marks share one Left.
    void setHalvesLeft(float mm);
    // The bars that mark the page's centre line are as wide as the name half
    // was when the page was prepared, and stand at the halves' Left.
    float centreMarkWidth() const { return m_centreMarkWidth; }

    // --- the size the page is for

    const PageSize &pageSize() const { return m_pageSize; }
    void setPageSize(const PageSize &size);

    // What the job that composed the page composed it for.
    const PageComposition &composition() const { return m_composition; }
    void setComposition(PageComposition composition);

    // --- the editor's state

    // Copies for the editor's print command, as typed in its copies box ("1"
    // at first).
    QString copiesText() const { return m_copiesText; }
    void setCopiesText(const QString &text);
    // "Load" while the page comes from an edit job, else empty; while it is
    // set, closing the editor asks to save changed halves.
    QString editJobMarker() const { return m_editJobMarker; }
    void setEditJobMarker(const QString &text);
    // The size name of the page shown (the editor's size box).
    QString sizeName() const { return m_sizeName; }
    void setSizeName(const QString &text);

    // The half the user clicked last (the editor's two half options; the
    // name half at first). The edit commands work on it.
    PageHalf lastClickedHalf() const { return m_lastClicked; }
    void setLastClickedHalf(PageHalf which);

    // Set by every change of that half's contents; cleared when a job has
    // composed the page, when a composed page is shown in the editor and by
    // saving or opening that half's file.
    bool headingChanged() const { return m_headingChanged; }
    bool nameChanged() const { return m_nameChanged; }
    void setHeadingChanged(bool changed);
    void setNameChanged(bool changed);
    void clearChangedFlags();

    // The window caption and status-bar text that describe the page.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString &text);

    // The file name the editor's file dialog used last and proposes next.
    QString dialogFileName() const { return m_dialogFileName; }
    void setDialogFileName(const QString &path);

signals:
    // A value of the editor's state changed (not the halves' contents).
    void editorStateChanged();

private:
    platform::RichTextStatus prepareForNameFile(const std::function<platform::RichTextStatus(platform::RichEdit &)> &load);
    void resizeHalf(PageHalfBox &box, float columnLengthMm);
    void setState(QString &member, const QString &value);
    void setFlag(bool &member, bool value);

    core::ProgramState &m_state;
    PageSize m_pageSize;
    PageComposition m_composition;
    PageHalfBox m_heading;
    PageHalfBox m_name;
    float m_centreMarkWidth = 0;
    bool m_unloaded = false;

    QString m_copiesText = DesignCopiesText;
    QString m_editJobMarker;
    QString m_sizeName;
    PageHalf m_lastClicked = PageHalf::Name;
    bool m_headingChanged = false;
    bool m_nameChanged = false;
    QString m_caption;
    QString m_statusText;
    QString m_dialogFileName;
    QString m_documentTitle;
};

} // namespace page
