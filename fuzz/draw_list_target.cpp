// Draw commands with hostile values at hostile placements and clips: fills,
// images (with and without masks) and text, run by the one executor. No pixel
// outside a command's clip changes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include "fuzz/module_fixture.h"
#include "render/draw_list.h"

namespace {

// Clip edges mostly fall in -8 to 48, so clips overhang every side of this 40-pixel canvas.
constexpr int kCanvasSide = 40;
// Sides of 0 are allowed, so images with no pixels are drawn too.
constexpr int kMaxImageSide = 24;
constexpr int kMaxCommands = 6;
constexpr std::size_t kMaxTextChars = 12;

// This is built once per process, so glyphs made for one input are kept for later inputs.
render::FontLibrary& fonts() {
  static render::FontLibrary library;
  return library;
}

// Text heights from a short list (each height keeps its own glyphs for the
// rest of the run) around and beyond the range the fonts draw.
double text_height(FuzzedDataProvider& in) {
  using L = std::numeric_limits<double>;
  // A short fixed list bounds how many heights get glyphs cached. It still covers negative, zero,
  // sub-pixel, oversized, NaN and infinite heights.
  static constexpr double kHeights[] = {
      -1.0, 0.0, 0.999, 1.0, 6.5, 13.0, 31.0, 2048.0, 2049.0, L::quiet_NaN(), L::infinity()};
  return kHeights[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kHeights) - 1)];
}

int clip_edge(FuzzedDataProvider& in) {
  // One edge in four takes any int, up to the type's limits.
  if (in.ConsumeIntegralInRange(0, 3) == 0) return in.ConsumeIntegral<int>();
  return in.ConsumeIntegralInRange(-8, kCanvasSide + 8);
}

render::Image image(FuzzedDataProvider& in) {
  const int w = in.ConsumeIntegralInRange(0, kMaxImageSide);
  const int h = in.ConsumeIntegralInRange(0, kMaxImageSide);
  render::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Premultiplied pixels: no channel above alpha.
      const std::uint8_t a = in.ConsumeIntegral<std::uint8_t>();
      img.set(x, y,
              render::Rgba{static_cast<std::uint8_t>(in.ConsumeIntegralInRange<int>(0, a)),
                           static_cast<std::uint8_t>(in.ConsumeIntegralInRange<int>(0, a)),
                           static_cast<std::uint8_t>(in.ConsumeIntegralInRange<int>(0, a)), a});
    }
  return img;
}

double placement_value(FuzzedDataProvider& in) {
  // Half of the values are eighths from -8 to 8, so placements land on fractional pixels near the
  // canvas.
  if (in.ConsumeBool()) return in.ConsumeIntegralInRange(-64, 64) / 8.0;
  return fuzz::hostile_double(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int commands = in.ConsumeIntegralInRange(1, kMaxCommands);
  render::Image target(kCanvasSide, kCanvasSide, render::Rgba{10, 20, 30, 255});
  // There is one mask image for the whole run, built before the loop, because each command's mask
  // points at it.
  const render::Image mask_image = image(in);
  for (int i = 0; i < commands && in.remaining_bytes() > 0; ++i) {
    render::DrawCommand c;
    c.clip = render::PixelRect{clip_edge(in), clip_edge(in), clip_edge(in), clip_edge(in)};
    // This is declared outside the switch so that c.image stays valid through execute.
    render::Image picture;
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0:
        c.kind = render::DrawCommand::Kind::kFill;
        c.colour =
            render::Rgba{in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(),
                         in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>()};
        break;
      case 1:
        c.kind = render::DrawCommand::Kind::kImage;
        picture = image(in);
        c.image = &picture;
        c.placement = render::Affine{placement_value(in), placement_value(in), placement_value(in),
                                     placement_value(in), placement_value(in), placement_value(in)};
        if (in.ConsumeBool()) c.mask = render::Mask{&mask_image, clip_edge(in), clip_edge(in)};
        break;
      default: {
        c.kind = render::DrawCommand::Kind::kText;
        c.font = &fonts().face(static_cast<render::FaceKind>(in.ConsumeIntegralInRange(0, 2)));
        c.text = in.ConsumeRandomLengthString(kMaxTextChars);
        c.pixel_height = text_height(in);
        // Multiplying by 8 turns the easy case into -64 to 64 pixels.
        c.x = placement_value(in) * 8;
        c.baseline = placement_value(in) * 8;
        const std::size_t colours = in.ConsumeIntegralInRange<std::size_t>(0, 3);
        for (std::size_t k = 0; k < colours; ++k)
          c.colours.push_back(render::Rgba{in.ConsumeIntegral<std::uint8_t>(), 0, 0, 255});
        break;
      }
    }
    const render::Image before = target;
    render::Canvas canvas = target.canvas();
    // The second rectangle and the flag are consumed on every command, whether or not they are
    // used.
    const render::PixelRect within{clip_edge(in), clip_edge(in), clip_edge(in), clip_edge(in)};
    const bool use_within = in.ConsumeBool();
    if (use_within)
      render::execute(render::DrawList{c}, canvas, within);
    else
      render::execute(render::DrawList{c}, canvas);
    for (int y = 0; y < kCanvasSide; ++y)
      for (int x = 0; x < kCanvasSide; ++x) {
        const auto in_rect = [&](const render::PixelRect& r) {
          return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
        };
        // Rectangles are half-open, so a clip of {-8, -8, 5, 5} lets only pixels 0 to 4 on each
        // axis change. With within in use, a pixel must lie inside both rectangles.
        const bool allowed = in_rect(c.clip) && (!use_within || in_rect(within));
        // Each pixel is compared as its four bytes at x*4 in the row, against the snapshot taken
        // before the command.
        if (!allowed && std::memcmp(target.row(y) + x * 4, before.row(y) + x * 4, 4) != 0) {
          std::fprintf(stderr, "pixel %d,%d outside the clip changed\n", x, y);
          std::abort();
        }
      }
  }
  return 0;
}
