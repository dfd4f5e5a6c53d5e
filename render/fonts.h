// TrueType faces for string elements, drawn with stb_truetype.
//
// Face names of the gauge records map to Debian's font packages: "Quartz" to
// the seven-segment face DSEG7 Classic (fonts-dseg), "courier" to Liberation
// Mono (fonts-liberation2) or DejaVu Sans Mono; any other name, and the panel's
// own labels, to Liberation Sans or DejaVu Sans. The files are looked up in
// $PANEL_FONTS_DIR, then in the Debian font folders.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "render/canvas.h"

namespace render {

enum class FaceKind { kSevenSegment, kMonospace, kSans };

FaceKind face_for(const std::string& record_face_name);

class Font;

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  // The face, loaded once; throws std::runtime_error when no file is found.
  Font& face(FaceKind kind);

 private:
  std::map<FaceKind, std::unique_ptr<Font>> faces_;
};

class Font {
 public:
  Font(std::vector<unsigned char> data, const std::string& path);
  ~Font();
  const std::string& path() const { return path_; }
  // Width in pixels of the text at a pixel height (ascent to descent).
  double text_width(const std::string& text, double pixel_height) const;
  // Pixel height at which `chars` wide characters ('8') fit `width` and the
  // face fits `height`.
  double fit_height(double width, double height, int chars) const;
  // Draws the text with its baseline starting at (x, baseline), clipped.
  void draw(Canvas& canvas, const PixelRect& clip, const std::string& text, double pixel_height,
            double x, double baseline, const std::vector<Rgba>& colours);
  // Ascent and descent (negative) in pixels at a pixel height.
  double ascent(double pixel_height) const;
  double descent(double pixel_height) const;

 private:
  struct Glyph {
    int width = 0, height = 0, x_offset = 0, y_offset = 0;
    std::vector<std::uint8_t> coverage;
  };
  const Glyph& glyph(int codepoint, double pixel_height);
  double scale_for(double pixel_height) const;

  std::string path_;
  std::vector<unsigned char> data_;
  struct Info;
  std::unique_ptr<Info> info_;
  std::map<std::tuple<double, int>, Glyph> glyphs_;
};

}  // namespace render
