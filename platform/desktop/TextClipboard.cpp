/*
 * Forwards each plain-text clipboard call to the application's QClipboard, which needs a
 * QGuiApplication to exist first.
 */
#include "platform/desktop/TextClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

} // namespace platform
