// png_diff EXPECTED.png ACTUAL.png DIFF.png: exits 0 when the two images are
// the same pixels, 1 when they differ (writing the difference to DIFF.png and
// saying how many pixels differ), 2 when a file cannot be read or written.
#include <iostream>
#include <stdexcept>

#include "render/png.h"
#include "image_diff.h"
#include "png_read.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: png_diff EXPECTED.png ACTUAL.png DIFF.png\n";
    return 2;
  }
  const render::Image expected = render_test::read_png(argv[1]);
  const render::Image actual = render_test::read_png(argv[2]);
  for (int i : {1, 2})
    if ((i == 1 ? expected : actual).empty()) {
      std::cerr << "png_diff: " << argv[i] << ": cannot read PNG\n";
      return 2;
    }
  if (expected == actual) return 0;
  render::Image diff;
  const int differing = render_test::difference_image(expected, actual, diff);
  try {
    render::write_png(diff, argv[3]);
  } catch (const std::runtime_error& e) {
    std::cerr << "png_diff: " << e.what() << "\n";
    return 2;
  }
  std::cout << differing << " pixels differ; difference in " << argv[3] << "\n";
  return 1;
}
