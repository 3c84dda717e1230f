#pragma once

#include <QString>

namespace platform {

// The clipboard as plain text.
class TextClipboard
{
public:
    virtual ~TextClipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    // Empties the clipboard, whatever it held (text or anything else).
    virtual void clear() = 0;
};

class SystemClipboard : public TextClipboard
{
public:
    QString text() const override;
    void setText(const QString &text) override;
    void clear() override;
};

// For tests: the clipboard as a text in memory.
class RecordingClipboard : public TextClipboard
{
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    void clear() override { m_text.clear(); }

private:
    QString m_text;
};

} // namespace platform
