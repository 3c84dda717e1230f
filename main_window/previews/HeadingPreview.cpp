#include "main_window/previews/HeadingPreview.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "layout/LayoutText.h"
#include "layout/RichEditPageHalf.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/InputForms.h"
#include "main_window/NoshiMain.h"
#include "core/StepFailures.h"
#include "main_window/previews/PreviewCommon.h"
#include "platform/base/VbNumbers.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QCalendarWidget>
#include <QCheckBox>

using namespace layouttext;

namespace {

constexpr double SpacerLinePoints = 2;
constexpr double BlankPoints = 5;

// Blanks above the inscription and spacer lines before it, by the
// inscription's length (0, 1, 2, 3, 4 or more).
struct LengthCounts
{
    int16_t topBlanks;
    int16_t spacerLinesWin9x;
    int16_t spacerLinesNt;
};
constexpr LengthCounts CountsByLength[] = {
    {10, 6, 5}, {15, 6, 5}, {8, 9, 7}, {8, 10, 8}, {6, 10, 8}};

// A title column or a line of the two-line heading is set smaller as it
// grows longer.
int16_t sizeForColumn(int16_t base, const QString &text)
{
    const qsizetype length = characterCount(text);
    if (length <= 5)
        return base;
    return vb::sub16(base, length <= 8 ? 2 : 4);
}

class HeadingPreviewRun
{
public:
    HeadingPreviewRun(NoshiMain &main, WindowRegistry &windows, const ProgramFolders &folders)
        : m_main(main)
        , m_windows(windows)
        , m_folders(folders)
        , m_job(main.layoutJob())
        , m_box(*main.RichTextBox1->model())
        , m_half(m_box)
        , m_inscription(main.Combo2->currentText())
        , m_length(characterCount(m_inscription))
    {
    }

    void run()
    {
        m_main.MonthView1->hide();
        if (m_main.Combo1->currentText().isEmpty())
            return;
        m_ink = previewcommon::ink(m_main);
        skipOnFailure([this] { setHeadingSizeOffset(); });
        skipOnFailure([this] { previewcommon::clearSurface(m_main); });
        skipOnFailure([this] { prepareBox(); });
        if (showSamplePage())
            return;
        skipOnFailure([this] { setCounts(); });
        skipOnFailure([this] {
            if (m_class == SizeClass::Larger || m_class == SizeClass::ExtraLarge)
                m_job.SpacerLineCount = vb::sub16(m_job.SpacerLineCount, 1);
        });
        m_form = readHeadingOptions(m_windows);
        if (!m_form.Text4.isEmpty() || !m_form.Text5.isEmpty())
            skipOnFailure([this] { writeTitle(); });
        if (!m_form.Text1.isEmpty() || !m_form.Text2.isEmpty())
            skipOnFailure([this] { writeTwoLineHeading(); });
        else
            skipOnFailure([this] { writeInscription(); });
        skipOnFailure([this] {
            m_half.setSelText(CrLf);
            m_half.setSelBold(false);
        });
    }

private:
    void setHeadingSizeOffset()
    {
        m_class = previewcommon::chosenClass(m_main.Option11, m_main.Option22, m_main.Option33, m_main.OptionOB);
        switch (m_class) {
        case SizeClass::Standard:
            m_job.HeadingSizeOffset = 0;
            break;
        case SizeClass::Larger:
            m_job.HeadingSizeOffset = 1;
            break;
        case SizeClass::Smaller:
            m_job.HeadingSizeOffset = -2;
            break;
        case SizeClass::ExtraLarge:
            m_job.HeadingSizeOffset = m_length > 4 ? 1 : 2;
            break;
        }
    }

    void prepareBox()
    {
        m_box.setText(QString());
        m_box.setDefaultFontName(m_main.state().SpacerFontName);
        m_box.setRightMargin(previewcommon::columnLengthMm(m_main.state()));
        m_main.RichTextBox1->show();
    }

    // A missing or unreadable sample page leaves the box empty.
    bool showSamplePage()
    {
        const QString page = HeadingPreview::samplePageFor(m_inscription);
        if (page.isEmpty())
            return false;
        skipOnFailure([&] { m_box.LoadFile(m_folders.programFolderFile(page)); });
        return true;
    }

    void setCounts()
    {
        const LengthCounts &counts = CountsByLength[std::min<qsizetype>(m_length, 4)];
        m_job.TopBlankCount = counts.topBlanks;
        m_job.SpacerLineCount = m_main.state().os.isNt() ? counts.spacerLinesNt : counts.spacerLinesWin9x;
    }

    void setVisibleFormat()
    {
        m_half.setSelFontName(m_main.Combo4->currentText());
        m_half.setSelColor(m_ink);
        m_half.setSelBold(m_main.CheckOBold->isChecked());
    }

    // An empty box of a pair in use is filled with three full-width blanks,
    // which stay in the form.
    void fillEmpty(QString &text, LayoutControl control)
    {
        if (!text.isEmpty())
            return;
        text = ThreeFullWidthBlanks;
        writeFormControl(m_windows, control, text);
    }

    void writeTitle()
    {
        m_job.TitleFontSize = vb::add16(m_job.HeadingSizeOffset / 2, 10);
        m_job.TitleBlankCount = 2;
        setVisibleFormat();
        fillEmpty(m_form.Text4, LayoutControl::TitleRight);
        fillEmpty(m_form.Text5, LayoutControl::TitleLeft);
        writeTitleColumn(m_form.Text4);
        m_half.setSelFontSize(SpacerLinePoints);
        m_half.setSelText(CrLf);
        writeTitleColumn(m_form.Text5);
        m_job.SpacerLineCount = 0;
    }

    void writeTitleColumn(const QString &text)
    {
        m_half.setSelFontSize(BlankPoints);
        m_half.setSelText(asciiBlanks(m_job.TitleBlankCount));
        m_half.setSelFontSize(sizeForColumn(m_job.TitleFontSize, text));
        m_half.setSelText(text + CrLf);
    }

    void writeSpacerLines()
    {
        m_half.setSelFontSize(SpacerLinePoints);
        m_half.setSelText(lineBreaks(m_job.SpacerLineCount));
    }

    void writeTwoLineHeading()
    {
        writeSpacerLines();
        m_job.TwoLineHeadingFontSize = vb::add16(m_job.HeadingSizeOffset, 14);
        m_job.TitleBlankCount = 4;
        fillEmpty(m_form.Text1, LayoutControl::TwoLineHeadingRight);
        fillEmpty(m_form.Text2, LayoutControl::TwoLineHeadingLeft);
        writeHeadingLine(m_form.Text1 + CrLf, m_form.Text1);
        writeHeadingLine(m_form.Text2, m_form.Text2);
    }

    void writeHeadingLine(const QString &written, const QString &line)
    {
        m_half.setSelFontName(m_main.state().SpacerFontName);
        m_half.setSelFontSize(BlankPoints);
        m_half.setSelText(asciiBlanks(m_job.TitleBlankCount));
        setVisibleFormat();
        m_half.setSelFontSize(sizeForColumn(m_job.TwoLineHeadingFontSize, line));
        m_half.setSelText(written);
    }

    void writeInscription()
    {
        writeSpacerLines();
        m_half.setSelFontSize(BlankPoints);
        m_half.setSelText(asciiBlanks(m_job.TopBlankCount));
        setVisibleFormat();
        if (m_length == 0)
            return;
        const int16_t offset = m_job.HeadingSizeOffset;
        QString written = m_inscription;
        int16_t size = 0;
        if (m_inscription == commontexts::PlainInscription) {
            written = ThreeFullWidthBlanks;
            size = vb::add16(offset, 24);
        } else if (m_length == 1) {
            size = vb::add16(offset, 44);
        } else if (m_length == 2) {
            const QStringList pair = characters(m_inscription);
            written = pair[0] + u' ' + pair[1];
            size = vb::add16(offset, 26);
        } else {
            size = vb::add16(offset, m_length == 3 ? 24 : 16);
        }
        m_half.setSelFontSize(size);
        m_half.setSelText(written);
    }

    NoshiMain &m_main;
    WindowRegistry &m_windows;
    const ProgramFolders &m_folders;
    LayoutJob &m_job;
    RichEdit &m_box;
    RichEditPageHalf m_half;
    const QString m_inscription;
    const qsizetype m_length;
    QRgb m_ink = qRgb(0, 0, 0);
    SizeClass m_class = SizeClass::Standard;
    HeadingOptionsForm m_form;
};

} // namespace

HeadingPreview::HeadingPreview(WindowRegistry &windows, ProgramFolders folders)
    : m_windows(&windows)
    , m_folders(std::move(folders))
{
}

void HeadingPreview::operator()(NoshiMain &main) const
{
    HeadingPreviewRun(main, *m_windows, m_folders).run();
}

QString HeadingPreview::samplePageFor(const QString &inscription)
{
    if (inscription == QStringLiteral("タオル"))
        return TowelSamplePage;
    if (inscription == QStringLiteral("お手拭"))
        return HandTowelSamplePage;
    return {};
}
