#include "main_window/previews/NamePreview.h"

#include "core/ProgramState.h"
#include "layout/JointNames.h"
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
#include <QLineEdit>

#include <algorithm>

using namespace layouttext;

namespace {

constexpr double ObjectPathPoints = 10;
constexpr double BlankPoints = 5;

bool isLargeClass(SizeClass sizeClass)
{
    return sizeClass == SizeClass::Larger || sizeClass == SizeClass::ExtraLarge;
}

// Offsets of the two-line and joint-name blocks by class: "標準", "大きめ",
// "小さめ", "特大".
constexpr int16_t TwoLineOffsets[] = {0, 2, -2, 2};
constexpr int16_t JointOffsets[] = {0, 2, -2, 4};

int16_t offsetFor(const int16_t (&offsets)[4], SizeClass sizeClass)
{
    return offsets[static_cast<int>(sizeClass) - 1];
}

class NamePreviewRun
{
public:
    NamePreviewRun(NoshiMain &main, WindowRegistry &windows)
        : m_main(main)
        , m_windows(windows)
        , m_job(main.layoutJob())
        , m_box(*main.RichTextBox2->model())
        , m_half(m_box)
        , m_spacerFont(main.state().SpacerFontName)
    {
    }

    void run()
    {
        m_main.MonthView1->hide();
        if (m_main.Combo1->currentText().isEmpty())
            return;
        m_ink = previewcommon::ink(m_main);
        m_class = previewcommon::chosenClass(m_main.Option1, m_main.Option2, m_main.Option3, m_main.OptionNB);
        m_special = NamePreview::currentSizeIsSpecialStrip(m_main.state());
        skipOnFailure([this] { prepareBox(); });
        skipOnFailure([this] { previewcommon::clearSurface(m_main); });
        m_main.RichTextBox2->show();
        m_options = readNameOptions(m_windows);
        if (!m_options.Text3.isEmpty()) {
            skipOnFailure([this] { writeObjectPath(); });
            return;
        }
        const QString style = m_main.Combo3->currentText();
        if (style == NoshiMain::NameStyleTexts[0])
            skipOnFailure([this] { writeOneLineName(); });
        else if (style == NoshiMain::NameStyleTexts[1])
            skipOnFailure([this] { writeTwoLineName(); });
        else if (style == NoshiMain::NameStyleTexts[2])
            skipOnFailure([this] { writeJointNames(); });
        skipOnFailure([this] { writeAddressLines(); });
        skipOnFailure([this] {
            m_main.RichTextBox2->update();
            m_box.setSelStart(0);
        });
    }

private:
    void prepareBox()
    {
        m_box.setDefaultFontName(m_spacerFont);
        m_box.setRightMargin(previewcommon::columnLengthMm(m_main.state()));
        m_box.setText(QString());
    }

    void writeObjectPath()
    {
        m_half.setSelFontSize(ObjectPathPoints);
        m_half.setSelText(lineBreaks(2) + m_options.Text3);
    }

    void setVisibleFormat()
    {
        m_half.setSelFontName(m_main.Combo4->currentText());
        m_half.setSelColor(m_ink);
        m_half.setSelBold(m_main.CheckNBold->isChecked());
    }

    void writeSpacerBlanks(double points, int count)
    {
        m_half.setSelFontName(m_spacerFont);
        m_half.setSelFontSize(points);
        m_half.setSelText(asciiBlanks(count));
    }

    void writeEmptyLines(double points, int count)
    {
        m_half.setSelFontSize(points);
        m_half.setSelText(lineBreaks(count));
    }

    // ---- "１行印刷"

    int16_t oneLineOffset(qsizetype nameLength) const
    {
        const qsizetype inscriptionLength = characterCount(m_main.Combo2->currentText());
        switch (m_class) {
        case SizeClass::Standard:
            return 0;
        case SizeClass::Larger:
            if (inscriptionLength > 2)
                return 4;
            return nameLength == 5 ? 6 : 8;
        case SizeClass::Smaller:
            return -4;
        case SizeClass::ExtraLarge:
            return nameLength == 4 ? 8 : nameLength == 5 ? 6 : 10;
        }
        return 0;
    }

    int16_t oneLineSpacerLines(qsizetype nameLength, bool furigana) const
    {
        const bool nt = m_main.state().os.isNt();
        int count = nameLength <= 1 ? 9 : nameLength <= 4 ? 10 : nameLength <= 6 ? 11 : 12;
        if (nt)
            count -= 2;
        if (furigana)
            count -= nt ? 3 : 4;
        if (isLargeClass(m_class))
            count -= 1;
        return vb::toInt16(std::max(count, 1));
    }

    static int oneLineTopBlanks(qsizetype nameLength)
    {
        if (nameLength == 1)
            return 9;
        if (nameLength <= 3)
            return 6;
        return nameLength <= 7 ? 3 : 0;
    }

    // The full size of a name by its length; an empty name keeps the size in force.
    int16_t oneLineFullSize(qsizetype nameLength) const
    {
        static constexpr int16_t offsetSizes[] = {0, 46, 44, 44, 40, 36};
        static constexpr int16_t fixedSizes[] = {32, 28, 26, 24};
        if (nameLength == 0)
            return vb::cint(m_half.selFontSize());
        if (nameLength <= 5)
            return vb::add16(m_job.NameSizeOffset, offsetSizes[nameLength]);
        return nameLength >= 10 ? 22 : fixedSizes[nameLength - 6];
    }

    void writeOneLineName()
    {
        const QString name = m_main.Text2->text();
        const qsizetype length = characterCount(name);
        const QString &furigana = m_options.Text6;
        m_job.LaidOutName = name;
        m_job.NameSizeOffset = oneLineOffset(length);
        m_job.SpacerLineCount = oneLineSpacerLines(length, !furigana.isEmpty());
        writeEmptyLines(2, m_job.SpacerLineCount);
        if (!furigana.isEmpty()) {
            m_half.setSelFontSize(8);
            m_half.setSelText(asciiBlanks(5));
            setVisibleFormat();
            m_half.setSelText(furigana + CrLf);
            m_half.setSelFontName(m_spacerFont);
        }
        writeSpacerBlanks(BlankPoints, m_special ? 0 : oneLineTopBlanks(length));
        setVisibleFormat();
        const int16_t fullSize = oneLineFullSize(length);
        m_half.setSelFontSize(fullSize / 2);
        if (length == 2) {
            const QStringList pair = characters(name);
            m_job.LaidOutName = pair[0] + u' ' + pair[1];
            m_half.setSelText(m_job.LaidOutName);
        } else if (length == 3 || length == 4) {
            writeSpacedCharacters(name, fullSize);
        } else {
            m_half.setSelText(m_job.LaidOutName);
        }
        m_half.setSelText(CrLf);
    }

    void writeSpacedCharacters(const QString &name, int16_t fullSize)
    {
        m_job.SavedSelFontSize = fullSize;
        const QStringList chars = characters(name);
        for (qsizetype i = 0; i < chars.size(); ++i) {
            m_half.setSelFontSize(m_job.SavedSelFontSize / 2);
            m_half.setSelText(chars[i]);
            if (i + 1 < chars.size()) {
                m_half.setSelFontSize(3);
                m_half.setSelText(QStringLiteral(" "));
            }
        }
    }

    // ---- "２行印刷"

    static int16_t companySize(qsizetype length, int16_t offset)
    {
        if (length >= 14)
            return 7;
        if (length >= 11)
            return int16_t(21 - length);
        return vb::add16(offset, 10);
    }

    static int nameGap(int shortfall)
    {
        return std::clamp(shortfall - 1, 0, 3);
    }

    void writeTwoLineName()
    {
        m_job.NameSizeOffset = offsetFor(TwoLineOffsets, m_class);
        m_job.SpacerLineCount = m_main.state().os.isNt() ? 4 : 5;
        if (isLargeClass(m_class))
            m_job.SpacerLineCount = vb::sub16(m_job.SpacerLineCount, 1);
        writeEmptyLines(4, m_job.SpacerLineCount);
        m_job.TopBlankCount = m_special ? 0 : 5;
        writeSpacerBlanks(BlankPoints, m_job.TopBlankCount);

        TwoLineNameForm form = readTwoLineName(m_windows);
        const QString company = trimBlanks(form.Text7, BlankTrim::AsciiOnly);
        if (company != form.Text7)
            writeFormControl(m_windows, LayoutControl::CompanyName, company);
        setVisibleFormat();
        m_half.setSelFontSize(companySize(characterCount(company), m_job.NameSizeOffset));
        m_half.setSelText(company + CrLf);

        m_half.setSelFontName(m_spacerFont);
        writeEmptyLines(BlankPoints, 1);
        m_half.setSelText(asciiBlanks(2 + m_job.TopBlankCount));

        setVisibleFormat();
        m_half.setSelFontSize(BlankPoints);
        m_half.setSelText(form.Combo2 + u' ');
        const QStringList chars = characters(form.Text8);
        const int gap = nameGap(form.Text8MaxLength - int(chars.size()));
        for (qsizetype i = 0; i < chars.size(); ++i) {
            m_half.setSelFontSize(11);
            m_half.setSelText(chars[i]);
            if (i + 1 < chars.size()) {
                m_half.setSelFontSize(BlankPoints);
                m_half.setSelText(asciiBlanks(gap));
            }
        }
        m_half.setSelText(CrLf);
    }

    // ---- "連名印刷"

    static int16_t jointSize(qsizetype length, int16_t offset)
    {
        if (length <= 3)
            return vb::add16(offset, 19);
        if (length <= 5)
            return vb::add16(offset, 16);
        static constexpr int16_t sizes[] = {12, 10, 9, 8};
        return length >= 10 ? 7 : sizes[length - 6];
    }

    void writeJointNames()
    {
        m_job.TopBlankCount = m_special ? 0 : 8;
        m_job.NameSizeOffset = offsetFor(JointOffsets, m_class);
        m_job.SpacerLineCount = m_main.state().os.isNt() ? 2 : 3;
        if (isLargeClass(m_class))
            m_job.SpacerLineCount = vb::sub16(m_job.SpacerLineCount, 1);
        writeEmptyLines(4, m_job.SpacerLineCount);

        const JointNamesForm form = readJointNames(m_windows);
        const int count = jointNameCount(m_main.Text3->text());
        for (int i = 0; i < count; ++i) {
            const QString &name = form.txtName[i];
            m_half.setSelFontName(m_spacerFont);
            m_half.setSelBold(false);
            m_half.setSelFontSize(BlankPoints);
            m_half.setSelText(asciiBlanks(m_job.TopBlankCount));
            setVisibleFormat();
            m_half.setSelFontSize(jointSize(characterCount(name), m_job.NameSizeOffset));
            m_half.setSelText(name + CrLf);
            writeEmptyLines(BlankPoints, 1);
        }
    }

    // ---- address lines

    void writeAddressLines()
    {
        if (!m_options.Text2.isEmpty())
            writeAddressLine(m_options.Text2, 4);
        for (const QString &line : m_options.Text5) {
            if (!line.isEmpty())
                writeAddressLine(line, BlankPoints);
        }
        writeAddressLine(m_options.Text1, BlankPoints);
        writeAddressLine(m_options.Text9, BlankPoints);
    }

    void writeAddressLine(const QString &text, double points)
    {
        m_half.setSelFontName(m_spacerFont);
        m_half.setSelFontSize(2);
        m_half.setSelText(repeated(FullWidthBlank, 10));
        setVisibleFormat();
        m_half.setSelFontSize(points);
        m_half.setSelText(text + CrLf);
    }

    NoshiMain &m_main;
    WindowRegistry &m_windows;
    LayoutJob &m_job;
    RichEdit &m_box;
    RichEditPageHalf m_half;
    const QString m_spacerFont;
    QRgb m_ink = qRgb(0, 0, 0);
    SizeClass m_class = SizeClass::Standard;
    bool m_special = false;
    NameOptionsForm m_options;
};

} // namespace

NamePreview::NamePreview(WindowRegistry &windows)
    : m_windows(&windows)
{
}

void NamePreview::operator()(NoshiMain &main) const
{
    NamePreviewRun(main, *m_windows).run();
}

bool NamePreview::currentSizeIsSpecialStrip(const ProgramState &state)
{
    const int index = state.job.CurrentSizeIndex;
    const int style = state.job.CurrentNameStyle;
    if (index < 0 || index >= state.sizes.count() || style < 0 || style >= NameStyleCount)
        return false;
    return PrintRouteOf(state.catalogue, state.sizes.at(index).style(style).KindName) == PrintRoute::SpecialStrip;
}
