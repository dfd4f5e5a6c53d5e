// Reading the live panel's binary pictures as a browser tab does: the
// headers, and each patch's PNG decoded to pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace picture_test {

struct ReadPatch {
  std::uint64_t ident = 0;  // the window's key
  int x = 0, y = 0;
  render::Image pixels;  // premultiplied, as the bench draws; empty for an empty patch
};

struct ReadPicture {
  int zoom_percent = 0;
  std::uint32_t serial = 0;
  std::vector<ReadPatch> patches;
};

// Nothing when the bytes are no whole picture, or a PNG does not decode to
// the size its header says.
std::optional<ReadPicture> read_picture(const std::string& bytes);

}  // namespace picture_test
