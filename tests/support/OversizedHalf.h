#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTest>

namespace testsupport {

// A page half that opens but that the program would write larger than a
// half's file may be (8 MB): a kanji and a picture of 4,194,000 bytes in hex
// on one line, 8,388,048 bytes in all. The program writes the hex in lines
// of 64 bytes, each ended by CR LF, 131,064 bytes more. The picture is a
// PNG of one pixel that the bytes after its end pad out, so that it shows
// as itself and its open tells of no stand-in.
inline QByteArray halfWrittenLargerThanRead()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    pixel.save(&buffer, "PNG");
    png.append(QByteArray(4194000 - png.size(), '\0'));
    return "{\\rtf1\\ansi\\ansicpg932 \\'8e\\'f5{\\pict\\pngblip " + png.toHex() + "}}";
}

// The rows of a test that saves a half that opens but, saved unchanged,
// would not open again: its RTF ("rtf") and why the save is refused
// ("cause"). One has the 32,768 characters a half reads
// (RichEdit::LargestCharacters) without the final paragraph mark a save
// adds; the other is written larger than it reads.
inline void addHalvesThatWouldNotOpenAgain()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("cause");
    QTest::newRow("characters") << "{\\rtf1 " + QByteArray(32768, 'a') + "}"
                                << QStringLiteral("文字数が多すぎます（32766 文字まで）。");
    QTest::newRow("bytes") << halfWrittenLargerThanRead()
                           << QStringLiteral("ファイルが大きすぎます（8 MB まで）。");
}

} // namespace testsupport
