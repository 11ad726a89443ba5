/*
 * Saves pictures and sounds from the tests in the folder that VELMORA_EVIDENCE names, and does
 * nothing when the variable is not set.
 */
#include "support/evidence.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/storage/files.h"

namespace velmora::test {
namespace {

const char* folder() {
    return std::getenv("VELMORA_EVIDENCE");
}

}  // namespace

void keepEvidence(std::string_view name, const Picture& picture) {
    // Encoding happens only after the check, so ordinary runs skip its cost.
    if (folder())
        files::write(fmt::format("{}/{}.png", folder(), name), asBytes(picture.encodePng()));
}

void keepEvidence(std::string_view name, const AudioClip& sound) {
    if (folder()) files::write(fmt::format("{}/{}.wav", folder(), name), sound.encodeWav());
}

}  // namespace velmora::test
