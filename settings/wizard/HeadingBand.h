#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace settings {

// The band across the top of a wizard page: lines of text printed one
// under another, each in its own size and weight, kept until the band is
// cleared. A line longer than the band wraps; the band grows to show every
// line whole.
class HeadingBand : public QWidget
{
    Q_OBJECT

public:
    struct Line
    {
        QString text;
        double points;
        bool bold;
    };

    explicit HeadingBand(QWidget *parent = nullptr);

    // An empty line, then the page's heading at 11 pt bold.
    void drawHeading(const QString &heading);
    // One more line at 10 pt regular.
    void addNote(const QString &text);
    void addLine(const Line &line);

    const QList<Line> &lines() const { return m_lines; }
    QStringList texts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont fontOf(const Line &line) const;
    // The height of a line wrapped to the width of the text.
    int lineHeight(const Line &line, int textWidth) const;
    int contentHeight(int width) const;

    QList<Line> m_lines;
};

} // namespace settings
