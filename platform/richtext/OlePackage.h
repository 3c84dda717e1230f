#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The stream that carries an embedded file in RTF (\objdata of an object of
// class "Package"): the file's name, its source path and its bytes, wrapped
// in an OLE 1 embedded-object header. The program only writes it; what it
// reads it keeps as opaque bytes.
class OlePackage
{
public:
    static QByteArray packageStream(const QString &fileName, const QString &sourcePath,
                                    const QByteArray &bytes);

    OlePackage() = delete;
};

} // namespace platform
