// record_dump: every record of the given modules as text, and what their
// callbacks and handlers do, so that two builds of the same modules can be
// compared line for line.
//
//   record_dump GAUGES_DIR MODULE...
//
// Each record is printed as its bytes with every pointer field cleared, then
// the records it points to (element children, failure lists, needle tables,
// selections, mouse areas) in the same way; function pointers print as
// present or absent. Then each gauge is placed in a fresh host and driven:
// element updates over a set of variable values, and a click at the centre of
// every mouse area, with the events and window calls that follow.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/core/host.h"
#include "host/core/host_log.h"

namespace {

using namespace gauge;

// Gives the record's bytes as lowercase hex, two digits per byte. Each listed pointer field is
// zeroed in a copy so that addresses, which differ between runs and builds, do not show. Padding
// bytes are printed as they are.
template <typename T>
std::string bytes(const T& record, std::initializer_list<std::size_t> pointer_offsets) {
  unsigned char copy[sizeof(T)];
  std::memcpy(copy, &record, sizeof(T));
  // Each offset clears sizeof(void*) bytes, so it must be the offset of a pointer field.
  for (std::size_t off : pointer_offsets) std::memset(copy + off, 0, sizeof(void*));
  std::string out;
  // Holds two hex digits and the terminating null.
  char buf[4];
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    std::snprintf(buf, sizeof buf, "%02x", copy[i]);
    out += buf;
  }
  return out;
}

// Only whether a pointer is set can be compared between builds, never its value.
const char* has(const void* p) { return p ? "+" : "-"; }

void dump_failures(std::ostream& out, const FailureRecord* f, const std::string& indent) {
  if (!f) return;
  // A failure list ends with an entry whose key is 0. That entry is printed too, and at most 64
  // entries are read.
  for (int i = 0; i < 64; ++i) {
    out << indent << "  failure " << bytes(f[i], {}) << "\n";
    if (f[i].key == 0) break;
  }
}

void dump_element(std::ostream& out, const ElementHeader* e, int depth, std::set<const void*>& seen) {
  std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  // Holds the elements already printed. A record reached again, whether shared by two parents or
  // through a cycle, is named but not expanded, which also ends the recursion.
  if (!seen.insert(e).second) {
    out << indent << "element (seen again)\n";
    return;
  }
  // These are the pointer fields of the shared header; every kind's dump below clears them as
  // well.
  const std::initializer_list<std::size_t> common = {
      offsetof(ElementHeader, gauge), offsetof(ElementHeader, children),
      offsetof(ElementHeader, failures)};
  out << indent << "element kind " << e->kind << " header " << bytes(*e, common)
      << " gauge " << has(e->gauge) << " children " << has(e->children) << " failures "
      << has(e->failures) << "\n";
  dump_failures(out, e->failures, indent);
  // The kind decides which larger record the header begins. Each case clears that record's own
  // pointer fields along with the common ones.
  switch (e->kind) {
    case kStaticImage:
      out << indent << "  static " << bytes(*reinterpret_cast<const StaticImageElement*>(e), common)
          << "\n";
      break;
    case kNeedle: {
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      out << indent << "  needle "
          << bytes(*n, {offsetof(ElementHeader, gauge), offsetof(ElementHeader, children),
                        offsetof(ElementHeader, failures), offsetof(NeedleElement, table),
                        offsetof(NeedleElement, callback)})
          << " table " << has(n->table) << " cb " << has(reinterpret_cast<const void*>(n->callback))
          << "\n";
      // Reads at most table_entries entries, and never more than 256.
      for (std::uint32_t i = 0; n->table && i < n->table_entries && i < 256; ++i)
        out << indent << "    entry " << bytes(n->table[i], {}) << "\n";
      break;
    }
    case kString: {
      auto* s = reinterpret_cast<const StringElement*>(e);
      out << indent << "  string "
          << bytes(*s, {offsetof(ElementHeader, gauge), offsetof(ElementHeader, children),
                        offsetof(ElementHeader, failures), offsetof(StringElement, text),
                        offsetof(StringElement, selections), offsetof(StringElement, callback)})
          << " text " << has(s->text) << " selections " << has(s->selections) << " cb "
          << has(reinterpret_cast<const void*>(s->callback)) << "\n";
      // Selections end with an entry whose selection_id is 0. That entry is printed too, and at
      // most 64 are read.
      for (int i = 0; s->selections && i < 64; ++i) {
        out << indent << "    selection " << bytes(s->selections[i], {}) << "\n";
        if (s->selections[i].selection_id == 0) break;
      }
      break;
    }
    case kSlider: {
      auto* s = reinterpret_cast<const SliderElement*>(e);
      out << indent << "  slider "
          << bytes(*s, {offsetof(ElementHeader, gauge), offsetof(ElementHeader, children),
                        offsetof(ElementHeader, failures), offsetof(SliderElement, x_callback),
                        offsetof(SliderElement, y_callback)})
          << " xcb " << has(reinterpret_cast<const void*>(s->x_callback)) << " ycb "
          << has(reinterpret_cast<const void*>(s->y_callback)) << "\n";
      break;
    }
    case kIcon: {
      auto* s = reinterpret_cast<const IconElement*>(e);
      out << indent << "  icon "
          << bytes(*s, {offsetof(ElementHeader, gauge), offsetof(ElementHeader, children),
                        offsetof(ElementHeader, failures), offsetof(IconElement, callback)})
          << " cb " << has(reinterpret_cast<const void*>(s->callback)) << "\n";
      break;
    }
    case kMovingImage: {
      auto* s = reinterpret_cast<const MovingImageElement*>(e);
      out << indent << "  moving "
          << bytes(*s, {offsetof(ElementHeader, gauge), offsetof(ElementHeader, children),
                        offsetof(ElementHeader, failures), offsetof(MovingImageElement, x_callback),
                        offsetof(MovingImageElement, y_callback)})
          << " xcb " << has(reinterpret_cast<const void*>(s->x_callback)) << " ycb "
          << has(reinterpret_cast<const void*>(s->y_callback)) << "\n";
      break;
    }
    case kSprite: {
      auto* s = reinterpret_cast<const SpriteElement*>(e);
      out << indent << "  sprite "
          << bytes(*s, {offsetof(ElementHeader, gauge), offsetof(ElementHeader, children),
                        offsetof(ElementHeader, failures), offsetof(SpriteElement, x_callback),
                        offsetof(SpriteElement, y_callback),
                        offsetof(SpriteElement, rotation_callback)})
          << " xcb " << has(reinterpret_cast<const void*>(s->x_callback)) << " ycb "
          << has(reinterpret_cast<const void*>(s->y_callback)) << " rcb "
          << has(reinterpret_cast<const void*>(s->rotation_callback)) << "\n";
      break;
    }
    default:
      out << indent << "  unknown kind\n";
  }
  // Children form a null-terminated array and are dumped one level deeper, in order.
  for (int i = 0; e->children && e->children[i] && i < 256; ++i)
    dump_element(out, e->children[i], depth + 1, seen);
}

void dump_header(std::ostream& out, const GaugeHeader* h) {
  out << "gauge " << h->name << "\n";
  out << "  header "
      << bytes(*h, {offsetof(GaugeHeader, name), offsetof(GaugeHeader, elements),
                    offsetof(GaugeHeader, query), offsetof(GaugeHeader, install),
                    offsetof(GaugeHeader, initialize), offsetof(GaugeHeader, update),
                    offsetof(GaugeHeader, generate), offsetof(GaugeHeader, draw),
                    offsetof(GaugeHeader, kill), offsetof(GaugeHeader, mouse_areas),
                    offsetof(GaugeHeader, callback)})
      << " routines " << has(reinterpret_cast<const void*>(h->query))
      << has(reinterpret_cast<const void*>(h->install))
      << has(reinterpret_cast<const void*>(h->initialize))
      << has(reinterpret_cast<const void*>(h->update))
      << has(reinterpret_cast<const void*>(h->generate))
      << has(reinterpret_cast<const void*>(h->draw)) << has(reinterpret_cast<const void*>(h->kill))
      << " callback " << has(reinterpret_cast<const void*>(h->callback)) << "\n";
  // One set serves all top-level elements of this gauge, so an element reachable from two of them
  // prints in full only the first time.
  std::set<const void*> seen;
  // Top-level elements form a null-terminated array; at most 16 are read.
  for (int i = 0; h->elements && h->elements[i] && i < 16; ++i) dump_element(out, h->elements[i], 1, seen);
  // The mouse list ends with a kMouseEnd entry, which is printed; at most 512 entries are read.
  for (int i = 0; h->mouse_areas && i < 512; ++i) {
    const MouseRect& r = h->mouse_areas[i];
    out << "  mouse " << bytes(r, {offsetof(MouseRect, handler)}) << " handler "
        << has(reinterpret_cast<const void*>(r.handler)) << "\n";
    if (r.type == kMouseEnd) break;
  }
}

// %.17g prints enough digits to tell any two distinct doubles apart, so a difference in the last
// bit still shows.
std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The tokens the gauge's elements name, from the host's element states.
std::set<std::uint32_t> tokens_of(host::GaugeInstance& g) {
  std::set<std::uint32_t> tokens;
  for (host::ElementState& s : g.elements()) {
    const ElementHeader* e = s.record;
    // Token 0 is skipped. The set keeps each token once, however many elements read it.
    auto add = [&](const ModuleVar& v) {
      if (v.token) tokens.insert(v.token);
    };
    switch (e->kind) {
      case kNeedle: add(reinterpret_cast<const NeedleElement*>(e)->source); break;
      case kIcon: add(reinterpret_cast<const IconElement*>(e)->source); break;
      case kString:
        for (const ModuleVar& v : reinterpret_cast<const StringElement*>(e)->source) add(v);
        break;
      case kSlider:
        add(reinterpret_cast<const SliderElement*>(e)->x_source);
        add(reinterpret_cast<const SliderElement*>(e)->y_source);
        break;
      case kMovingImage:
        add(reinterpret_cast<const MovingImageElement*>(e)->x_source);
        add(reinterpret_cast<const MovingImageElement*>(e)->y_source);
        break;
      case kSprite:
        add(reinterpret_cast<const SpriteElement*>(e)->x_source);
        add(reinterpret_cast<const SpriteElement*>(e)->y_source);
        add(reinterpret_cast<const SpriteElement*>(e)->rotation_source);
        break;
      default: break;
    }
  }
  return tokens;
}

// Values go through num so that states compare exactly between builds.
void dump_states(std::ostream& out, host::GaugeInstance& g) {
  for (host::ElementState& s : g.elements())
    out << "    " << num(s.value) << " " << num(s.x) << " " << num(s.y) << " '" << s.text << "'\n";
}

// lookup_var calls are left out. Clearing afterwards makes each dump show only what happened since
// the previous one.
void dump_log(std::ostream& out, host::HostLog& log) {
  for (const host::ServiceCall& c : log.calls())
    if (c.service != "lookup_var")
      out << "    call " << c.service << " " << c.arg0 << " " << c.arg1 << " -> " << c.result << "\n";
  for (const host::SentEvent& e : log.events())
    out << "    event 0x" << std::hex << e.id << std::dec << " " << e.value
        << (e.from_module ? " module" : " area") << "\n";
  log.clear();
}

void drive(std::ostream& out, const std::string& gauges_dir, const std::string& module,
           const std::string& gauge_name) {
  // Each gauge gets a fresh host, so nothing set while driving one gauge carries over to the next.
  host::Host host;
  host::HostLog log(host);
  host.gauges_dir = gauges_dir;
  host::GaugeInstance& g = host.place_gauge(module, gauge_name);
  out << "drive " << gauge_name << "\n";
  // Prints whatever placing the gauge did.
  dump_log(out, log);
  // Ordinary, negative, fractional and large values, then NaN and both infinities; each is written
  // to every token before the next one.
  const double values[] = {0.0, 1.0, -1.0, 0.5, 2.0, 3.0, 7.0, 24.0, 100.0, 360.0, 1234.5,
                           -4567.0, 1e6, 4660.0, 0x1234, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  std::set<std::uint32_t> tokens = tokens_of(g);
  for (double v : values) {
    // Every token gets the same value, so an element that reads several tokens sees them all at v.
    for (std::uint32_t t : tokens) host.sim().set(t, v);
    host.sim().advance_ticks(7);
    host.update(g);
    host.draw_step(g);
    out << "  values " << num(v) << "\n";
    dump_states(out, g);
    dump_log(out, log);
  }
  // Then integer codes are set through set_code instead of values, with 30 ticks passing before
  // each update.
  for (std::uint32_t code : {0x1234u, 0x3350u, 0x7777u, 0xffffu, 0x10001u, 3u}) {
    for (std::uint32_t t : tokens) host.sim().set_code(t, code);
    host.sim().advance_ticks(30);
    host.update(g);
    host.draw_step(g);
    out << "  codes " << code << "\n";
    dump_states(out, g);
    dump_log(out, log);
  }
  const MouseRect* areas = g.header()->mouse_areas;
  int px = 0, py = 0;
  // Walks until kMouseEnd, reading at most 512 entries. A parent's x and y add to an offset that
  // is never reset, so a child is placed relative to the sum of all parents before it. After a
  // parent at 10,20, a child at 4,6 of size 10 by 8 is pressed at 19,30.
  for (int i = 0; areas && i < 512 && areas[i].type != kMouseEnd; ++i) {
    const MouseRect& r = areas[i];
    if (r.type == kMouseParent) {
      px += r.x;
      py += r.y;
    } else if (r.type == kMouseChild) {
      // Presses the centre of each child; integer halves round down, so a 9-wide area is pressed 4
      // pixels in.
      int x = px + r.x + r.width / 2, y = py + r.y + r.height / 2;
      host::MouseResult m = host.press(g, x, y);
      // Repeat and a drag of 3,5 happen only after a hit; release and update follow every press.
      if (m.hit) {
        host.repeat();
        host.drag_to(x + 3, y + 5);
      }
      host.release();
      host.update(g);
      out << "  click " << x << "," << y << " hit " << m.hit << " result " << m.handler_result << "\n";
      dump_states(out, g);
      dump_log(out, log);
    }
  }
  // The removal is logged too, with whatever calls the gauge's teardown makes.
  host.remove_gauge(g);
  dump_log(out, log);
}

}  // namespace

int main(int argc, char** argv) {
  // Usage errors exit with 2. Any exception while loading or driving ends the run with 1, and what
  // was already printed stays.
  if (argc < 3) {
    std::cerr << "usage: record_dump GAUGES_DIR MODULE...\n";
    return 2;
  }
  try {
    for (int a = 2; a < argc; ++a) {
      std::string gauges_dir = argv[1], module = argv[a];
      std::vector<std::string> names;
      {
        // The module is loaded in its own host, which this block ends before any gauge is driven.
        // Gauge names are copied as strings so that nothing of that host is used afterwards.
        host::Host host;
        host.gauges_dir = gauges_dir;
        host::LoadedModule& m = host.load_module(module);
        const LinkageTable& l = *m.linkage();
        // Prints the linkage fields and whether each hook is present, then the module's gauge
        // count.
        std::cout << "module " << module << " linkage " << l.id << " " << l.version << " "
                  << l.reserved0 << " " << l.reserved1 << " hooks " << has(reinterpret_cast<const void*>(l.init))
                  << has(reinterpret_cast<const void*>(l.deinit)) << " gauges " << m.gauges().size() << "\n";
        for (const GaugeHeader* h : m.gauges()) {
          dump_header(std::cout, h);
          names.push_back(h->name);
        }
      }
      // Each gauge is then driven in a fresh host of its own.
      for (const std::string& n : names) drive(std::cout, gauges_dir, module, n);
    }
  } catch (const std::exception& e) {
    std::cerr << "record_dump: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
