// Window backgrounds (file=): read from the panel folder, black showing the
// background colour, the height of size_mm=W taken from the bitmap; and the
// shipped backgrounds at exactly their window's design size, in 24 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/panel/panel.h"
#include "host/panel/panel_files.h"

namespace {

namespace fs = std::filesystem;

// Stores v little-endian, lowest byte first, in b[at] to b[at + 3]; b must already hold those four
// bytes.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A 24-bit bitmap file of rows given top first.
void write_bmp(const fs::path& path, const std::vector<std::vector<render::Rgba>>& rows) {
  // rows must be non-empty and every row as wide as the first, since the width comes from rows[0]
  // alone.
  const std::uint32_t w = static_cast<std::uint32_t>(rows[0].size()), h = rows.size();
  // Each pixel row is padded to a multiple of 4 bytes: a width of 3 gives 9 bytes, padded to 12.
  const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
  // 54 bytes cover the 14-byte file header and the 40-byte info header; zero-filling leaves
  // compression and the other unset fields at 0.
  std::vector<std::uint8_t> b(54 + stride * h, 0);
  b[0] = 'B', b[1] = 'M';
  put32(b, 2, static_cast<std::uint32_t>(b.size()));
  // Pixel data starts right after the headers, at byte 54.
  put32(b, 10, 54);
  put32(b, 14, 40);
  put32(b, 18, w);
  // A positive height means the rows are stored bottom first.
  put32(b, 22, h);
  // One plane, 24 bits per pixel.
  b[26] = 1, b[28] = 24;
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      // File row 0 is the picture's bottom row, hence the reversed index.
      const render::Rgba p = rows[h - 1 - y][x];
      std::uint8_t* d = &b[54 + y * stride + x * 3];
      // The file keeps each pixel as blue, green, red.
      d[0] = p.b, d[1] = p.g, d[2] = p.r;
    }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

TEST(PanelBackground, DrawnFromThePanelFolderWithBlackShowingTheColourBehind) {
  const fs::path dir = "panel-background-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const render::Rgba red{200, 10, 10, 255}, black{0, 0, 0, 255}, grey{90, 90, 90, 255};
  // A 4 x 2 bitmap whose black pixels should show the window's background colour.
  write_bmp(dir / "bg.bmp", {{red, black, grey, red}, {grey, grey, black, grey}});
  std::ofstream(dir / "panel.cfg")
      << "[Window Titles]\nWindow00=Main\nWindow01=Wide\n"
         "[Window00]\nsize_mm=4\nfile=bg.bmp\nbackground_color=10,20,30\n"
         "[Window01]\nident=5\nsize_mm=8,4\nfile=bg.bmp\n"
         "[Window02]\nsize_mm=1,1\nfile=missing.bmp\n";
  host::Host host;
  host::Panel panel(host, host::load_panel_config((dir / "panel.cfg").string()));
  const host::WindowConfig& main = panel.config().main_window();
  // Only the width is given in size_mm=4, so the height follows the bitmap's 4:2 shape: 4 * 2 / 4
  // = 2.
  EXPECT_EQ(main.height, 2) << "from the bitmap's proportions";
  const render::Image img = panel.render_window(0);
  ASSERT_EQ(img.width(), 4);
  const render::Rgba behind{10, 20, 30, 255};
  EXPECT_EQ(img.at(0, 0), red);
  EXPECT_EQ(img.at(1, 0), behind);
  EXPECT_EQ(img.at(2, 0), grey);
  EXPECT_EQ(img.at(2, 1), behind);
  // render_window takes the window's ident here, 5, not its place in the file.
  const render::Image wide = panel.render_window(5);
  EXPECT_EQ(wide.width(), 8) << "stretched to the design size";
  EXPECT_EQ(wide.height(), 4);

  std::ofstream(dir / "broken.cfg") << "[Window Titles]\nWindow00=Main\n"
                                       "[Window00]\nsize_mm=4,4\nfile=missing.bmp\n";
  try {
    host::Panel broken(host, host::load_panel_config((dir / "broken.cfg").string()));
    ADD_FAILURE() << "a missing bitmap was accepted";
  } catch (const host::HostError& e) {
    EXPECT_EQ(std::string(e.what()).rfind((dir / "broken.cfg").string() + ":3: ", 0), 0u)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("missing.bmp"), std::string::npos) << e.what();
  }
}

TEST(PanelBackground, ShippedBackgroundsHaveTheirWindowsDesignSizeIn24Bits) {
  for (const char* name : {"default", "no-tach"}) {
    const host::PanelConfig config = host::panel_config_named(name);
    int with_file = 0;
    for (const host::WindowConfig& w : config.windows) {
      if (w.background_file.empty()) continue;
      ++with_file;
      const std::string path = (fs::path(config.folder) / w.background_file).string();
      const std::string bytes = host::read_bounded_file(path, host::kMaxPanelBitmapBytes, "bitmap");
      ASSERT_GE(bytes.size(), 54u) << path;
      auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Reads the little-endian value that put32 writes; offsets 18, 22 and 28 hold width,
        // height and bits per pixel.
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return v;
      };
      EXPECT_EQ(u32(18), static_cast<std::uint32_t>(w.width)) << path;
      EXPECT_EQ(u32(22), static_cast<std::uint32_t>(w.height)) << path;
      EXPECT_EQ(static_cast<std::uint8_t>(bytes[28]), 24) << path;
    }
    // Each shipped panel must have exactly two windows with a background file.
    EXPECT_EQ(with_file, 2) << name << ": the main panel and the window selector";
  }
}

}  // namespace
