/*
 * Keeps the two half boxes, the page's size and composition, and the editor's small state values
 * together. A job calls preparePage, which sizes and empties both halves. Opening a name file
 * needs setPageSize first, because prepareForNameFile reads the stored size. The state setters
 * compare before they store and emit editorStateChanged only on a real change, while edits in
 * either box raise that half's changed flag.
 */
#include "page/model/PageModel.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "platform/richtext/RichDocument.h"

#include <QRegularExpression>
#include <QSignalBlocker>

using platform::RichDocument;
using platform::RichEdit;
using platform::RichTextStatus;
using core::CommonTexts;
using core::printRouteOf;
using core::ProgramState;

namespace page {

namespace {

// The name half of a name file starts from the editor's design font.
const QString NameFileFontName = QStringLiteral("ＭＳ 明朝");

} // namespace

PageModel::PageModel(ProgramState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
    // Any change the box reports marks its half changed; the flag is cleared only through the
    // setters below.
    connect(&m_heading.edit(), &RichEdit::changed, this, [this] { setHeadingChanged(true); });
    connect(&m_name.edit(), &RichEdit::changed, this, [this] { setNameChanged(true); });
    m_heading.setTop(HeadingTopMm);
    placeNameHalfBelowHeading();
}

PageModel::~PageModel()
{
    // Nobody listens to a model on its way out.
    const QSignalBlocker quiet(this);
    unload();
}

void PageModel::unload()
{
    // Guarded so that the window's unload and the later destruction clear the names only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_pageSize.kindName.clear();
    m_pageSize.sizeName.clear();
    setSizeName(QString());
}

void PageModel::setPageSize(const PageSize &size)
{
    m_pageSize = size;
}

void PageModel::setComposition(PageComposition composition)
{
    m_composition = std::move(composition);
}

PageHalfBox &PageModel::half(PageHalf which)
{
    return which == PageHalf::Heading ? m_heading : m_name;
}

const PageHalfBox &PageModel::half(PageHalf which) const
{
    return which == PageHalf::Heading ? m_heading : m_name;
}

// ---- preparing a page

void PageModel::resizeHalf(PageHalfBox &box, float columnLengthMm)
{
    box.setWidth(m_pageSize.boxWidthMm);
    box.setHeight(columnLengthMm);
    // The column length is both the box's Height and its right margin, so the rich text is laid
    // out to the column's length.
    box.edit().setRightMargin(columnLengthMm);
}

void PageModel::prepareHalf(PageHalf which, float columnLengthMm)
{
    PageHalfBox &box = half(which);
    box.setVisible(false);
    setVerticalRichText(box.edit());
    resizeHalf(box, columnLengthMm);
    // The font first, so that the emptied box and its caret take it.
    box.edit().setDefaultFontName(CommonTexts::SpacerFontName);
    box.edit().setText(QString());
    box.setVisible(true);
}

void PageModel::preparePage(const PageSize &size)
{
    setPageSize(size);
    // The route comes from the catalogue by kind name. For a 297 mm kind not printed on the
    // special strip, both halves get 148 mm.
    const ColumnLengths lengths
        = pageColumnLengths(printRouteOf(m_state.catalogue, size.kindName), size.paperHeightMm);
    prepareHalf(PageHalf::Heading, lengths.heading);
    prepareHalf(PageHalf::Name, lengths.name);
    // Captured here, so a later change to the name half's width leaves the centre marks as they
    // were.
    m_centreMarkWidth = m_name.width();
    m_documentTitle.clear();
    // Back to a direct print in the first style with no heading recomposer, until the job sets its
    // own.
    m_composition = {};
}

RichTextStatus PageModel::preparePageForNameFile(const QString &nameFilePath)
{
    return prepareForNameFile([&nameFilePath](RichEdit &box) { return box.loadFile(nameFilePath); });
}

RichTextStatus PageModel::preparePageForNameFile(const QByteArray &rtf)
{
    return prepareForNameFile([&rtf](RichEdit &box) { return box.setTextRTF(rtf); });
}

RichTextStatus PageModel::prepareForNameFile(const std::function<RichTextStatus(RichEdit &)> &load)
{
    // The lengths of the kind the file's record names, as a page composed
    // for that kind has them, so that both halves print where they would.
    const ColumnLengths lengths
        = pageColumnLengths(printRouteOf(m_state.catalogue, m_pageSize.kindName), m_pageSize.paperHeightMm);

    m_heading.setVisible(false);
    resizeHalf(m_heading, lengths.heading);
    m_heading.setVisible(true);

    m_name.setVisible(false);
    // The font is set before the emptying, so the emptied box takes it.
    m_name.edit().setDefaultFontName(NameFileFontName);
    m_name.edit().setText(QString());
    m_documentTitle.clear();
    const RichTextStatus loaded = load(m_name.edit());
    setVerticalRichText(m_name.edit());
    resizeHalf(m_name, lengths.name);
    m_name.setVisible(true);

    m_centreMarkWidth = m_name.width();
    return loaded;
}

// ---- placement on the surface

void PageModel::scrollVertically(int scrollValue)
{
    // Worked in double precision: a scroll value of 10 gives 4.233 − 10 = −5.767, and with a 148
    // mm heading the name half's Top becomes 142.733.
    m_heading.setTop(static_cast<float>(static_cast<double>(HeadingTopMm) - scrollValue));
    placeNameHalfBelowHeading();
}

void PageModel::placeNameHalfBelowHeading()
{
    m_name.setTop(nameHalfTop(m_heading.top(), m_heading.height()));
}

void PageModel::setHalvesLeft(float mm)
{
    m_heading.setLeft(mm);
    m_name.setLeft(mm);
}

// ---- the editor's state

void PageModel::setState(QString &member, const QString &value)
{
    if (member == value)
        return;
    // An equal value emits nothing, so setting the same caption or status again raises no signal.
    member = value;
    emit editorStateChanged();
}

void PageModel::setFlag(bool &member, bool value)
{
    if (member == value)
        return;
    member = value;
    emit editorStateChanged();
}

void PageModel::setCopiesText(const QString &text)
{
    setState(m_copiesText, text);
}

void PageModel::setEditJobMarker(const QString &text)
{
    setState(m_editJobMarker, text);
}

void PageModel::setSizeName(const QString &text)
{
    setState(m_sizeName, text);
}

void PageModel::setLastClickedHalf(PageHalf which)
{
    if (m_lastClicked == which)
        return;
    m_lastClicked = which;
    emit editorStateChanged();
}

void PageModel::setHeadingChanged(bool changed)
{
    setFlag(m_headingChanged, changed);
}

void PageModel::setNameChanged(bool changed)
{
    setFlag(m_nameChanged, changed);
}

void PageModel::clearChangedFlags()
{
    setHeadingChanged(false);
    setNameChanged(false);
}

void PageModel::setCaption(const QString &caption)
{
    setState(m_caption, caption);
}

void PageModel::setStatusText(const QString &text)
{
    setState(m_statusText, text);
}

void PageModel::setDialogFileName(const QString &path)
{
    setState(m_dialogFileName, path);
}

void PageModel::setDocumentTitle(const QString &title)
{
    // Emits nothing, because the title is not part of the editor's signalled state.
    m_documentTitle = title;
}

QString PageModel::documentTitle() const
{
    // A picture or an embedded file stands in the text as one object
    // character, which means nothing in a queue's job name, a PDF's title
    // or a file name.
    if (!m_documentTitle.isEmpty())
        return QString(m_documentTitle).remove(RichDocument::ObjectChar);
    QString heading = m_heading.edit().text();
    heading.remove(RichDocument::ObjectChar);
    heading.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
    QString name = m_name.edit().text();
    name.remove(RichDocument::ObjectChar);
    name.replace(QRegularExpression(QStringLiteral("[\\s\\x{3000}]+")), QStringLiteral(" "));
    return (heading + u' ' + name.trimmed()).trimmed();
}

} // namespace page
