/*
 * Runs a draw list through cairo onto an ARGB32 image surface of the given size. surface_for
 * converts each source image once into a cairo surface, caches it by the image's address and keeps
 * it until the peer is destroyed, so later lists reuse the conversion. execute wraps every command
 * in save, clip and restore so that no command's clip, operator or source reaches the next. Fills
 * replace the clipped pixels, images are painted through the inverse of their placement, and text
 * is drawn one character at a time in its own colour. The target is flushed once the whole list
 * has run.
 */
#include "cairo_peer.h"

#include <cmath>
#include <string>

namespace bench_peer {

CairoPeer::CairoPeer(int width, int height)
    : target_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(target_)) {}

CairoPeer::~CairoPeer() {
  // Cached surfaces go first; the context goes before the target it draws on.
  for (auto& [image, surface] : surfaces_) cairo_surface_destroy(surface);
  cairo_destroy(cr_);
  cairo_surface_destroy(target_);
}

// Our images are premultiplied RGBA bytes; cairo's ARGB32 is premultiplied
// native-endian 0xAARRGGBB.
cairo_surface_t* CairoPeer::surface_for(const render::Image* image) {
  // The cache is keyed by address only, so later changes to an image's pixels at the same address
  // are not picked up.
  auto it = surfaces_.find(image);
  if (it != surfaces_.end()) return it->second;
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width(), image->height());
  // cairo needs a flush before its pixel data is written directly, and mark_dirty afterwards.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image->height(); ++y) {
    const std::uint8_t* in = image->row(y);
    // Rows are found by cairo's stride, which may be wider than width * 4; the ptrdiff_t product
    // keeps large offsets from overflowing int.
    auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    // Repacks R,G,B,A bytes: bytes 10,20,30,40 become 0x280A141E (A in the top byte). Both sides
    // are already premultiplied, so no arithmetic is needed.
    for (int x = 0; x < image->width(); ++x, in += 4)
      out[x] = (std::uint32_t{in[3]} << 24) | (std::uint32_t{in[0]} << 16) |
               (std::uint32_t{in[1]} << 8) | in[2];
  }
  cairo_surface_mark_dirty(s);
  surfaces_.emplace(image, s);
  return s;
}

void CairoPeer::execute(const render::DrawList& list) {
  using Kind = render::DrawCommand::Kind;
  for (const render::DrawCommand& c : list) {
    cairo_save(cr_);
    // The clip is x0..x1 by y0..y1, so the width is x1 - x0.
    cairo_rectangle(cr_, c.clip.x0, c.clip.y0, c.clip.x1 - c.clip.x0, c.clip.y1 - c.clip.y0);
    cairo_clip(cr_);
    switch (c.kind) {
      case Kind::kFill:
        // SOURCE makes the fill replace the clipped pixels, alpha included, instead of blending
        // over them.
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr_, c.colour.r / 255.0, c.colour.g / 255.0, c.colour.b / 255.0,
                              c.colour.a / 255.0);
        cairo_paint(cr_);
        break;
      case Kind::kImage: {
        // With no image or an empty one nothing is drawn, but cairo_restore below still undoes the
        // clip.
        if (!c.image || c.image->empty()) break;
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface_for(c.image));
        const render::Affine& m = c.placement;
        cairo_matrix_t to_canvas, to_image;
        // cairo_matrix_init takes xx, yx, xy, yy, x0, y0, so a and b form the x row and c and d
        // the y row. cairo patterns map canvas to pattern space, so the placement is inverted.
        cairo_matrix_init(&to_canvas, m.a, m.c, m.b, m.d, m.tx, m.ty);
        to_image = to_canvas;
        // A singular placement, such as a zero scale, cannot be inverted, and the image is
        // skipped.
        if (cairo_matrix_invert(&to_image) != CAIRO_STATUS_SUCCESS) {
          cairo_pattern_destroy(pattern);
          break;
        }
        cairo_pattern_set_matrix(pattern, &to_image);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_set_source(cr_, pattern);
        // With a mask, the placed image shows only through the mask surface's alpha, positioned at
        // the mask offset.
        if (c.mask.image)
          cairo_mask_surface(cr_, surface_for(c.mask.image), c.mask.offset_x, c.mask.offset_y);
        else
          cairo_paint(cr_);
        cairo_pattern_destroy(pattern);
        break;
      }
      case Kind::kText: {
        // The same faces by family name, through fontconfig.
        const std::string& path = c.font ? c.font->path() : std::string();
        // The face is chosen by a substring of the font's path; no font gives an empty path and so
        // Liberation Sans.
        const char* family = path.find("DSEG7") != std::string::npos  ? "DSEG7 Classic"
                             : path.find("Mono") != std::string::npos ? "Liberation Mono"
                                                                      : "Liberation Sans";
        cairo_select_font_face(cr_, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, c.pixel_height);
        double x = c.x;
        for (std::size_t i = 0; i < c.text.size(); ++i) {
          // Characters past the last colour reuse the last one.
          const render::Rgba col = c.colours[std::min(i, c.colours.size() - 1)];
          cairo_set_source_rgba(cr_, col.r / 255.0, col.g / 255.0, col.b / 255.0, col.a / 255.0);
          const char glyph[2] = {c.text[i], 0};
          cairo_move_to(cr_, x, c.baseline);
          cairo_show_text(cr_, glyph);
          cairo_text_extents_t ext;
          cairo_text_extents(cr_, glyph, &ext);
          // Advances are rounded to whole pixels: 7.4 becomes 7, and 7.5 becomes 8.
          x += std::floor(ext.x_advance + 0.5);
        }
        break;
      }
    }
    cairo_restore(cr_);
  }
  cairo_surface_flush(target_);
}

}  // namespace bench_peer
