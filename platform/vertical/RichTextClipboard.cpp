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

RichTextStatus RichTextClipboard::paste(RichEdit &box, const QMimeData &data)
{
    for (const QString &format : {RtfMime, OtherRtfMime}) {
        if (!data.hasFormat(format))
            continue;
        // RTF at fault at one byte may still paste as plain text.
        const RichTextStatus pasted = box.setSelRTF(data.data(format));
        if (pasted || pasted.position < 0)
            return pasted;
    }
    if (!data.hasText())
        return RichTextStatus::failure(QString());
    return box.setSelText(data.text());
}

} // namespace platform
