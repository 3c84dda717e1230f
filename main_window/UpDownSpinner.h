#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrow buttons holding a whole number within a range, beside
// the text box it serves. A value outside the range is refused and the
// spinner keeps its value. valueChanged is sent only when the value changes.
class UpDownSpinner : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownSpinner(QWidget *parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);
    // False, and the value stays, when value lies outside the range.
    bool setValue(int value);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
};
