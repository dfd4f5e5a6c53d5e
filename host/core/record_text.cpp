/*
 * Formats gauge records and element states as one-line texts. An element line takes its kind's
 * name and extra fields from the element-kind table, and falls back to the raw kind number when
 * the kind is unknown. The tree and state listings indent each element by its depth. The mouse
 * listing tracks parent groups itself to indent their children.
 */
#include "host/core/record_text.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "host/core/element_kinds.h"

namespace host::record_text {
namespace {

std::string failures(const gauge::FailureRecord* f) {
  std::ostringstream out;
  // A non-null list prints " fail" even when its first key is 0 and no records follow.
  if (f) out << " fail";
  // The list ends at a zero key, and at most 16 records are shown.
  for (int i = 0; f && f[i].key != 0 && i < 16; ++i) {
    out << (i ? "," : " ") << f[i].key << ":" << f[i].action;
    if (f[i].reserved) out << "(reserved " << f[i].reserved << ")";
  }
  return out.str();
}

}  // namespace

std::string hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%x", v);
  return buf;
}

std::string event_hex(std::uint32_t v) {
  char buf[16];
  // Uses uppercase digits, unlike hex, because event ids are written that way.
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
  std::ostringstream out;
  // An unknown kind prints as "kind" followed by its number, and gets no kind-specific fields.
  const ElementKindOps* kind = find_element_kind(e->kind);
  if (kind)
    out << kind->name;
  else
    out << "kind" << e->kind;
  out << " " << e->resource_id << " @" << e->position_x << "," << e->position_y;
  if (e->offset_x || e->offset_y) out << " pivot " << e->offset_x << "," << e->offset_y;
  out << " flags " << hex(e->image_flags) << failures(e->failures);
  // Fields the host owns or that no gauge sets: shown only when not blank.
  if (e->flags2) out << " flags2 " << hex(e->flags2);
  if (e->reserved) out << " reserved " << hex(e->reserved);
  if (kind) kind->describe(*e, out);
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
  // Reads at most 256 records and stops after the end record, which is itself printed.
  for (int i = 0; list && i < 256; ++i) {
    const gauge::MouseRect& r = list[i];
    // An end-parent record is outdented before printing, so it lines up with the parent line that
    // opened its group.
    if (r.type == gauge::kMouseEndParent) --depth;
    std::ostringstream line;
    // Depth is held at zero, so surplus end-parent records cannot produce a negative indent.
    line << std::string(static_cast<std::size_t>(depth > 0 ? depth : 0) * 2, ' ');
    switch (r.type) {
      case gauge::kMouseParent:
      case gauge::kMouseChild:
        line << (r.type == gauge::kMouseParent ? "parent " : "child ") << r.x << "," << r.y << ","
             << r.width << "," << r.height << " cursor " << r.cursor;
        // A child always shows its flags; a parent shows them only when they are set.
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
    // A record other than a parent or child is marked when any area field holds data. A blank
    // cursor is -1, not 0.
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
  // The index is the element's place in the gauge's element list, which is the same order that
  // tree uses.
  for (std::size_t i = 0; i < g.elements().size(); ++i) {
    const ElementState& s = g.elements()[i];
    const ElementKindOps* kind = find_element_kind(s.record->kind);
    out << g.name() << "[" << i << "] " << std::string(static_cast<std::size_t>(s.depth) * 2, ' ')
        << (kind ? kind->name : "?") << " " << s.record->resource_id;
    if (kind) kind->describe_state(s, out);
    out << "\n";
  }
  return out.str();
}

}  // namespace host::record_text
