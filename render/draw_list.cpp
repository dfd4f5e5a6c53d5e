/*
 * Runs a draw list on a canvas in list order, each command limited to its own clip, the canvas and
 * an optional outer rectangle. Fills set pixels outright, images go through draw_image and text
 * through the command's font. A fill is skipped when the very next command is an image that
 * covers_opaque says will overwrite the whole filled area anyway.
 */
#include "render/draw_list.h"

#include <cstring>

namespace render {

void execute(const DrawList& list, Canvas& canvas) {
  execute(list, canvas, PixelRect{0, 0, canvas.width, canvas.height});
}

void execute(const DrawList& list, Canvas& canvas, const PixelRect& within) {
  const PixelRect bounds = within.intersect(PixelRect{0, 0, canvas.width, canvas.height});
  for (std::size_t index = 0; index < list.size(); ++index) {
    const DrawCommand& c = list[index];
    // The area each command may touch: its own clip cut to the canvas and to `within`; empty areas
    // are skipped before the kind is looked at.
    const PixelRect area = c.clip.intersect(bounds);
    if (area.empty()) continue;
    switch (c.kind) {
      case DrawCommand::Kind::kFill:
        // A window's ground under its opaque background bitmap never shows.
        if (index + 1 < list.size()) {
          const DrawCommand& next = list[index + 1];
          // The next image's own clip, cut the same way, must hold the whole fill area, since
          // covers_opaque only answers for a clip that holds it; a mask or a non-whole-pixel
          // placement makes covers_opaque refuse.
          if (next.kind == DrawCommand::Kind::kImage && next.image &&
              next.clip.intersect(bounds).intersect(area) == area &&
              covers_opaque(*next.image, next.placement, next.mask, area))
            break;
        }
        // One row filled pixel by pixel, the others copied from it.
        for (int y = area.y0; y < area.y1; ++y) {
          std::uint8_t* p = canvas.row(y) + area.x0 * 4;
          const std::size_t bytes = static_cast<std::size_t>(area.x1 - area.x0) * 4;
          // Rows after the first copy the first row, which was written in the loop's first pass (y
          // == area.y0), so that pass must come first.
          if (y > area.y0) {
            std::memcpy(p, canvas.row(area.y0) + area.x0 * 4, bytes);
            continue;
          }
          for (int x = area.x0; x < area.x1; ++x, p += 4)
            p[0] = c.colour.r, p[1] = c.colour.g, p[2] = c.colour.b, p[3] = c.colour.a;
        }
        break;
      case DrawCommand::Kind::kImage:
        if (c.image) draw_image(canvas, area, *c.image, c.placement, c.mask);
        break;
      case DrawCommand::Kind::kText:
        if (c.font) c.font->draw(canvas, area, c.text, c.pixel_height, c.x, c.baseline, c.colours);
        break;
    }
  }
}

}  // namespace render
