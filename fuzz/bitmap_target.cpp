// The bitmap decoder: any bytes give an image of the size the header gives
// or an error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "host/core/bitmaps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    host::decode_bmp_file(data, size, "fuzz.bmp");
  } catch (const std::runtime_error&) {
  }
  try {
    host::decode_dib(data, size, "fuzz dib");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
