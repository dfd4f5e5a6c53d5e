#include "host/core/draw_elements.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/core/failures.h"
#include "host/core/needle_angle.h"
#include "render/det_math.h"
#include "render/draw_image.h"

namespace render {
namespace {

using namespace gauge;

// Displacements beyond this many pixels are off any canvas.
constexpr double kMaxShift = 100000;

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
double clamp_shift(double v) { return std::clamp(finite_or(v, 0), -kMaxShift, kMaxShift); }

// Fraction of the way from lo to hi, held to 0..1 (0 for a non-number or an
// empty range).
double range_fraction(double v, double lo, double hi) {
  if (!(hi != lo) || std::isnan(v) || !std::isfinite(lo) || !std::isfinite(hi)) return 0;
  return std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
}

int round_to_int(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// An unsteady element's shake, one step a tick: a needle turns this many
// degrees, anything else moves this many gauge pixels, either way.
constexpr int kShake[] = {0, 1, 0, -1};
constexpr double kShakeDeg = 4;

int shake_at(double ticks) {
  if (!std::isfinite(ticks)) return 0;
  double phase = std::fmod(std::floor(ticks), 4.0);
  if (phase < 0) phase += 4;
  return kShake[static_cast<int>(phase) & 3];
}

// An unpowered element: a quarter of its brightness in the light it is in.
Shade unpowered(const Shade& s) {
  return Shade{static_cast<std::uint16_t>(s.r / 4), static_cast<std::uint16_t>(s.g / 4),
               static_cast<std::uint16_t>(s.b / 4)};
}

// Moves the commands from `first` on by dx, dy canvas pixels; their clips
// and masks stay.
void shift_commands(DrawList& list, std::size_t first, double dx, double dy) {
  for (std::size_t i = first; i < list.size(); ++i) {
    DrawCommand& c = list[i];
    if (c.kind == DrawCommand::Kind::kImage) c.placement.tx += dx, c.placement.ty += dy;
    if (c.kind == DrawCommand::Kind::kText) c.x += dx, c.baseline += dy;
  }
}

// What drawing one element of a gauge needs: where the commands go, the
// gauge's placement and clip, and its module's bitmaps at that scale.
struct ElementScene {
  DrawList& list;
  const PixelRect& clip;
  const Placement& at;
  ImageCache& images;
  const host::LoadedModule& module;
  Shade shade = {};  // of the element being drawn

  // Gauge point to canvas point.
  double cx(double gx) const { return at.x + gx * at.scale_x; }
  double cy(double gy) const { return at.y + gy * at.scale_y; }
  // A bitmap at the gauge's scale (times fx, fy), or at its own size.
  const Image* image(std::int64_t number, double fx = 1, double fy = 1) const {
    if (number < 0 || number > 0xFFFF) return nullptr;
    return images.get(module, static_cast<std::int32_t>(number), at.scale_x * fx, at.scale_y * fy);
  }
  const Image* native(std::int64_t number) const {
    if (number < 0 || number > 0xFFFF) return nullptr;
    return images.get(module, static_cast<std::int32_t>(number));
  }
  void add_image(const Image* img, const Affine& placement, const PixelRect& where,
                 const Mask& mask) const {
    DrawCommand c;
    c.kind = DrawCommand::Kind::kImage;
    c.clip = where;
    c.image = images.shaded(img, shade);
    c.placement = placement;
    c.mask = mask;
    list.push_back(std::move(c));
  }
  // A bitmap with its corner on the element's position, shifted by dx, dy gauge pixels.
  void draw_at_position(const ElementHeader& e, const Image* img, double dx = 0,
                        double dy = 0) const {
    if (!img) return;
    add_image(img,
              Affine::translation(round_to_int(cx(e.position_x)) + dx * at.scale_x,
                                  round_to_int(cy(e.position_y)) + dy * at.scale_y),
              clip, Mask{});
  }
  // A window bitmap's rectangle on the canvas, at the element's position.
  PixelRect window_rect(const Image* window, int wx, int wy) const {
    return clip.intersect(PixelRect{wx, wy, wx + window->width(), wy + window->height()});
  }
};

void draw_static_image(const ElementScene& scene, const ElementHeader& e) {
  scene.draw_at_position(e, scene.image(e.resource_id));
}

void draw_icon(const ElementScene& scene, const IconElement& icon,
               const host::ElementState& state) {
  const double v = state.value;
  if (!(v >= 0) || v >= icon.frame_count) return;  // also a non-number
  scene.draw_at_position(icon.common,
                         scene.image(static_cast<std::int64_t>(icon.common.resource_id) +
                                     static_cast<std::int64_t>(v)));
}

void draw_slider(const ElementScene& scene, const SliderElement& sl,
                 const host::ElementState& state) {
  scene.draw_at_position(sl.common, scene.image(sl.common.resource_id),
                         clamp_shift(state.x * sl.x_scale), clamp_shift(state.y * sl.y_scale));
}

void draw_moving_image(const ElementScene& scene, const MovingImageElement& mi,
                       const host::ElementState& state) {
  const ElementHeader& e = mi.common;
  const Image* strip_native = scene.native(e.resource_id);
  const Image* window_native = scene.native(static_cast<std::int64_t>(e.resource_id) + 1);
  const Image* strip = scene.image(e.resource_id);
  if (!strip || !strip_native) return;
  const Image* window = scene.image(static_cast<std::int64_t>(e.resource_id) + 1);
  const int wx = round_to_int(scene.cx(e.position_x)), wy = round_to_int(scene.cy(e.position_y));
  // Travel of the strip behind the window, in gauge pixels.
  const int cell_w = window_native ? window_native->width() : strip_native->width();
  const int cell_h = window_native ? window_native->height() : strip_native->height();
  const double shift_x =
      range_fraction(state.x, mi.x_min, mi.x_max) * (strip_native->width() - cell_w);
  const double shift_y =
      range_fraction(state.y, mi.y_min, mi.y_max) * (strip_native->height() - cell_h);
  const PixelRect seen = window ? scene.window_rect(window, wx, wy) : scene.clip;
  scene.add_image(
      strip, Affine::translation(wx - shift_x * scene.at.scale_x, wy - shift_y * scene.at.scale_y),
      seen, Mask{window, wx, wy});
}

void draw_needle(const ElementScene& scene, const NeedleElement& n, double angle) {
  const ElementHeader& e = n.common;
  const Image* img = scene.image(e.resource_id);
  if (!img) return;
  const double sx = scene.at.scale_x, sy = scene.at.scale_y;
  // The pivot pixel's centre lands on the position pixel's centre.
  // The bitmap is already scaled; turning it in the gauge's own
  // proportions keeps a stretched gauge's needles stretched alike.
  const double s = dmath::sin_deg(angle), c = dmath::cos_deg(angle);
  Affine m{c, -s * sx / sy, s * sy / sx, c, 0, 0};
  const double pu = (e.offset_x + 0.5) * sx, pv = (e.offset_y + 0.5) * sy;
  m.tx = scene.cx(e.position_x + 0.5) - (m.a * pu + m.b * pv);
  m.ty = scene.cy(e.position_y + 0.5) - (m.c * pu + m.d * pv);
  scene.add_image(img, m, scene.clip, Mask{});
}

void draw_sprite(const ElementScene& scene, const SpriteElement& sp,
                 const host::ElementState& state) {
  const ElementHeader& e = sp.common;
  const double sx = scene.at.scale_x, sy = scene.at.scale_y;
  auto texture_scale = [](float f) {
    const double d = f;
    return std::isfinite(d) && d >= 0.01 && d <= 100 ? d : 1.0;
  };
  const double tsx = texture_scale(sp.texture_scale_x), tsy = texture_scale(sp.texture_scale_y);
  const Image* tex_native = scene.native(e.resource_id);
  const Image* tex = scene.image(e.resource_id, tsx, tsy);
  if (!tex || !tex_native) return;
  const Image* window = scene.image(static_cast<std::int64_t>(e.resource_id) + 1);
  const int wx = round_to_int(scene.cx(e.position_x)), wy = round_to_int(scene.cy(e.position_y));
  const double turn = -clamp_shift(finite_or(state.value, 0) * finite_or(sp.rotation_factor, 0));
  const double s = dmath::sin_deg(turn), c = dmath::cos_deg(turn);
  // Texture middle in the scaled texture, and where it lands.
  const double mu = tex_native->width() * 0.5 * sx * tsx,
               mv = tex_native->height() * 0.5 * sy * tsy;
  const double centre_x = scene.cx(e.offset_x + clamp_shift(state.x * sp.x_factor));
  const double centre_y = scene.cy(e.offset_y + clamp_shift(state.y * sp.y_factor));
  Affine m{c, -s * sx / sy, s * sy / sx, c, 0, 0};
  m.tx = centre_x - (m.a * mu + m.b * mv);
  m.ty = centre_y - (m.c * mu + m.d * mv);
  const PixelRect sprite_clip = window ? scene.window_rect(window, wx, wy) : scene.clip;
  scene.add_image(tex, m, sprite_clip, Mask{window, wx, wy});
}

void draw_string(const ElementScene& scene, FontLibrary& fonts, std::uint32_t selection,
                 const StringElement& s, const std::string& full_text) {
  const Placement& at = scene.at;
  const double x0 = at.x + s.common.position_x * at.scale_x,
               y0 = at.y + s.common.position_y * at.scale_y;
  const double w = std::max(0, s.box_width) * at.scale_x,
               h = std::max(0, s.box_height) * at.scale_y;
  const PixelRect box = scene.clip.intersect(
      PixelRect{round_to_int(x0), round_to_int(y0), round_to_int(x0 + w), round_to_int(y0 + h)});
  if (box.empty()) return;
  if ((s.background_color & 0xFFFFFF) != 0) {
    DrawCommand fill;
    fill.kind = DrawCommand::Kind::kFill;
    fill.clip = box;
    fill.colour = apply(scene.shade, from_colorref(s.background_color));
    scene.list.push_back(std::move(fill));
  }
  const std::string text =
      full_text.substr(0, std::min<std::size_t>(full_text.size(), s.max_chars));
  if (text.empty()) return;
  char face_name[sizeof s.font_face + 1] = {};
  std::memcpy(face_name, s.font_face, sizeof s.font_face);
  Font& font = fonts.face(face_for(face_name));
  const int max_chars = static_cast<int>(std::min<std::uint32_t>(s.max_chars, 256));
  const double px = font.fit_height(w, h, max_chars);
  if (!(px >= 1)) return;

  std::vector<Rgba> colours(text.size(), apply(scene.shade, from_colorref(s.text_color)));
  // Selection records, read up to the first id 0 (and no further than a sane length).
  for (const SelectionRecord* r = s.selections; r && r->selection_id != 0 && r - s.selections < 64;
       ++r) {
    if (r->selection_id != selection) continue;
    for (std::uint32_t i = r->first_char; i <= r->last_char && i < colours.size(); ++i)
      colours[i] = apply(scene.shade, from_colorref(s.highlight_color));
  }
  const double text_w = font.text_width(text, px);
  const double asc = font.ascent(px), desc = font.descent(px);
  const double left = (s.placement & 0x1) ? x0 + (w - text_w) / 2 : x0;
  const double baseline = (s.placement & 0x4) ? y0 + (h - (asc - desc)) / 2 + asc : y0 + asc;
  DrawCommand c;
  c.kind = DrawCommand::Kind::kText;
  c.clip = box;
  c.font = &font;
  c.text = text;
  c.pixel_height = px;
  c.x = left;
  c.baseline = baseline;
  c.colours = std::move(colours);
  scene.list.push_back(std::move(c));
}

template <typename Record>
const Record& as(const ElementHeader& e) {
  return reinterpret_cast<const Record&>(e);
}

}  // namespace

GaugeDrawer::GaugeDrawer(host::GaugeInstance& gauge, ImageCache& images, FontLibrary& fonts)
    : gauge_(&gauge), images_(&images), fonts_(&fonts) {
  const gauge::ElementHeader* root = gauge.elements().front().record;
  if (const Image* bg = images.get(gauge.module(), root->resource_id)) {
    native_w_ = bg->width();
    native_h_ = bg->height();
  }
}

double GaugeDrawer::needle_angle(std::size_t i) const {
  const auto& states = gauge_->elements();
  if (i >= states.size() || states[i].record->kind != gauge::kNeedle)
    return std::numeric_limits<double>::quiet_NaN();
  return host::needle_angle(states[i]);
}

void GaugeDrawer::draw(Canvas& canvas, const PixelRect& clip, const Placement& at) {
  DrawList list;
  record(list, clip, at);
  execute(list, canvas);
}

void GaugeDrawer::record(DrawList& list, const PixelRect& clip, const Placement& at) {
  if (!(at.scale_x > 0) || !(at.scale_y > 0)) return;
  const PixelRect own{at.x, at.y, at.x + round_to_int(native_w_ * at.scale_x),
                      at.y + round_to_int(native_h_ * at.scale_y)};
  const PixelRect area = own.intersect(clip);
  if (area.empty()) return;
  ElementScene scene{list, area, at, *images_, gauge_->module(), Shade{}};
  static const std::set<std::uint32_t> kNoFailures;
  const std::set<std::uint32_t>& failed =
      conditions.failed_keys ? *conditions.failed_keys : kNoFailures;
  const int shake = shake_at(conditions.ticks);
  int dead_depth = -1;  // while >= 0, a dead element's children are skipped
  for (const host::ElementState& state : gauge_->elements()) {
    const ElementHeader& e = *state.record;
    if (dead_depth >= 0 && state.depth > dead_depth) continue;
    dead_depth = -1;
    const host::FailureEffect failure = host::failure_effect(e.failures, failed);
    if (failure.dead) {
      dead_depth = state.depth;
      continue;
    }
    scene.shade = shade_for(conditions.lighting, e.image_flags);
    if (failure.unpowered) scene.shade = unpowered(scene.shade);
    const std::size_t first_command = list.size();
    const double needle_shake = failure.unsteady ? shake * kShakeDeg : 0;
    switch (e.kind) {
      case kStaticImage:
        draw_static_image(scene, e);
        break;
      case kIcon:
        draw_icon(scene, as<IconElement>(e), state);
        break;
      case kSlider:
        draw_slider(scene, as<SliderElement>(e), state);
        break;
      case kMovingImage:
        draw_moving_image(scene, as<MovingImageElement>(e), state);
        break;
      case kNeedle:
        draw_needle(scene, as<NeedleElement>(e), host::needle_angle(state) + needle_shake);
        break;
      case kSprite:
        draw_sprite(scene, as<SpriteElement>(e), state);
        break;
      case kString:
        draw_string(scene, *fonts_, selection, as<StringElement>(e), state.text);
        break;
      default:
        break;
    }
    if (failure.unsteady && e.kind != kNeedle)
      shift_commands(list, first_command, shake * at.scale_x, shake * at.scale_y);
  }
}

}  // namespace render
