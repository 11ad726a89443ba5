#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/graphics/picture.h"

namespace velmora::test {

// When VELMORA_EVIDENCE names a folder, these leave NAME.png or NAME.wav in it for a person to
// judge. Otherwise they do nothing.
void keepEvidence(std::string_view name, const Picture& picture);
void keepEvidence(std::string_view name, const AudioClip& sound);

}  // namespace velmora::test
