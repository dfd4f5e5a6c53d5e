// What a frame draws, as a list of commands: the gauges record into it, and
// one executor puts it on a canvas. Keeping the two apart lets the benchmark
// draw the very same composition with another library.
#pragma once

#include <string>
#include <vector>

#include "render/canvas.h"
#include "render/draw_image.h"
#include "render/fonts.h"

namespace render {

struct DrawCommand {
  enum class Kind { kFill, kImage, kText } kind = Kind::kFill;
  PixelRect clip;                // every command draws only inside it
  Rgba colour;                   // kFill: the colour the area is set to
  const Image* image = nullptr;  // kImage
  Affine placement;
  Mask mask;
  Font* font = nullptr;  // kText: its baseline starts at (x, baseline)
  std::string text;
  double pixel_height = 0, x = 0, baseline = 0;
  std::vector<Rgba> colours;  // per character
};

using DrawList = std::vector<DrawCommand>;

// Runs the commands in order on the canvas.
void execute(const DrawList& list, Canvas& canvas);
// The same, every command further clipped to `within`.
void execute(const DrawList& list, Canvas& canvas, const PixelRect& within);

}  // namespace render
