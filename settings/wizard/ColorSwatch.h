#pragma once

#include <QColor>
#include <QFrame>

namespace settings {

// A small field of one colour that the user clicks to choose it.
class ColorSwatch : public QFrame
{
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QSize sizeHint() const override { return {32, 24}; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_color;
};

} // namespace settings
