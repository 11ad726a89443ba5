#pragma once

#include <string>

/// What draws for the current context.
namespace velmora::gl {

std::string deviceName();
bool drawsInSoftware();
/// The card's own memory where the driver or the kernel states it; 0 in software and where
/// nothing states it.
int deviceMemoryMb();

}  // namespace velmora::gl
