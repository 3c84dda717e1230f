// Picture decoders, the one started ahead among them, end with the program
// however it ends, and so does whatever they started: nothing of them is
// left once it has closed, or been killed as it waited for a decoder.
#include "platform/pictures/PictureProtocol.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/StandInDecoders.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using testsupport::StandInDecoders;

TEST(DecoderEnds, NothingOfTheDecodersOutlivesTheProgram)
{
    const int request = int(platform::PictureProtocol::RequestHeaderBytes
                            + testsupport::blankPng(100, testsupport::PngPixels::OneBitGrey, false).size());
    for (const char *end : {"close", "kill"}) {
        SCOPED_TRACE(end);
        StandInDecoders standIns;
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(HF_DECODER_ENDS_HELPER), standIns.decoder());
        ASSERT_TRUE(program.waitForReadyRead(60000));
        ASSERT_EQ(program.readLine(), "decoded\n");
        // The read's decoder and the one started ahead, both stopped (which
        // is which, their log does not tell).
        ASSERT_TRUE(QTest::qWaitFor([&] { return standIns.started() == 2; }, 10000));
        for (const pid_t process : standIns.logged())
            ASSERT_EQ(::kill(process, SIGSTOP), 0);
        const auto requestWaits = [&] {
            const QList<pid_t> processes = standIns.logged();
            return std::any_of(processes.begin(), processes.end(),
                               [&](pid_t process) { return StandInDecoders::bytesWaitingFor(process) >= request; });
        };
        if (QByteArray(end) == "close") {
            program.write("close\n");
            ASSERT_TRUE(program.waitForFinished(60000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        } else {
            // The next read takes the stopped decoder started ahead and
            // waits for it to take its request.
            program.write("wait\n");
            ASSERT_TRUE(program.waitForBytesWritten(10000));
            ASSERT_TRUE(QTest::qWaitFor(requestWaits, 10000));
            ASSERT_EQ(::kill(pid_t(program.processId()), SIGKILL), 0);
            ASSERT_TRUE(program.waitForFinished(60000));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return standIns.allEnded(); }, 10000));
        for (const pid_t process : standIns.logged()) {
            if (!StandInDecoders::hasEnded(process))
                ::kill(process, SIGKILL);
        }
    }
}
