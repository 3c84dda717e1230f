// Feeds arbitrary bytes to the data-file reader as CP932 text. Whatever it
// reads, the writer writes out in a form that reads back to the same tables
// and writes out again byte for byte: nothing drifts from save to save.
#include "core/InscriptionList.h"
#include "core/RegisteredSizeTable.h"
#include "core/SetupDataFile.h"
#include "platform/base/Cp932.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void failCheck(const char *what)
{
    std::fprintf(stderr, "data file round trip failed: %s\n", what);
    std::abort();
}

bool sameTables(const core::RegisteredSizeTable &a, const core::InscriptionList &ai,
                const core::RegisteredSizeTable &b, const core::InscriptionList &bi)
{
    if (a.count() != b.count() || ai.count() != bi.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        if (a.at(i).widthMm != b.at(i).widthMm || a.at(i).heightMm != b.at(i).heightMm)
            return false;
        for (int style = 0; style < core::NameStyleCount; ++style) {
            const core::SizeStyleSetting &x = a.at(i).style(style);
            const core::SizeStyleSetting &y = b.at(i).style(style);
            if (x.kindName != y.kindName || x.sizeName != y.sizeName || x.sidewaysShift != y.sidewaysShift
                || x.headingDownShift != y.headingDownShift || x.nameDownShift != y.nameDownShift)
                return false;
        }
    }
    for (int j = 0; j < ai.count(); ++j) {
        if (ai.at(j) != bi.at(j))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = platform::Cp932::decode(input);
    // Bytes that are not CP932 make the file damaged: it is kept as it was
    // beside the new one, and what comes back from it is not expected to.
    if (text.contains(QChar::ReplacementCharacter))
        return 0;
    core::RegisteredSizeTable sizes;
    core::InscriptionList inscriptions;
    core::SetupDataFile::parse(text, sizes, inscriptions);

    const QByteArray written = platform::Cp932::encode(core::SetupDataFile::format(sizes, inscriptions));
    core::RegisteredSizeTable readSizes;
    core::InscriptionList readInscriptions;
    if (!core::SetupDataFile::parse(platform::Cp932::decode(written), readSizes, readInscriptions).complete)
        failCheck("the written file does not read whole");
    if (!sameTables(sizes, inscriptions, readSizes, readInscriptions))
        failCheck("the written file reads back different");
    if (platform::Cp932::encode(core::SetupDataFile::format(readSizes, readInscriptions)) != written)
        failCheck("a second save writes different bytes");
    return 0;
}
