// Writes Windows bitmap files: 8 bits per pixel with a palette, or 24 bits.
#pragma once

#include <string>

#include "bitmap.h"

namespace art {

// Returns an error text, empty on success. The file appears whole or not at all.
std::string write_bmp(const Bitmap& bitmap, const std::string& path);

}  // namespace art
