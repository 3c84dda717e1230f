/*
 * Wraps a picture file in a QIcon whose engine reads the file lazily. Size queries are answered
 * from the size given at creation. Only paint and pixmap read the file, once, into a cached QIcon
 * that later calls reuse. A clone gets just the path and size, so it loads the file for itself.
 */
#include "platform/ui/FileIcon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <optional>
#include <utility>

namespace platform {

namespace {

class FileIconEngine : public QIconEngine
{
public:
    FileIconEngine(QString path, QSize size)
        : m_path(std::move(path))
        , m_size(size)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }

    // Example: for a 32x32 icon asked for 16x24, the size is scaled with its aspect kept, giving
    // 16x16. Asked for 64x64, it stays 32x32.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The picture is never scaled up.
        return m_size.width() <= size.width() && m_size.height() <= size.height()
            ? m_size
            : m_size.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_size}; }

    QIconEngine *clone() const override { return new FileIconEngine(m_path, m_size); }

    QString key() const override { return QStringLiteral("FileIconEngine"); }

    // Reports non-null without reading the file, so the wrapping QIcon is not null even before
    // anything is loaded.
    bool isNull() override { return false; }

private:
    const QIcon &loaded()
    {
        if (!m_icon)
            m_icon = QIcon(m_path);
        return *m_icon;
    }

    QString m_path;
    QSize m_size;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon fileIconReadWhenDrawn(const QString &path, QSize size)
{
    if (!QFileInfo::exists(path))
        return {};
    return QIcon(new FileIconEngine(path, size));
}

} // namespace platform
