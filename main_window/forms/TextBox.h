#pragma once

#include <QLineEdit>

namespace mainwindow {

// A one-line text box whose maximum length (maxCharacters, in place of the
// toolkit's own, which cuts the text) counts characters (a character
// outside the BMP is one) and only limits what the user types: lowering the
// maximum never shortens a text already in the box, and code may write any
// text. 0 means no limit.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    int maxCharacters() const { return m_maxLength; }
    void setMaxCharacters(int characters) { m_maxLength = characters; }

    // Whether an edit that turns the box's text into `edited` stays within
    // the limit: it does when it is no longer than the limit, or no longer
    // than the text before it (shortening a text that is already too long).
    bool accepts(const QString &edited) const;

private:
    int m_maxLength = 0;
    QString m_accepted;
};

} // namespace mainwindow
