#include "platform/ui/FileIcon.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

using platform::fileIconReadWhenDrawn;

class FileIconTest : public QObject
{
    Q_OBJECT

private slots:
    // The icon tells its size without reading the file, and draws the
    // file's picture once asked for it; a missing file is no icon.
    void drawsTheFilesPictureWhenAsked()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(qRgb(0xC0, 0x20, 0x20));
        QVERIFY(picture.save(path));

        const QIcon icon = fileIconReadWhenDrawn(path, QSize(64, 64));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
        QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(32, 32));
        QCOMPARE(icon.actualSize(QSize(128, 128)), QSize(64, 64));
        const QImage drawn = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(drawn.size(), QSize(32, 32));
        QCOMPARE(drawn.pixel(16, 16), qRgb(0xC0, 0x20, 0x20));

        QVERIFY(fileIconReadWhenDrawn(dir.filePath(QStringLiteral("missing.png")), QSize(64, 64)).isNull());
    }
};

QTEST_MAIN(FileIconTest)
#include "FileIconTest.moc"
