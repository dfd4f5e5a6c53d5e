#include "host/core/record_text.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace host::record_text {
namespace {

const char* const kKinds[] = {"static", "needle", "string", "slider", "icon", "moving", "sprite"};

std::string failures(const gauge::FailureRecord* f) {
  std::ostringstream out;
  if (f) out << " fail";
  for (int i = 0; f && f[i].key != 0 && i < 16; ++i) {
    out << (i ? "," : " ") << f[i].key << ":" << f[i].action;
    if (f[i].reserved) out << "(reserved " << f[i].reserved << ")";
  }
  return out.str();
}

// "27:0-2,28:4-5": each selection id with the characters it highlights.
std::string selections(const gauge::SelectionRecord* s) {
  std::ostringstream out;
  for (int i = 0; s && s[i].selection_id != 0 && i < 16; ++i)
    out << (i ? "," : " ") << s[i].selection_id << ":" << s[i].first_char << "-" << s[i].last_char;
  return out.str();
}

// Callbacks by axis, as " xcb ycb" for the ones present.
std::string axis_callbacks(bool x, bool y, bool rotation = false) {
  std::string out;
  if (x) out += " xcb";
  if (y) out += " ycb";
  if (rotation) out += " rotcb";
  return out;
}

}  // namespace

std::string hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%x", v);
  return buf;
}

std::string event_hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

std::string element(const gauge::ElementHeader* e) {
  using namespace gauge;
  std::ostringstream out;
  if (e->kind < 7)
    out << kKinds[e->kind];
  else
    out << "kind" << e->kind;
  out << " " << e->resource_id << " @" << e->position_x << "," << e->position_y;
  if (e->offset_x || e->offset_y) out << " pivot " << e->offset_x << "," << e->offset_y;
  out << " flags " << hex(e->image_flags) << failures(e->failures);
  // Fields the host owns or that no gauge sets: shown only when not blank.
  if (e->flags2) out << " flags2 " << hex(e->flags2);
  if (e->reserved) out << " reserved " << hex(e->reserved);
  switch (e->kind) {
    case kNeedle: {
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      out << " var " << n->source.token << " turn " << n->max_turn_deg;
      if (n->table) out << " scale";
      for (std::uint32_t i = 0; i < n->table_entries; ++i)
        out << " " << n->table[i].x << "," << n->table[i].y << "=" << number(n->table[i].value);
      if (n->callback) out << " cb";
      break;
    }
    case kIcon: {
      auto* ic = reinterpret_cast<const IconElement*>(e);
      out << " var " << ic->source.token << " frames " << ic->frame_count;
      if (ic->switch_mode) out << " mode " << ic->switch_mode;
      if (ic->callback) out << " cb";
      break;
    }
    case kMovingImage: {
      auto* m = reinterpret_cast<const MovingImageElement*>(e);
      out << " x " << m->x_source.token << " " << number(m->x_min) << ".." << number(m->x_max)
          << " y " << m->y_source.token << " " << number(m->y_min) << ".." << number(m->y_max);
      out << axis_callbacks(m->x_callback != nullptr, m->y_callback != nullptr);
      break;
    }
    case kSlider: {
      auto* sl = reinterpret_cast<const SliderElement*>(e);
      out << " x " << sl->x_source.token << "*" << number(sl->x_scale) << " y "
          << sl->y_source.token << "*" << number(sl->y_scale);
      out << axis_callbacks(sl->x_callback != nullptr, sl->y_callback != nullptr);
      break;
    }
    case kSprite: {
      auto* sp = reinterpret_cast<const SpriteElement*>(e);
      out << " x " << sp->x_source.token << "*" << number(sp->x_factor) << " y "
          << sp->y_source.token << "*" << number(sp->y_factor) << " rot "
          << sp->rotation_source.token << "*" << number(sp->rotation_factor) << " tex "
          << number(sp->texture_scale_x) << "," << number(sp->texture_scale_y)
          << axis_callbacks(sp->x_callback != nullptr, sp->y_callback != nullptr,
                            sp->rotation_callback != nullptr);
      break;
    }
    case kString: {
      auto* st = reinterpret_cast<const StringElement*>(e);
      out << " vars " << st->source[0].token << "," << st->source[1].token << ","
          << st->source[2].token << " box " << st->box_width << "x" << st->box_height << " colours "
          << hex(st->text_color) << "," << hex(st->background_color) << ","
          << hex(st->highlight_color) << " font "
          << std::string(st->font_face, strnlen(st->font_face, sizeof st->font_face)) << " "
          << st->font_weight << " charset " << st->charset << " place " << st->placement << " max "
          << st->max_chars;
      const std::size_t face_end = strnlen(st->font_face, sizeof st->font_face);
      for (std::size_t c = face_end; c < sizeof st->font_face; ++c)
        if (st->font_face[c] != '\0') {
          out << " (font name not padded with zeros)";
          break;
        }
      if (st->selections) out << " selections" << selections(st->selections);
      if (st->callback) out << " cb";
      break;
    }
    default:
      break;
  }
  return out.str();
}

std::vector<std::string> tree(GaugeInstance& g) {
  std::vector<std::string> out;
  for (const ElementState& s : g.elements()) {
    std::string line(static_cast<std::size_t>(s.depth) * 2, ' ');
    line += element(s.record);
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> mouse(const gauge::MouseRect* list) {
  std::vector<std::string> out;
  int depth = 0;
  for (int i = 0; list && i < 256; ++i) {
    const gauge::MouseRect& r = list[i];
    if (r.type == gauge::kMouseEndParent) --depth;
    std::ostringstream line;
    line << std::string(static_cast<std::size_t>(depth > 0 ? depth : 0) * 2, ' ');
    switch (r.type) {
      case gauge::kMouseParent:
      case gauge::kMouseChild:
        line << (r.type == gauge::kMouseParent ? "parent " : "child ") << r.x << "," << r.y << ","
             << r.width << "," << r.height << " cursor " << r.cursor;
        if (r.type == gauge::kMouseChild || r.flags) line << " flags " << hex(r.flags);
        if (r.help_id) line << " help " << hex(r.help_id);
        if (r.event_id) line << " event " << hex(r.event_id);
        if (r.handler) line << " handler";
        if (r.type == gauge::kMouseParent) ++depth;
        break;
      case gauge::kMouseEndParent:
        line << "end parent";
        break;
      default:
        line << "end";
        break;
    }
    if (r.reserved) line << " reserved " << hex(r.reserved);
    if (r.type != gauge::kMouseParent && r.type != gauge::kMouseChild &&
        (r.x || r.y || r.width || r.height || r.cursor != -1 || r.help_id || r.flags ||
         r.event_id || r.handler))
      line << " (not blank)";
    out.push_back(line.str());
    if (r.type == gauge::kMouseEnd) break;
  }
  return out;
}

std::string element_states(GaugeInstance& g) {
  std::ostringstream out;
  for (std::size_t i = 0; i < g.elements().size(); ++i) {
    const ElementState& s = g.elements()[i];
    const auto kind = s.record->kind;
    out << g.name() << "[" << i << "] " << std::string(static_cast<std::size_t>(s.depth) * 2, ' ')
        << (kind < 7 ? kKinds[kind] : "?") << " " << s.record->resource_id;
    if (kind == gauge::kString) out << " text \"" << s.text << "\"";
    if (kind == gauge::kNeedle || kind == gauge::kIcon || kind == gauge::kSprite ||
        kind == gauge::kString)
      out << " value " << number(s.value);
    if (kind == gauge::kSlider || kind == gauge::kMovingImage || kind == gauge::kSprite)
      out << " x " << number(s.x) << " y " << number(s.y);
    out << "\n";
  }
  return out.str();
}

}  // namespace host::record_text
