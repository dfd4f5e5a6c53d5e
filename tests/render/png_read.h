// Reading back the PNG files the bench writes, for comparison with new renders.
#pragma once

#include <string>

#include "render/canvas.h"

namespace render_test {

// The image of a PNG file, premultiplied as the bench draws; an empty image
// if the file is missing or not a PNG.
render::Image read_png(const std::string& path);

}  // namespace render_test
