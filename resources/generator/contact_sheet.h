// A contact sheet of an art set: every bitmap at twice its size, as it is
// stored (8-bit pictures through their palette), with its number, size and
// depth written under it, so that a reviewer sees a module's art at once.
#pragma once

#include <string>
#include <vector>

#include "bitmap.h"

namespace art {

// The sheet as one picture; transparent (pure black) pixels show as a grey
// checkerboard inside a thin outline of the bitmap's extent.
Bitmap contact_sheet(std::vector<Bitmap> bitmaps);

// Writes the sheet as a PNG file; returns an error text, empty on success.
// The file appears whole or not at all.
std::string write_png(const Bitmap& sheet, const std::string& path);

}  // namespace art
