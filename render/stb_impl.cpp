// The stb single-file libraries, compiled once. Their transcendental
// functions are ours (det_math) so that text rasterizes the same on every
// target.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "render/det_math.h"

#define STBTT_cos(x) render::dmath::cos_rad(x)
#define STBTT_acos(x) render::dmath::acos_rad(x)
#define STBTT_pow(x, y) render::dmath::pow(x, y)
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"
