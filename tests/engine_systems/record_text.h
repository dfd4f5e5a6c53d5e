// Gauge records as short lines of text, so that a test can set a gauge's
// element tree and mouse areas beside its table and compare them whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/bench.h"

namespace record_text {

// Formats the value as lowercase hex with a 0x prefix, so 255 reads "0x ff" without the blank,
// that is "0xff"; the largest value needs 10 characters plus the terminator, which fits the
// 16-byte buffer.
inline std::string hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%x", v);
  return buf;
}

// Prints up to ten significant digits and drops trailing zeros, so 0.5 gives "0.5" and 1e12 gives
// "1e+12", and two tables compare by value rather than by how the number was written.
inline std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// A null list gives an empty string, so an element without failure records adds nothing to its
// line; otherwise the result is " fail" and then key:action pairs, a blank before the first and
// commas between the rest, for example " fail 3:1,5:2".
inline std::string failures(const gauge::FailureRecord* f) {
  if (!f) return "";
  std::string out = " fail";
  // A record with key 0 ends the list, and no more than 16 pairs are written.
  for (int i = 0; f[i].key != 0 && i < 16; ++i)
    out += (i ? "," : " ") + std::to_string(f[i].key) + ":" + std::to_string(f[i].action);
  return out;
}

// A module variable is written only as its token number.
inline std::string var(const gauge::ModuleVar& v) { return std::to_string(v.token); }

// "<kind> <bitmap> @x,y [pivot x,y] flags 0x.. [fail k:a,..] <kind parameters>"
inline std::string element(const gauge::ElementHeader* e) {
  using namespace gauge;
  // Indexed directly by the element's kind value, so the order of these names must follow the kind
  // numbering.
  static const char* const kKinds[] = {"static", "needle", "string", "slider",
                                       "icon",   "moving", "sprite"};
  // A kind past the table is written as "kind" and its number, for example "kind9", so an
  // unexpected record still shows up in a comparison.
  std::string out = e->kind < 7 ? kKinds[e->kind] : "kind" + std::to_string(e->kind);
  out += " " + std::to_string(e->resource_id) + " @" + std::to_string(e->position_x) + "," +
         std::to_string(e->position_y);
  // The pivot is written only when it is not 0,0, so a line without "pivot" means both offsets are
  // zero.
  if (e->offset_x || e->offset_y)
    out += " pivot " + std::to_string(e->offset_x) + "," + std::to_string(e->offset_y);
  out += " flags " + hex(e->image_flags) + failures(e->failures);
  // Kinds with no case here, static and sprite among them, end their line after the flags and
  // failures.
  switch (e->kind) {
    case kNeedle: {
      // The cast needs the element's header to lie at the start of the kind's own record, so the
      // header pointer is also the element's address.
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      out += " var " + var(n->source) + " turn " + std::to_string(n->max_turn_deg) + " scale";
      // Each scale entry is written as x,y=value, so an entry at 10,20 with value 0.5 adds "
      // 10,20=0.5".
      for (std::uint32_t i = 0; i < n->table_entries; ++i)
        out += " " + std::to_string(n->table[i].x) + "," + std::to_string(n->table[i].y) + "=" +
               num(n->table[i].value);
      // Only whether a callback is set is written, never its address, so the line does not depend
      // on where the code was loaded.
      if (n->callback) out += " cb";
      break;
    }
    case kIcon: {
      auto* ic = reinterpret_cast<const IconElement*>(e);
      out += " var " + var(ic->source) + " frames " + std::to_string(ic->frame_count);
      // Switch mode 0 is left out, so only a nonzero mode shows on the line.
      if (ic->switch_mode) out += " mode " + std::to_string(ic->switch_mode);
      if (ic->callback) out += " cb";
      break;
    }
    case kMovingImage: {
      auto* m = reinterpret_cast<const MovingImageElement*>(e);
      // Each axis is written as its variable and its range, for example " x 5 0..100 y 6 -1..1".
      out += " x " + var(m->x_source) + " " + num(m->x_min) + ".." + num(m->x_max) + " y " +
             var(m->y_source) + " " + num(m->y_min) + ".." + num(m->y_max);
      if (m->x_callback) out += " xcb";
      if (m->y_callback) out += " ycb";
      break;
    }
    case kSlider: {
      auto* s = reinterpret_cast<const SliderElement*>(e);
      out += " x " + var(s->x_source) + "*" + num(s->x_scale) + " y " + var(s->y_source) + "*" +
             num(s->y_scale);
      // A single " cb" stands for either callback or both, so the line cannot tell which axis has
      // one.
      if (s->x_callback || s->y_callback) out += " cb";
      break;
    }
    case kString: {
      auto* s = reinterpret_cast<const StringElement*>(e);
      // All three source variables are always written, unused ones included, and the font face is
      // read up to its terminating zero.
      out += " vars " + var(s->source[0]) + "," + var(s->source[1]) + "," + var(s->source[2]) +
             " box " + std::to_string(s->box_width) + "x" + std::to_string(s->box_height) +
             " colours " + hex(s->text_color) + "," + hex(s->background_color) + "," +
             hex(s->highlight_color) + " font " + std::string(s->font_face) + " " +
             std::to_string(s->font_weight) + " charset " + std::to_string(s->charset) + " place " +
             std::to_string(s->placement) + " max " + std::to_string(s->max_chars);
      if (s->selections) out += " selections";
      if (s->callback) out += " cb";
      break;
    }
    default:
      break;
  }
  return out;
}

// The element tree in tree order, each line indented two blanks per level.
inline std::vector<std::string> tree(bench::GaugeInstance& g) {
  // Indentation is the state's depth times two blanks, and lines follow the order in which the
  // instance lists its elements.
  std::vector<std::string> out;
  for (const bench::ElementState& s : g.elements())
    out.push_back(std::string(static_cast<std::size_t>(s.depth) * 2, ' ') + element(s.record));
  return out;
}

// The mouse-area list, each record indented by the groups around it.
inline std::vector<std::string> mouse(const gauge::MouseRect* list) {
  std::vector<std::string> out;
  int depth = 0;
  // A null list gives an empty result, and at most 256 records are read, so a list without an end
  // record still stops.
  for (int i = 0; list && i < 256; ++i) {
    const gauge::MouseRect& r = list[i];
    // The depth drops before the line is indented, so an end-parent record lines up with the
    // parent it closes rather than with that parent's children.
    if (r.type == gauge::kMouseEndParent) --depth;
    // A negative depth from more end-parents than parents is shown as no indentation.
    std::string line(static_cast<std::size_t>(depth > 0 ? depth : 0) * 2, ' ');
    const std::string box = std::to_string(r.x) + "," + std::to_string(r.y) + "," +
                            std::to_string(r.width) + "," + std::to_string(r.height);
    switch (r.type) {
      case gauge::kMouseParent:
        line += "parent " + box + " cursor " + std::to_string(r.cursor);
        if (r.help_id) line += " help " + hex(r.help_id);
        // The depth rises only after the parent's own line is built, so the parent sits at the
        // outer level and its children two blanks further in.
        ++depth;
        break;
      case gauge::kMouseChild:
        line += "child " + box + " cursor " + std::to_string(r.cursor) + " flags " + hex(r.flags);
        if (r.help_id) line += " help " + hex(r.help_id);
        if (r.event_id) line += " event " + hex(r.event_id);
        if (r.handler) line += " handler";
        break;
      case gauge::kMouseEndParent:
        line += "end parent";
        break;
      // Any type other than the three named ones, the end record included, is written as "end".
      default:
        line += "end";
        break;
    }
    // Records that are not areas are expected to be blank: zero box, cursor -1, and no help,
    // flags, event or handler; any other field marks the line " (not blank)".
    if (r.type != gauge::kMouseParent && r.type != gauge::kMouseChild &&
        (r.x || r.y || r.width || r.height || r.cursor != -1 || r.help_id || r.flags ||
         r.event_id || r.handler))
      line += " (not blank)";
    out.push_back(line);
    // The end record's own line is kept before the loop stops.
    if (r.type == gauge::kMouseEnd) break;
  }
  return out;
}

}  // namespace record_text
