#include "platform/vertical/RichTextClipboard.h"

#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichEdit.h"

#include <QMimeData>

namespace platform {

namespace {

const QString RtfMime = QStringLiteral("text/rtf");
// What some other programs put on the clipboard for the same data.
const QString OtherRtfMime = QStringLiteral("application/rtf");

} // namespace

QMimeData *RichTextClipboard::selectionMimeData(const RichEdit &box)
{
    auto *data = new QMimeData;
    data->setData(RtfMime, box.selRtf());
    QString plain = box.selText();
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.remove(RichDocument::ObjectChar);
    data->setText(plain);
    return data;
}

bool RichTextClipboard::paste(RichEdit &box, const QMimeData &data)
{
    for (const QString &format : {RtfMime, OtherRtfMime}) {
        if (data.hasFormat(format) && box.setSelRTF(data.data(format)))
            return true;
    }
    if (!data.hasText())
        return false;
    box.setSelText(data.text());
    return true;
}

} // namespace platform
