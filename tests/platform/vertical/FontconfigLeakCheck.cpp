// Leaks a fontconfig pattern of its own on purpose. Under LeakSanitizer the
// leak must be reported: the suppressions hide only the caches Qt keeps for
// the life of the process, never a leak that merely passes through
// fontconfig.
#include <fontconfig/fontconfig.h>

#include <cstdio>

int main()
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("IPAMincho"));
    std::printf("pattern %p left allocated\n", static_cast<void *>(pattern));
    pattern = nullptr;
    return 0;
}
