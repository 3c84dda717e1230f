/*
 * Builds the bytes of a Package object's stream from little-endian 16- and 32-bit numbers and
 * null-ended strings. The file name and path are encoded to CP932. nativeData lays out the
 * package's own record, and packageStream wraps that record in a header whose last field is the
 * record's length.
 */
#include "platform/richtext/OlePackage.h"

#include "platform/base/Cp932.h"

#include <QtEndian>

namespace platform {

namespace {

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendCString(QByteArray &out, const QByteArray &text)
{
    // The terminating zero is counted in the lengths written before such strings, which is why
    // those lengths add 1.
    out.append(text);
    out.append('\0');
}

// The package's own data: label, source path, a temporary path and the bytes.
QByteArray nativeData(const QString &fileName, const QString &sourcePath, const QByteArray &bytes)
{
    const QByteArray label = Cp932::encode(fileName);
    const QByteArray path = Cp932::encode(sourcePath);
    QByteArray out;
    appendLe16(out, 2);
    appendCString(out, label);
    appendCString(out, path);
    appendLe16(out, 0);
    appendLe16(out, 3);
    // The path is written a second time after a length that counts its terminator; a 10-byte path
    // writes 11.
    appendLe32(out, static_cast<quint32>(path.size() + 1));
    appendCString(out, path);
    // The file's bytes follow their count, and end the record.
    appendLe32(out, static_cast<quint32>(bytes.size()));
    out.append(bytes);
    return out;
}

} // namespace

QByteArray OlePackage::packageStream(const QString &fileName, const QString &sourcePath,
                                     const QByteArray &bytes)
{
    // "Package" is 7 bytes, so its length field holds 8.
    static const QByteArray className("Package");
    const QByteArray native = nativeData(fileName, sourcePath, bytes);
    QByteArray out;
    appendLe32(out, 0x0501);  // OLE 1 version
    appendLe32(out, 2);       // embedded, not linked
    appendLe32(out, static_cast<quint32>(className.size() + 1));
    appendCString(out, className);
    appendLe32(out, 0);       // no topic
    appendLe32(out, 0);       // no item
    // The record follows its length, written from native's size after it was built whole.
    appendLe32(out, static_cast<quint32>(native.size()));
    out.append(native);
    return out;
}

} // namespace platform
