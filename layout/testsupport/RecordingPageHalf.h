#pragma once

#include "layout/PageHalfWriter.h"
#include "platform/richtext/CharFormat.h"

#include <QList>

#include <ostream>

namespace layout {

// One stretch of text in one format as the layout wrote it.
struct RecordedRun
{
    QString text;
    QString fontName;
    double sizePt = 0;
    QRgb color = 0;
    bool bold = false;

    friend bool operator==(const RecordedRun &, const RecordedRun &) = default;
};

std::ostream &operator<<(std::ostream &out, const RecordedRun &run);

// A page half that records what is appended to it: adjacent insertions of
// equal format merge into one run, as they would read back from a box.
class RecordingPageHalf : public PageHalfWriter
{
public:
    explicit RecordingPageHalf(const CharFormat &initialFormat = CharFormat());

    void setSelFontName(const QString &name) override;
    void setSelFontSize(double points) override;
    void setSelBold(bool bold) override;
    void setSelColor(QRgb color) override;
    void setSelText(const QString &text) override;
    double selFontSize() const override;
    QString text() const override;
    void clear() override;
    void refresh() override;

    const QList<RecordedRun> &runs() const { return m_runs; }
    int refreshCount() const { return m_refreshCount; }

private:
    CharFormat m_format;
    QList<RecordedRun> m_runs;
    int m_refreshCount = 0;
};

} // namespace layout
