// Outline fonts for lettering: glyph outlines as polygons, so that text is
// filled, turned and anti-aliased like any other shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "draw/geometry.h"

namespace art {

using Contours = std::vector<std::vector<Pt>>;

class Font {
 public:
  // The first file that exists of the candidates (paths below the system's
  // TrueType folder). Throws std::runtime_error when none does.
  explicit Font(const std::vector<std::string>& candidates);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Outlines of the text at this pixel height (of the capitals), the pen
  // starting at (0, 0) on the baseline, y downward.
  Contours outline(const std::string& text, double cap_px) const;
  double width(const std::string& text, double cap_px) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double scale_for(double cap_px) const;
};

// The panel's lettering: a plain and a bold sans-serif, and a narrow bold one
// for numbers in tight windows.
const Font& sans();
const Font& sans_bold();
const Font& sans_condensed_bold();

}  // namespace art
