/*
 * Passes the fuzzer's bytes to readVersionList as a view, without copying.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::readVersionList({reinterpret_cast<const char*>(data), size});
    return 0;
}
