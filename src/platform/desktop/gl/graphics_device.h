#pragma once

#include <string>

/// What draws for the current context.
namespace velmora::gl {

std::string deviceName();
bool drawsInSoftware();
/// 0 in software. OpenGL ES cannot tell, so for most cards this is an estimate.
int deviceMemoryMb();

}  // namespace velmora::gl
