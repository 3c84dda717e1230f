// A program that reads pictures as the program does, for DecoderEndsTest:
// its decoders are the stand-in named by its arguments (/bin/sh's). It
// decodes one picture, keeps that read's decoder, says "decoded" and waits
// for a line on its input; then, told "close", it ends as a program closes
// (main returns), and told "wait", it reads another picture and waits
// there for the test to kill it.
#include "platform/pictures/PictureDecoder.h"
#include "tests/support/PictureFiles.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

using platform::PictureDecoder;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    PictureDecoder::setProgramForTests(QStringLiteral("/bin/sh"), application.arguments().mid(1));
    const platform::PictureRequest request{
        testsupport::blankPng(100, testsupport::PngPixels::OneBitGrey, false), QSize(), 1024 * 1024};
    PictureDecoder read;
    if (read.decode(request).outcome != platform::PictureOutcome::Decoded)
        return 1;
    std::cout << "decoded" << std::endl;
    std::string told;
    std::getline(std::cin, told);
    if (told == "close")
        return 0;
    PictureDecoder waiting;
    waiting.decode(request);
    for (;;)
        pause();
}
