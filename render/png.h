// PNG files of rendered images. A file is written under a temporary name and
// renamed into place, so no half-written file is left behind on an error.
#pragma once

#include <string>

#include "render/canvas.h"

namespace render {

// Throws std::runtime_error naming the path on failure.
void write_png(const Image& image, const std::string& path);

}  // namespace render
