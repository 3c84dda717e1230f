/*
 * Appends each write-back as a pair of control and text, so tests can check every write in order,
 * duplicates included.
 */
#pragma once

#include "layout/LayoutWriteBack.h"

#include <QList>

#include <utility>

namespace layout {

// Keeps every write-back in order.
class RecordingWriteBack : public LayoutWriteBack
{
public:
    using Write = std::pair<LayoutControl, QString>;

    void write(LayoutControl control, const QString &text) override { m_writes.append({control, text}); }
    const QList<Write> &writes() const { return m_writes; }

private:
    QList<Write> m_writes;
};

} // namespace layout
