// A sprite: the texture scaled by its texture scales, with its middle on the
// gauge point given as texture centre, shifted by x and y times their
// factors, turned counter-clockwise by rotation times its factor degrees,
// seen only through its window (resource id + 1, corner at the position).
#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/kinds/kinds.h"
#include "host/core/record_text.h"
#include "render/det_math.h"

namespace host::kinds {
namespace {

using gauge::SpriteElement;

// Three variables in a fixed order: x, y, rotation.
ElementVars variables(gauge::ElementHeader& e) {
  auto& sp = record_of<SpriteElement>(e);
  return {{&sp.x_source, &sp.y_source, &sp.rotation_source}, 3};
}

void update(ElementState& s) {
  auto& sp = record_of<SpriteElement>(*s.record);
  s.x = sp.x_callback ? sp.x_callback(&sp) : read_var(sp.x_source);
  s.y = sp.y_callback ? sp.y_callback(&sp) : read_var(sp.y_source);
  // The rotation goes into value, which draw turns by and describe_state prints.
  s.value = sp.rotation_callback ? sp.rotation_callback(&sp) : read_var(sp.rotation_source);
}

void draw(const host::ElementScene& scene, const ElementState& state) {
  using host::clamp_shift;
  using host::finite_or;
  const auto& sp = record_of<SpriteElement>(*state.record);
  const gauge::ElementHeader& e = sp.common;
  const double sx = scene.at.scale_x, sy = scene.at.scale_y;
  auto texture_scale = [](float f) {
    const double d = f;
    // Out-of-range or non-finite texture scales fall back to 1: 0.005, -2 or NaN draw the texture
    // at its own size, while 2 doubles it.
    return std::isfinite(d) && d >= 0.01 && d <= 100 ? d : 1.0;
  };
  const double tsx = texture_scale(sp.texture_scale_x), tsy = texture_scale(sp.texture_scale_y);
  const render::Image* tex_native = scene.native(e.resource_id);
  // The native size sets the middle point below; the image asked for at tsx, tsy is the one drawn.
  const render::Image* tex = scene.image(e.resource_id, tsx, tsy);
  if (!tex || !tex_native) return;
  const render::Image* window = scene.image(static_cast<std::int64_t>(e.resource_id) + 1);
  const int wx = host::round_to_int(scene.cx(e.position_x)),
            wy = host::round_to_int(scene.cy(e.position_y));
  // The angle is negated before drawing; for example value 10 with rotation_factor 3 gives a turn
  // of -30 degrees, with value and factor first passed through finite_or with 0.
  const double turn = -clamp_shift(finite_or(state.value, 0) * finite_or(sp.rotation_factor, 0));
  const double s = render::dmath::sin_deg(turn), c = render::dmath::cos_deg(turn);
  // Texture middle in the scaled texture, and where it lands.
  const double mu = tex_native->width() * 0.5 * sx * tsx,
               mv = tex_native->height() * 0.5 * sy * tsy;
  // The centre is the offset plus value times factor per axis: offset_x 40, x 2 and x_factor 5
  // give gauge x 50 before scene.cx maps it.
  const double centre_x = scene.cx(e.offset_x + clamp_shift(state.x * sp.x_factor));
  const double centre_y = scene.cy(e.offset_y + clamp_shift(state.y * sp.y_factor));
  // The sx/sy and sy/sx terms turn the already scaled texture in gauge proportions, so unequal
  // scales do not skew it.
  render::Affine m{c, -s * sx / sy, s * sy / sx, c, 0, 0};
  // The translation makes the texture middle (mu, mv) land exactly on (centre_x, centre_y) after
  // the turn.
  m.tx = centre_x - (m.a * mu + m.b * mv);
  m.ty = centre_y - (m.c * mu + m.d * mv);
  // Without a window bitmap the sprite is clipped only to the scene clip.
  const render::PixelRect sprite_clip = window ? scene.window_rect(window, wx, wy) : scene.clip;
  scene.add_image(tex, m, sprite_clip, render::Mask{window, wx, wy});
}

void describe(const gauge::ElementHeader& e, std::ostream& out) {
  using record_text::number;
  const auto& sp = record_of<SpriteElement>(e);
  out << " x " << sp.x_source.token << "*" << number(sp.x_factor) << " y " << sp.y_source.token
      << "*" << number(sp.y_factor) << " rot " << sp.rotation_source.token << "*"
      << number(sp.rotation_factor) << " tex " << number(sp.texture_scale_x) << ","
      << number(sp.texture_scale_y)
      << axis_callbacks(sp.x_callback != nullptr, sp.y_callback != nullptr,
                        sp.rotation_callback != nullptr);
}

// Prints the rotation value first, then x and y.
void describe_state(const ElementState& s, std::ostream& out) {
  out << " value " << record_text::number(s.value) << " x " << record_text::number(s.x) << " y "
      << record_text::number(s.y);
}

}  // namespace

const ElementKindOps kSpriteKind{
    .kind = gauge::kSprite,
    .name = "sprite",
    .variables = variables,
    .update = update,
    .draw = draw,
    .shakes_by_turning = false,
    .drawn_angle_deg = nullptr,
    .describe = describe,
    .describe_state = describe_state,
};

}  // namespace host::kinds
