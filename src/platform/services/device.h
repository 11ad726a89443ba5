#pragma once

#include <string>

/// Facts about the machine and the program, for support mails and the graphics settings.
namespace velmora::device {

/// What only a back end can know.
struct Display {
    std::string graphics_name = "None";
    /// 0 when unknown, as when drawing is done in software or the memory is shared.
    int graphics_memory_mb = 0;
    int refresh_rate = 60;
    float dpi = 96;
};

/// Back ends fill it in.
Display& display();

/// Whether the internet can be reached by any network. Never with the `offline` setting.
bool internetReachable();

std::string applicationVersion();
/// As "1280 x 720 @ 60Hz".
std::string resolution();
std::string model();
std::string operatingSystem();
std::string processor();
int systemMemoryMb();

}  // namespace velmora::device
