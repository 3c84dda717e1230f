/*
 * Benchmarks writing and reading the setup data file with both tables filled to capacity:
 * formatting the tables to text, and parsing that text back into tables.
 */
#include "core/InscriptionList.h"
#include "core/RegisteredSizeTable.h"
#include "core/SetupDataFile.h"

#include <benchmark/benchmark.h>

using core::InscriptionList;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SetupDataFile;

namespace {

// Full tables: 101 sizes and 201 inscriptions, the largest file there can be.
void fill(RegisteredSizeTable &sizes, InscriptionList &inscriptions)
{
    for (int i = 0; i < RegisteredSizeTable::Capacity; ++i) {
        RegisteredSize size = RegisteredSize::make(QStringLiteral("短冊（大）　　"),
                                                   QStringLiteral("登録サイズ%1").arg(i), 60, 265);
        size.style(1).sidewaysShift = -3;
        sizes.append(size);
    }
    for (int j = 0; j < InscriptionList::Capacity; ++j)
        inscriptions.append(QStringLiteral("御祝%1").arg(j));
}

void formatFullTables(benchmark::State &state)
{
    RegisteredSizeTable sizes;
    InscriptionList inscriptions;
    fill(sizes, inscriptions);
    // Only format is timed, because the tables are filled once before the loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(SetupDataFile::format(sizes, inscriptions));
}
BENCHMARK(formatFullTables);

void parseFullTables(benchmark::State &state)
{
    RegisteredSizeTable sizes;
    InscriptionList inscriptions;
    fill(sizes, inscriptions);
    // The text is made once and untimed, and each iteration parses that same text into the tables
    // it came from.
    const QString text = SetupDataFile::format(sizes, inscriptions);
    for (auto _ : state)
        benchmark::DoNotOptimize(SetupDataFile::parse(text, sizes, inscriptions));
}
BENCHMARK(parseFullTables);

} // namespace

// Supplies main, which runs both benchmarks; no Qt application object is made.
BENCHMARK_MAIN();
