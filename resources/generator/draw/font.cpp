/*
 * Loads one TrueType file and turns text into polygon outlines with stb_truetype. Sizes are given
 * as the pixel height of a capital H: the constructor measures H in font units, and scale_for
 * divides by that height. width and outline both move the pen through move_pen_past, so a measured
 * width matches the drawn text. Each named font is loaded once, on first use.
 */
#include "draw/font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "stb_truetype.h"

namespace art {

struct Font::Impl {
  std::vector<unsigned char> data;
  // info points into data, so data must stay in place while info is used.
  stbtt_fontinfo info{};
  double cap_units = 0;  // height of a capital H in font units
};

Font::Font(const std::vector<std::string>& candidates) : impl_(std::make_unique<Impl>()) {
  std::string tried;
  for (const std::string& name : candidates) {
    const std::string path = "/usr/share/fonts/truetype/" + name;
    std::ifstream in(path, std::ios::binary);
    // A candidate that cannot be opened is noted for the error message. One that opens but does
    // not parse throws at once, without trying the rest.
    if (!in) {
      tried += " " + path;
      continue;
    }
    impl_->data.assign(std::istreambuf_iterator<char>(in), {});
    const int offset = stbtt_GetFontOffsetForIndex(impl_->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl_->info, impl_->data.data(), offset))
      throw std::runtime_error(path + ": not a TrueType font");
    int x0, y0, x1, y1;
    if (!stbtt_GetCodepointBox(&impl_->info, 'H', &x0, &y0, &x1, &y1))
      throw std::runtime_error(path + ": no capital H");
    // The top of H's box becomes the cap height in font units.
    impl_->cap_units = y1;
    return;
  }
  throw std::runtime_error("no font file found (tried" + tried + ")");
}

namespace {

// Moves the pen past character i: its advance, then the kerning with the
// next one, each at `scale` pixels per font unit.
void move_pen_past(const stbtt_fontinfo& info, const std::string& text, std::size_t i, double scale,
                   double& pen) {
  // Each byte of the string is looked up as its own character, 0 to 255.
  const int c = static_cast<unsigned char>(text[i]);
  int advance, lsb;
  stbtt_GetCodepointHMetrics(&info, c, &advance, &lsb);
  pen += advance * scale;
  if (i + 1 < text.size())
    pen += stbtt_GetCodepointKernAdvance(&info, c, static_cast<unsigned char>(text[i + 1])) * scale;
}

}  // namespace

Font::~Font() = default;

// For example, an H 1400 units tall drawn at cap_px 14 gives 0.01 pixels per unit.
double Font::scale_for(double cap_px) const { return cap_px / impl_->cap_units; }

double Font::width(const std::string& text, double cap_px) const {
  const double s = scale_for(cap_px);
  double pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) move_pen_past(impl_->info, text, i, s, pen);
  return pen;
}

Contours Font::outline(const std::string& text, double cap_px) const {
  const double s = scale_for(cap_px);
  Contours out;
  double pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = static_cast<unsigned char>(text[i]);
    stbtt_vertex* v = nullptr;
    const int n = stbtt_GetCodepointShape(&impl_->info, c, &v);
    // Font y grows upward, so it is negated for the screen's downward y.
    auto at = [&](double x, double y) { return Pt{pen + x * s, -y * s}; };
    Pt last{};
    for (int k = 0; k < n; ++k) {
      const Pt p = at(v[k].x, v[k].y);
      switch (v[k].type) {
        case STBTT_vmove:
          out.emplace_back();
          out.back().push_back(p);
          break;
        case STBTT_vline:
          if (!out.empty()) out.back().push_back(p);
          break;
        case STBTT_vcurve: {
          const Pt q = at(v[k].cx, v[k].cy);
          // A quadratic runs from the previous point through control q to p and is flattened into
          // 8 steps. The empty check skips curves that come before any move.
          for (int j = 1; j <= 8 && !out.empty(); ++j) {
            const double t = j / 8.0, u = 1 - t;
            out.back().push_back({u * u * last.x + 2 * u * t * q.x + t * t * p.x,
                                  u * u * last.y + 2 * u * t * q.y + t * t * p.y});
          }
          break;
        }
        case STBTT_vcubic: {
          const Pt q1 = at(v[k].cx, v[k].cy), q2 = at(v[k].cx1, v[k].cy1);
          for (int j = 1; j <= 10 && !out.empty(); ++j) {
            const double t = j / 10.0, u = 1 - t;
            out.back().push_back(
                {u * u * u * last.x + 3 * u * u * t * q1.x + 3 * u * t * t * q2.x + t * t * t * p.x,
                 u * u * u * last.y + 3 * u * u * t * q1.y + 3 * u * t * t * q2.y +
                     t * t * t * p.y});
          }
          break;
        }
        default:
          break;
      }
      // Every vertex, of whatever kind, becomes the start of the next curve.
      last = p;
    }
    stbtt_FreeShape(&impl_->info, v);
    move_pen_past(impl_->info, text, i, s, pen);
  }
  return out;
}

const Font& sans() {
  // A function-local static: it is built on the first call, and if that throws, the next call
  // tries again.
  static const Font font({"dejavu/DejaVuSans.ttf", "liberation2/LiberationSans-Regular.ttf",
                          "liberation/LiberationSans-Regular.ttf"});
  return font;
}

const Font& sans_bold() {
  static const Font font({"dejavu/DejaVuSans-Bold.ttf", "liberation2/LiberationSans-Bold.ttf",
                          "liberation/LiberationSans-Bold.ttf"});
  return font;
}

const Font& sans_condensed_bold() {
  static const Font font({"dejavu/DejaVuSansCondensed-Bold.ttf"});
  return font;
}

}  // namespace art
