#include "platform/base/Cp932.h"

#include <benchmark/benchmark.h>

using platform::Cp932;

// Encoding and decoding a data file's worth of Japanese text.
static void BM_Cp932RoundTrip(benchmark::State &state)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("短冊（大）　御祝 ～ 寿\r\n");
    for (auto _ : state) {
        const QByteArray bytes = Cp932::encode(text);
        benchmark::DoNotOptimize(Cp932::decode(bytes));
    }
}
BENCHMARK(BM_Cp932RoundTrip);

BENCHMARK_MAIN();
