/*
 * Turns a gauge instance's element states into draw commands and runs them on a canvas. The
 * constructor takes the gauge's native size from the root element's image. after_update moves each
 * updated needle toward its target angle, at most max_turn_deg per update. record walks the
 * elements in order and emits image, fill and text commands clipped to the gauge's scaled
 * rectangle, so later elements draw on top. draw records into a local list and executes it at
 * once.
 */
#include "host/render/draw_elements.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "frame/dial_scale.h"
#include "host/render/det_math.h"
#include "host/render/rotation.h"

namespace render {
namespace {

// Tables longer than this are taken as broken and read only this far.
constexpr std::uint32_t kMaxTableEntries = 1024;
// Displacements beyond this many pixels are off any canvas.
constexpr double kMaxShift = 100000;

// Non-finite values become the fallback.
double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
// Non-finite shifts become 0 and are then held to ±kMaxShift.
double clamp_shift(double v) { return std::clamp(finite_or(v, 0), -kMaxShift, kMaxShift); }

// Fraction of the way from lo to hi, held to 0..1 (0 for a non-number or an
// empty range).
double range_fraction(double v, double lo, double hi) {
  // Two examples: v 5 in 0..10 gives 0.5, and a reversed range also works, since v 2.5 with lo 10
  // and hi 0 gives 0.75. A NaN v, equal bounds or non-finite bounds give 0.
  if (!(hi != lo) || std::isnan(v) || !std::isfinite(lo) || !std::isfinite(hi)) return 0;
  return std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
}

// Rounds halves upward: 2.5 gives 3 and -2.5 gives -2.
int round_to_int(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

// Without a table, the value itself is the angle in degrees, with NaN taken as 0 and the result
// held to ±1e9. With a table, at most 1024 entries are passed to table_angle.
double needle_target_angle(const gauge::NeedleElement& n, double value) {
  // A null table counts as zero entries.
  const std::uint32_t count = std::min(n.table ? n.table_entries : 0u, kMaxTableEntries);
  if (count == 0) return std::clamp(finite_or(value, 0), -1e9, 1e9);
  return gauge::table_angle(std::span(n.table, count), n.common.position_x, n.common.position_y,
                            value, dmath::atan2_deg);
}

// needles_ holds one slot per element, indexed like elements(). The native size is taken from the
// root element's resource image; if that image is absent, the size keeps its initial value.
GaugeDrawer::GaugeDrawer(host::GaugeInstance& gauge, ImageCache& images, FontLibrary& fonts)
    : gauge_(&gauge), images_(&images), fonts_(&fonts), needles_(gauge.elements().size()) {
  const gauge::ElementHeader* root = gauge.elements().front().record;
  if (const Image* bg = images.get(gauge.module(), root->resource_id)) {
    native_w_ = bg->width();
    native_h_ = bg->height();
  }
}

void GaugeDrawer::after_update() {
  auto& states = gauge_->elements();
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].record->kind != gauge::kNeedle || !states[i].updated) continue;
    const auto& n = *reinterpret_cast<const gauge::NeedleElement*>(states[i].record);
    const double target = needle_target_angle(n, states[i].value);
    NeedleState& st = needles_[i];
    // The first update, or a max_turn_deg of 0 or less, jumps straight to the target. Otherwise
    // the angle steps: with a limit of 10, going from 0 toward 25 gives 10, then 20, then 25.
    if (!st.set || n.max_turn_deg <= 0) {
      st.angle = target;
    } else {
      const double limit = n.max_turn_deg;
      // The difference is taken in plain degrees, with no wrap at 360.
      st.angle += std::clamp(target - st.angle, -limit, limit);
    }
    st.set = true;
  }
}

// Returns NaN for an index out of range or a non-needle element. Before the first after_update,
// the unlimited target angle is returned instead.
double GaugeDrawer::needle_angle(std::size_t i) const {
  if (i >= needles_.size() || gauge_->elements()[i].record->kind != gauge::kNeedle)
    return std::numeric_limits<double>::quiet_NaN();
  if (needles_[i].set) return needles_[i].angle;
  const auto& s = gauge_->elements()[i];
  return needle_target_angle(*reinterpret_cast<const gauge::NeedleElement*>(s.record), s.value);
}

void GaugeDrawer::draw(Canvas& canvas, const PixelRect& clip, const Placement& at) {
  DrawList list;
  record(list, clip, at);
  execute(list, canvas);
}

void GaugeDrawer::record(DrawList& list, const PixelRect& clip, const Placement& at) {
  // The negated tests also reject NaN scales.
  if (!(at.scale_x > 0) || !(at.scale_y > 0)) return;
  // The gauge's own rectangle is its native size times the scale, rounded to whole pixels.
  const PixelRect own{at.x, at.y, at.x + round_to_int(native_w_ * at.scale_x),
                      at.y + round_to_int(native_h_ * at.scale_y)};
  const PixelRect area = own.intersect(clip);
  if (area.empty()) return;
  auto& states = gauge_->elements();
  for (std::size_t i = 0; i < states.size(); ++i) record_element(list, area, at, states[i], i);
}

void GaugeDrawer::record_element(DrawList& list, const PixelRect& clip, const Placement& at,
                                 const host::ElementState& state, std::size_t index) {
  using namespace gauge;
  const ElementHeader& e = *state.record;
  const host::LoadedModule& module = gauge_->module();
  const double sx = at.scale_x, sy = at.scale_y;
  // Gauge point to canvas point.
  auto cx = [&](double gx) { return at.x + gx * sx; };
  auto cy = [&](double gy) { return at.y + gy * sy; };
  // Resource numbers outside 0..0xFFFF give null. Images are fetched at the placement scale times
  // the extra factors.
  auto image = [&](std::int64_t number, double fx = 1, double fy = 1) -> const Image* {
    if (number < 0 || number > 0xFFFF) return nullptr;
    return images_->get(module, static_cast<std::int32_t>(number), sx * fx, sy * fy);
  };
  // Returns the image at native size, used to measure strips, windows and textures in gauge
  // pixels.
  auto native = [&](std::int64_t number) -> const Image* {
    if (number < 0 || number > 0xFFFF) return nullptr;
    return images_->get(module, static_cast<std::int32_t>(number));
  };
  auto add_image = [&](const Image* img, const Affine& placement, const PixelRect& where,
                       const Mask& mask) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::kImage;
    c.clip = where;
    c.image = img;
    c.placement = placement;
    c.mask = mask;
    list.push_back(std::move(c));
  };
  // The position is rounded to a whole canvas pixel first. dx and dy are gauge pixels scaled onto
  // the canvas.
  auto draw_at_position = [&](const Image* img, double dx = 0, double dy = 0) {
    if (!img) return;
    add_image(img,
              Affine::translation(round_to_int(cx(e.position_x)) + dx * sx,
                                  round_to_int(cy(e.position_y)) + dy * sy),
              clip, Mask{});
  };

  switch (e.kind) {
    case kStaticImage:
      draw_at_position(image(e.resource_id));
      break;
    case kIcon: {
      const auto& icon = reinterpret_cast<const IconElement&>(e);
      const double v = state.value;
      // The value offsets the resource number. For example, resource 100 and value 2.7 draw
      // resource 102. Negative, NaN, or frame_count and above draw nothing.
      if (!(v >= 0) || v >= icon.frame_count) break;  // also a non-number
      draw_at_position(
          image(static_cast<std::int64_t>(e.resource_id) + static_cast<std::int64_t>(v)));
      break;
    }
    case kSlider: {
      const auto& sl = reinterpret_cast<const SliderElement&>(e);
      // Each shift is the state coordinate times the element's scale factor, in gauge pixels and
      // clamped.
      draw_at_position(image(e.resource_id), clamp_shift(state.x * sl.x_scale),
                       clamp_shift(state.y * sl.y_scale));
      break;
    }
    case kMovingImage: {
      const auto& mi = reinterpret_cast<const MovingImageElement&>(e);
      const Image* strip_native = native(e.resource_id);
      // The next resource number is the optional window image the strip is seen through.
      const Image* window_native = native(static_cast<std::int64_t>(e.resource_id) + 1);
      const Image* strip = image(e.resource_id);
      if (!strip || !strip_native) break;
      const Image* window = image(static_cast<std::int64_t>(e.resource_id) + 1);
      const int wx = round_to_int(cx(e.position_x)), wy = round_to_int(cy(e.position_y));
      // Travel of the strip behind the window, in gauge pixels.
      const int cell_w = window_native ? window_native->width() : strip_native->width();
      const int cell_h = window_native ? window_native->height() : strip_native->height();
      // For example, a strip 400 wide with a 100-wide cell, at the middle of the x range, shifts
      // 150 gauge pixels, so the strip is drawn 150 × sx canvas pixels left of the window.
      const double shift_x =
          range_fraction(state.x, mi.x_min, mi.x_max) * (strip_native->width() - cell_w);
      const double shift_y =
          range_fraction(state.y, mi.y_min, mi.y_max) * (strip_native->height() - cell_h);
      // With a window, drawing is clipped to the window's rectangle and masked by its image.
      const PixelRect seen =
          window ? clip.intersect(PixelRect{wx, wy, wx + window->width(), wy + window->height()})
                 : clip;
      add_image(strip, Affine::translation(wx - shift_x * sx, wy - shift_y * sy), seen,
                Mask{window, wx, wy});
      break;
    }
    case kNeedle: {
      const Image* img = image(e.resource_id);
      if (!img) break;
      const double angle = needle_angle(index);
      // The pivot pixel's centre lands on the position pixel's centre.
      // The bitmap is already scaled; turning it in the gauge's own
      // proportions keeps a stretched gauge's needles stretched alike.
      const double s = dmath::sin_deg(angle), c = dmath::cos_deg(angle);
      // The off-diagonal terms are rescaled by sx/sy and sy/sx. This makes the turn happen in
      // gauge proportions; with equal scales it is a plain rotation.
      Affine m{c, -s * sx / sy, s * sy / sx, c, 0, 0};
      // pu and pv are the pivot pixel's centre in the scaled bitmap. tx and ty are solved so that
      // m maps this pivot onto the centre of the position pixel.
      const double pu = (e.offset_x + 0.5) * sx, pv = (e.offset_y + 0.5) * sy;
      m.tx = cx(e.position_x + 0.5) - (m.a * pu + m.b * pv);
      m.ty = cy(e.position_y + 0.5) - (m.c * pu + m.d * pv);
      add_image(img, m, clip, Mask{});
      break;
    }
    case kSprite: {
      const auto& sp = reinterpret_cast<const SpriteElement&>(e);
      // Texture scales that are non-finite or outside 0.01..100 become 1.
      auto texture_scale = [](float f) {
        const double d = f;
        return std::isfinite(d) && d >= 0.01 && d <= 100 ? d : 1.0;
      };
      const double tsx = texture_scale(sp.texture_scale_x), tsy = texture_scale(sp.texture_scale_y);
      const Image* tex_native = native(e.resource_id);
      const Image* tex = image(e.resource_id, tsx, tsy);
      if (!tex || !tex_native) break;
      const Image* window = image(static_cast<std::int64_t>(e.resource_id) + 1);
      const int wx = round_to_int(cx(e.position_x)), wy = round_to_int(cy(e.position_y));
      // The turn is the value times rotation_factor with its sign flipped, and non-finite inputs
      // count as 0.
      const double turn =
          -clamp_shift(finite_or(state.value, 0) * finite_or(sp.rotation_factor, 0));
      const double s = dmath::sin_deg(turn), c = dmath::cos_deg(turn);
      // Texture middle in the scaled texture, and where it lands.
      const double mu = tex_native->width() * 0.5 * sx * tsx,
                   mv = tex_native->height() * 0.5 * sy * tsy;
      // The centre is the element's offset plus clamped, scaled state shifts, in gauge pixels.
      const double centre_x = cx(e.offset_x + clamp_shift(state.x * sp.x_factor));
      const double centre_y = cy(e.offset_y + clamp_shift(state.y * sp.y_factor));
      // This is the same stretched rotation as for needles, here mapping the texture's middle onto
      // the centre.
      Affine m{c, -s * sx / sy, s * sy / sx, c, 0, 0};
      m.tx = centre_x - (m.a * mu + m.b * mv);
      m.ty = centre_y - (m.c * mu + m.d * mv);
      PixelRect sprite_clip = clip;
      if (window)
        sprite_clip =
            clip.intersect(PixelRect{wx, wy, wx + window->width(), wy + window->height()});
      add_image(tex, m, sprite_clip, Mask{window, wx, wy});
      break;
    }
    case kString:
      record_string(list, clip, at, reinterpret_cast<const StringElement&>(e), state.text);
      break;
    default:
      break;
  }
}

void GaugeDrawer::record_string(DrawList& list, const PixelRect& clip, const Placement& at,
                                const gauge::StringElement& s, const std::string& full_text) {
  // x0 and y0 give the box's canvas corner, and box sizes below 0 count as 0.
  const double x0 = at.x + s.common.position_x * at.scale_x,
               y0 = at.y + s.common.position_y * at.scale_y;
  const double w = std::max(0, s.box_width) * at.scale_x,
               h = std::max(0, s.box_height) * at.scale_y;
  const PixelRect box = clip.intersect(
      PixelRect{round_to_int(x0), round_to_int(y0), round_to_int(x0 + w), round_to_int(y0 + h)});
  if (box.empty()) return;
  // The box is filled only when the RGB part is non-zero, so a black background means no fill.
  if ((s.background_color & 0xFFFFFF) != 0) {
    DrawCommand fill;
    fill.kind = DrawCommand::Kind::kFill;
    fill.clip = box;
    fill.colour = from_colorref(s.background_color);
    list.push_back(std::move(fill));
  }
  // The text is cut to max_chars bytes.
  const std::string text =
      full_text.substr(0, std::min<std::size_t>(full_text.size(), s.max_chars));
  if (text.empty()) return;
  // The extra zeroed byte ends the face name even when font_face fills its whole array.
  char face_name[sizeof s.font_face + 1] = {};
  std::memcpy(face_name, s.font_face, sizeof s.font_face);
  Font& font = fonts_->face(face_for(face_name));
  // The character count passed to fit_height is capped at 256.
  const int max_chars = static_cast<int>(std::min<std::uint32_t>(s.max_chars, 256));
  // A height below 1 pixel, or NaN, draws no text.
  const double px = font.fit_height(w, h, max_chars);
  if (!(px >= 1)) return;

  std::vector<Rgba> colours(text.size(), from_colorref(s.text_color));
  // Selection records, read up to the first id 0 (and no further than a sane length).
  for (const gauge::SelectionRecord* r = s.selections;
       r && r->selection_id != 0 && r - s.selections < 64; ++r) {
    // Only records whose id equals the drawer's selection recolour characters.
    if (r->selection_id != selection) continue;
    // The range is inclusive and counts bytes of the cut text; indices past its end are skipped.
    for (std::uint32_t i = r->first_char; i <= r->last_char && i < colours.size(); ++i)
      colours[i] = from_colorref(s.highlight_color);
  }
  const double text_w = font.text_width(text, px);
  const double asc = font.ascent(px), desc = font.descent(px);
  // Bit 0x1 centres the text across the box. Bit 0x4 centres the ascent-to-descent span down the
  // box; otherwise the baseline sits one ascent below the top.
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
  list.push_back(std::move(c));
}

}  // namespace render
