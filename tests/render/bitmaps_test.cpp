// The one decoder of device-independent bitmaps that both targets use: pure
// black becomes transparent, rows run top to bottom, and broken data is
// refused with the bitmap's name rather than read past its end.
#include "host/core/bitmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

void put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
}

// A 3 x 2 DIB of `bits` per pixel, rows bottom-up.
std::vector<std::uint8_t> dib(int bits, int height = 2) {
  const int row = (3 * bits + 31) / 32 * 4;
  const int colours = bits == 8 ? 3 : 0;
  std::vector<std::uint8_t> v(40 + colours * 4 + row * 2, 0);
  put32(v, 0, 40);
  put32(v, 4, 3);
  put32(v, 8, static_cast<std::uint32_t>(height));
  v[12] = 1;
  v[14] = static_cast<std::uint8_t>(bits);
  put32(v, 32, static_cast<std::uint32_t>(colours));
  std::uint8_t* bits_at = v.data() + 40 + colours * 4;
  if (bits == 8) {
    const std::uint8_t palette[] = {0, 0, 0, 0, 255, 0,
                                    0, 0, 0, 0, 255, 0};  // black, blue, red (BGR0)
    std::copy(std::begin(palette), std::end(palette), v.begin() + 40);
    const std::uint8_t bottom[] = {0, 1, 2}, top[] = {2, 2, 1};
    std::copy(std::begin(bottom), std::end(bottom), bits_at);
    std::copy(std::begin(top), std::end(top), bits_at + row);
  } else {
    bits_at[0] = 10, bits_at[1] = 20, bits_at[2] = 30;  // bottom-left pixel: B G R
  }
  return v;
}

TEST(Bitmaps, DecodesPaletteAndTrueColourWithBlackTransparent) {
  const std::vector<std::uint8_t> eight = dib(8);
  render::Image img = host::decode_dib(eight.data(), eight.size(), "eight");
  ASSERT_EQ(img.width(), 3);
  ASSERT_EQ(img.height(), 2);
  EXPECT_EQ(img.at(0, 0), (render::Rgba{255, 0, 0, 255}));  // the file's last row is the top
  EXPECT_EQ(img.at(2, 0), (render::Rgba{0, 0, 255, 255}));
  EXPECT_EQ(img.at(0, 1), (render::Rgba{0, 0, 0, 0}));
  const std::vector<std::uint8_t> true_colour = dib(24);
  img = host::decode_dib(true_colour.data(), true_colour.size(), "true colour");
  EXPECT_EQ(img.at(0, 1), (render::Rgba{30, 20, 10, 255}));
  EXPECT_EQ(img.at(1, 1), (render::Rgba{0, 0, 0, 0}));
}

TEST(Bitmaps, BrokenDataIsRefusedNamingTheBitmap) {
  std::vector<std::vector<std::uint8_t>> broken;
  broken.push_back(std::vector<std::uint8_t>(20, 0));  // shorter than a header
  broken.push_back(dib(8));
  broken.back().resize(broken.back().size() - 1);  // rows cut short
  broken.push_back(dib(8));
  broken.back()[40 + 12 + 1] = 7;  // palette index 7 of 3 colours
  broken.push_back(dib(8));
  put32(broken.back(), 4, 0x80000000u);  // negative width
  broken.push_back(dib(24));
  broken.back()[14] = 16;  // unsupported depth
  broken.push_back(dib(24));
  put32(broken.back(), 16, 1);  // compressed
  broken.push_back(dib(8));
  put32(broken.back(), 0, 0xFFFFFFF0u);  // header larger than the data
  broken.push_back(dib(8));
  put32(broken.back(), 8, 0x7FFFFFFF);  // absurd height
  for (std::size_t i = 0; i < broken.size(); ++i) {
    try {
      host::decode_dib(broken[i].data(), broken[i].size(), "bitmap 7");
      ADD_FAILURE() << "case " << i << " accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("bitmap 7: ", 0), 0u) << e.what();
    }
  }
  const std::uint8_t not_bmp[] = {'X', 'Y', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_THROW(host::decode_bmp_file(not_bmp, sizeof not_bmp, "x.bmp"), std::runtime_error);
}

}  // namespace
