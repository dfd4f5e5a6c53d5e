/*
 * Finds TrueType files for three face kinds under a list of font folders, loads each face once
 * into a FontLibrary, and draws text with stb_truetype. A Font keeps the file's bytes alive for
 * its stbtt_fontinfo and caches glyph bitmaps by pixel height and codepoint. Drawing rounds the
 * baseline and each pen step to whole pixels, takes each glyph's coverage times the colour's alpha
 * as the pixel's alpha and blends it over the canvas. text_width rounds advances the same way, so
 * a measured width matches the pen's travel.
 */
#include "render/fonts.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "stb_truetype.h"

namespace render {

struct Font::Info {
  stbtt_fontinfo font{};
};

namespace {

// No canvas reaches this far from its origin: text whose baseline or pen lies
// beyond (or is not a number) draws nothing, and the pixel arithmetic on the
// rest stays within int.
constexpr double kMaxTextPixel = 1 << 24;

struct FaceFiles {
  std::vector<std::string> files;  // folder/file below a font root, in order of preference
};

FaceFiles files_for(FaceKind kind) {
  switch (kind) {
    case FaceKind::kSevenSegment:
      return {{"dseg/DSEG7Classic-Regular.ttf"}};
    case FaceKind::kMonospace:
      return {{"liberation2/LiberationMono-Regular.ttf", "liberation/LiberationMono-Regular.ttf",
               "dejavu/DejaVuSansMono.ttf"}};
    default:
      return {{"liberation2/LiberationSans-Regular.ttf", "liberation/LiberationSans-Regular.ttf",
               "dejavu/DejaVuSans.ttf"}};
  }
}

// The order of search: a non-empty PANEL_FONTS_DIR first, then the system folder; an unset or
// empty variable is ignored.
std::vector<std::string> font_roots() {
  std::vector<std::string> roots;
  if (const char* dir = std::getenv("PANEL_FONTS_DIR"); dir && *dir) roots.push_back(dir);
#if defined(_WIN32)
  // Under wine the machine's own folders are drive Z:.
  roots.push_back("Z:/usr/share/fonts/truetype");
#endif
  roots.push_back("/usr/share/fonts/truetype");
  return roots;
}

// An empty file counts as unreadable, so the search goes on to the next candidate.
bool read_file(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

// ASCII-only lowercasing: "Quartz" matches exactly, and any name starting "courier" (such as
// "Courier New") is monospace.
FaceKind face_for(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "quartz") return FaceKind::kSevenSegment;
  if (lower.rfind("courier", 0) == 0) return FaceKind::kMonospace;
  return FaceKind::kSans;
}

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

// Files are the outer loop and roots the inner one, so a preferred file in any root wins over a
// lesser one in PANEL_FONTS_DIR. Each candidate is tried as root/folder/file, then as root/file:
// root "/f" with "dejavu/DejaVuSans.ttf" tries "/f/dejavu/DejaVuSans.ttf", then
// "/f/DejaVuSans.ttf". A failed search caches nothing, so the next call searches again.
Font& FontLibrary::face(FaceKind kind) {
  auto it = faces_.find(kind);
  if (it != faces_.end()) return *it->second;
  std::vector<unsigned char> data;
  std::string tried;
  for (const std::string& file : files_for(kind).files)
    for (const std::string& root : font_roots()) {
      // A PANEL_FONTS_DIR may hold the files flat, without the package folders.
      for (const std::string& path :
           {root + "/" + file, root + "/" + file.substr(file.find('/') + 1)}) {
        if (read_file(path, data)) {
          auto font = std::make_unique<Font>(std::move(data), path);
          return *faces_.emplace(kind, std::move(font)).first->second;
        }
        tried += (tried.empty() ? "" : ", ") + path;
      }
    }
  throw std::runtime_error("no font file found (tried " + tried + ")");
}

Font::Font(std::vector<unsigned char> data, const std::string& path)
    : path_(path), data_(std::move(data)), info_(std::make_unique<Info>()) {
  // Only the first face of the file is used; data_ must outlive info_, whose font info reads
  // straight from those bytes.
  const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info_->font, data_.data(), offset))
    throw std::runtime_error(path + ": not a TrueType font");
}

Font::~Font() = default;

double Font::scale_for(double pixel_height) const {
  return stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(pixel_height));
}

double Font::ascent(double pixel_height) const {
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &asc, &desc, &gap);
  // stb's vertical metrics are in font units; the descent comes out negative.
  return asc * scale_for(pixel_height);
}

double Font::descent(double pixel_height) const {
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &asc, &desc, &gap);
  return desc * scale_for(pixel_height);
}

double Font::text_width(const std::string& text, double pixel_height) const {
  const double scale = scale_for(pixel_height);
  double w = 0;
  for (unsigned char ch : text) {
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info_->font, ch, &advance, &lsb);
    // Each advance is rounded to a whole pixel, exactly as draw moves its pen.
    w += std::floor(advance * scale + 0.5);
  }
  return w;
}

double Font::fit_height(double width, double height, int chars) const {
  // Starts at 80% of the height and shrinks in proportion if `chars` eights exceed 95% of the
  // width: height 20 gives 16; width 50 with eights 60 wide gives 16 × 47.5 / 60 ≈ 12.67, rounded
  // to 12.75.
  double px = height * 0.8;
  if (chars > 0) {
    const double wide = text_width(std::string(static_cast<std::size_t>(chars), '8'), px);
    if (wide > width * 0.95 && wide > 0) px = px * width * 0.95 / wide;
  }
  return std::floor(px * 4 + 0.5) / 4;  // quarter pixels, so glyphs cache well
}

const Font::Glyph& Font::glyph(int codepoint, double pixel_height) {
  // The key uses the exact pixel height, so heights that differ slightly make separate cache
  // entries.
  const auto key = std::make_tuple(pixel_height, codepoint);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  const float scale = static_cast<float>(scale_for(pixel_height));
  int w = 0, h = 0, xo = 0, yo = 0;
  unsigned char* bits =
      stbtt_GetCodepointBitmap(&info_->font, scale, scale, codepoint, &w, &h, &xo, &yo);
  // A glyph without a bitmap, such as a space, is cached with zero size and draws no pixels.
  if (bits && w > 0 && h > 0) {
    g.width = w, g.height = h, g.x_offset = xo, g.y_offset = yo;
    g.coverage.assign(bits, bits + static_cast<std::size_t>(w) * h);
  }
  stbtt_FreeBitmap(bits, nullptr);
  return glyphs_.emplace(key, std::move(g)).first->second;
}

void Font::draw(Canvas& canvas, const PixelRect& clip, const std::string& text, double pixel_height,
                double x, double baseline, const std::vector<Rgba>& colours) {
  // The negated comparisons also reject NaN heights and baselines.
  if (!(pixel_height >= 1 && pixel_height <= 2048) || colours.empty()) return;
  if (!(std::abs(baseline) <= kMaxTextPixel)) return;
  const PixelRect bounds = clip.intersect(PixelRect{0, 0, canvas.width, canvas.height});
  const double scale = scale_for(pixel_height);
  const int base = static_cast<int>(std::floor(baseline + 0.5));
  double pen = x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Checked per character: text stops at the first pen position out of range.
    if (!(std::abs(pen) <= kMaxTextPixel)) return;
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    // One colour per character; characters past the end of the list reuse the last colour.
    const Rgba colour = colours[std::min(i, colours.size() - 1)];
    const Glyph& g = glyph(ch, pixel_height);
    // The bitmap offsets place the glyph relative to the rounded pen and baseline; y_offset is
    // negative above the baseline.
    const int gx = static_cast<int>(std::floor(pen + 0.5)) + g.x_offset, gy = base + g.y_offset;
    for (int row = 0; row < g.height; ++row) {
      const int y = gy + row;
      if (y < bounds.y0 || y >= bounds.y1) continue;
      for (int col = 0; col < g.width; ++col) {
        const int px = gx + col;
        if (px < bounds.x0 || px >= bounds.x1) continue;
        // The coverage scaled by the colour's alpha becomes the pixel's alpha; the colour channels
        // are scaled by it before blending over.
        const std::uint32_t cov =
            div255(g.coverage[static_cast<std::size_t>(row) * g.width + col] * colour.a);
        if (cov == 0) continue;
        blend_over(canvas.row(y) + px * 4, div255(colour.r * cov), div255(colour.g * cov),
                   div255(colour.b * cov), cov);
      }
    }
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info_->font, ch, &advance, &lsb);
    pen += std::floor(advance * scale + 0.5);
  }
}

}  // namespace render
