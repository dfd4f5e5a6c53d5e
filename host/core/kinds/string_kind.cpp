// A string: the text its callback writes into a buffer the host lends it,
// drawn in its face and colour, at most its maximum number of characters,
// in its box (centred where the placement flags say), the box filled with
// its background colour unless that is black, and the characters of a
// selection record matching the current selection in the highlight colour.
#include <cstring>
#include <sstream>
#include <vector>

#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/kinds/kinds.h"
#include "host/core/record_text.h"

namespace host::kinds {
namespace {

using gauge::StringElement;

ElementVars variables(gauge::ElementHeader& e) {
  auto& s = record_of<StringElement>(e);
  return {{&s.source[0], &s.source[1], &s.source[2]}, 3};
}

void update(ElementState& s) {
  auto& str = record_of<StringElement>(*s.record);
  // Exactly the declared maximum plus the terminator, so that an overrun shows.
  s.buffer.assign(static_cast<std::size_t>(str.max_chars) + 1, '\0');
  str.text = s.buffer.data();
  s.value = str.callback ? str.callback(&str) : read_var(str.source[0]);
  s.text.assign(s.buffer.data(), strnlen(s.buffer.data(), str.max_chars));
}

void draw(const host::ElementScene& scene, const ElementState& state) {
  using namespace render;
  const auto& s = record_of<StringElement>(*state.record);
  const std::string& full_text = state.text;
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
  Font& font = scene.fonts.face(face_for(face_name));
  const int max_chars = static_cast<int>(std::min<std::uint32_t>(s.max_chars, 256));
  const double px = font.fit_height(w, h, max_chars);
  if (!(px >= 1)) return;

  std::vector<Rgba> colours(text.size(), apply(scene.shade, from_colorref(s.text_color)));
  // Selection records, read up to the first id 0 (and no further than a sane length).
  for (const gauge::SelectionRecord* r = s.selections;
       r && r->selection_id != 0 && r - s.selections < 64; ++r) {
    if (r->selection_id != scene.selection) continue;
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

// "27:0-2,28:4-5": each selection id with the characters it highlights.
std::string selections(const gauge::SelectionRecord* s) {
  std::ostringstream out;
  for (int i = 0; s && s[i].selection_id != 0 && i < 16; ++i)
    out << (i ? "," : " ") << s[i].selection_id << ":" << s[i].first_char << "-" << s[i].last_char;
  return out.str();
}

void describe(const gauge::ElementHeader& e, std::ostream& out) {
  using record_text::hex;
  const auto& st = record_of<StringElement>(e);
  out << " vars " << st.source[0].token << "," << st.source[1].token << "," << st.source[2].token
      << " box " << st.box_width << "x" << st.box_height << " colours " << hex(st.text_color) << ","
      << hex(st.background_color) << "," << hex(st.highlight_color) << " font "
      << std::string(st.font_face, strnlen(st.font_face, sizeof st.font_face)) << " "
      << st.font_weight << " charset " << st.charset << " place " << st.placement << " max "
      << st.max_chars;
  const std::size_t face_end = strnlen(st.font_face, sizeof st.font_face);
  for (std::size_t c = face_end; c < sizeof st.font_face; ++c)
    if (st.font_face[c] != '\0') {
      out << " (font name not padded with zeros)";
      break;
    }
  if (st.selections) out << " selections" << selections(st.selections);
  if (st.callback) out << " cb";
}

void describe_state(const ElementState& s, std::ostream& out) {
  out << " text \"" << s.text << "\""
      << " value " << record_text::number(s.value);
}

}  // namespace

const ElementKindOps kStringKind{
    .kind = gauge::kString,
    .name = "string",
    .variables = variables,
    .update = update,
    .draw = draw,
    .shakes_by_turning = false,
    .drawn_angle_deg = nullptr,
    .describe = describe,
    .describe_state = describe_state,
};

}  // namespace host::kinds
