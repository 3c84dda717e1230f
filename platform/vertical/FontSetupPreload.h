#pragma once

#include <thread>

namespace platform {

// Reads the system's font setup (fontconfig's configuration files and font
// caches: the process's one setup, which Qt's font database and FontLibrary
// share) on a thread of its own, while the program starts what needs no
// font. Reading it is most of a plain window's start; nothing of it changes
// which fonts are found. Made before the application object; wait() before
// anything asks for a font. A font asked for before that is still found: the
// setup is then read twice and one reading kept.
class FontSetupPreload
{
public:
    FontSetupPreload();
    // Waits for the reading, if wait() was not called.
    ~FontSetupPreload();
    FontSetupPreload(const FontSetupPreload &) = delete;
    FontSetupPreload &operator=(const FontSetupPreload &) = delete;

    // Returns once the setup has been read.
    void wait();

private:
    std::thread m_reading;
};

} // namespace platform
