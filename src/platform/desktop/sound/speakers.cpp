#include "platform/desktop/sound/speakers.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/desktop/sound/mixer.h"

namespace velmora {
namespace {

/// Sound libraries print pages of complaints while they search a machine that has no sound card.
ALCdevice* openQuietly() {
    const int real_errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(real_errors, STDERR_FILENO);
    close(nowhere);
    close(real_errors);
    return device;
}

}  // namespace

Speakers::Speakers() {
    try {
        mixer = std::make_unique<Mixer>(openQuietly(), nullptr);
    } catch (const std::runtime_error& failure) {
        log::warning("{}; the game runs silent", failure.what());
    }
}

Speakers::~Speakers() = default;

void Speakers::update() {
    if (mixer) mixer->update();
}

}  // namespace velmora
