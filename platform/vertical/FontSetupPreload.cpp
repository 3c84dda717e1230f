#include "platform/vertical/FontSetupPreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform {

FontSetupPreload::FontSetupPreload()
{
    try {
        m_reading = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: the setup is read when first asked for.
    }
}

FontSetupPreload::~FontSetupPreload()
{
    wait();
}

void FontSetupPreload::wait()
{
    if (m_reading.joinable())
        m_reading.join();
}

} // namespace platform
