// behaviour_fingerprint: a hash of everything the bench shows a user, so
// that a change meant to keep behaviour can be checked to keep it.
//
//   behaviour_fingerprint SOURCE_DIR GAUGES_DIR
//
// Prints one line per scene: its name and a 64-bit hash of what it produced.
//  - renders through the command line (both panels, every window, every
//    flight state at every light, every failure key at several tick counts),
//    and the scenario output of clicks on a grid over every window;
//  - the live panel: a tab at every zoom, several hundred frames of the demo
//    flight, presses and holds on a grid over every shown window, presets,
//    flight controls, windows opened and closed; patches (binary) and texts
//    hashed apart.
// Run it before and after a change and compare the outputs line for line.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/serve_command.h"
#include "host/core/failures.h"
#include "host/panel/panel.h"
#include "host/panel/scenario.h"
#include "live/bench_messages.h"
#include "live/live_panel.h"

namespace fs = std::filesystem;

namespace {

struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void add(const std::string& s) {
    add(s.data(), s.size());
    add("\n", 1);
  }
};

std::string hex(std::uint64_t v) {
  char b[20];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
  return b;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string src, gauges;
fs::path scratch;

// One command line run; the hash of its output and of every file it wrote.
void cli(const std::string& name, std::vector<std::string> args, bool files = true) {
  fs::remove_all(scratch / "out");
  args.insert(args.begin() + 1, {"--gauges", gauges});
  if (files) args.insert(args.end(), {"--out", (scratch / "out").string()});
  std::ostringstream out, err;
  const int rc = cli::run_cli(args, out, err);
  Hash h;
  h.add(std::to_string(rc));
  h.add(out.str());
  h.add(err.str());
  if (files && fs::exists(scratch / "out")) {
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(scratch / "out")) paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
      h.add(p.filename().string());
      h.add(read_file(p));
    }
    std::cout << name << " files=" << paths.size() << " " << hex(h.h) << "\n";
  } else {
    std::cout << name << " " << hex(h.h) << "\n";
  }
  std::cout.flush();
}

void renders() {
  const std::vector<std::string> states = {"flight_state", "cold_and_dark", "night",
                                           "electrical_failure"};
  for (const char* panel : {"default", "no-tach"})
    for (const std::string& state : states)
      for (const char* light : {"day", "dusk", "night"})
        cli(std::string("render ") + panel + " " + state + " " + light,
            {"render", "--panel", panel, "--scenario", src + "/resources/panels/" + state + ".txt",
             "--light", light});
  for (std::size_t i = 0; i < host::kFailureNameCount; ++i)
    for (int ticks : {0, 5, 13}) {
      const fs::path s = scratch / "ticks.txt";
      std::ofstream(s) << "ticks " << ticks << "\n";
      cli(std::string("render fail ") + host::kFailureNames[i].name + " ticks " +
              std::to_string(ticks),
          {"render", "--scenario", src + "/resources/panels/flight_state.txt", "--scenario",
           s.string(), "--fail", host::kFailureNames[i].name});
    }
}

// Clicks on a grid over every window of the panel, printing what followed.
void click_grid() {
  host::Host host;
  host.gauges_dir = gauges;
  host::Panel panel(host, host::panel_config_named("default", gauges));
  const fs::path s = scratch / "grid.txt";
  {
    std::ofstream out(s);
    for (const host::WindowConfig& w : panel.config().windows) {
      out << "window " << w.ident << " shown\n";
      for (int y = 3; y < w.height; y += 23)
        for (int x = 5; x < w.width; x += 29)
          out << "click-window " << w.ident << " " << x << " " << y << "\n";
      out << "frame\nprint windows\nprint vars\n";
    }
    out << "print events\nprint calls\n";
  }
  cli("render click grid", {"render", "--scenario", src + "/resources/panels/flight_state.txt",
                            "--scenario", s.string()});
}

struct Live {
  host::Host host;
  std::unique_ptr<host::Panel> panel;
  std::unique_ptr<live::LivePanel> live;
  double now = 0;
  Live() {
    host.gauges_dir = gauges;
    panel = std::make_unique<host::Panel>(host, host::panel_config_named("default", gauges));
    std::ostream quiet(nullptr);
    host::Scenario(*panel, quiet).run_file(src + "/resources/panels/flight_state.txt");
    std::vector<live::Preset> presets;
    for (const auto& p : live::builtin_presets()) presets.push_back({p.name, p.scenario});
    live = std::make_unique<live::LivePanel>(*panel, std::move(presets));
  }
  Hash patches, texts;
  long frames = 0, patch_count = 0;
  void frame(double dt = 1.0 / 60) {
    now += dt;
    live->frame(now);
    ++frames;
    collect();
  }
  void collect() {
    for (const live::Outgoing& o : live->take_outgoing()) {
      Hash& h = o.binary ? patches : texts;
      h.add(std::to_string(o.tab));
      h.add(o.bytes());
      patch_count += o.binary;
      // Taken at once, as by a page that keeps up.
      if (o.binary)
        live->receive(o.tab, "took " + std::to_string(live::picture_serial(o.bytes())), now);
    }
  }
  void say(const std::string& name) {
    std::cout << name << " frames=" << frames << " patches=" << patch_count << " binary "
              << hex(patches.h) << " text " << hex(texts.h) << std::endl;
  }
};

void live_zooms() {
  Live l;
  for (int zoom = 50; zoom <= 200; zoom += 25) {
    const live::TabId tab = l.live->connect();
    l.live->receive(tab, "zoom " + std::to_string(zoom), l.now);
  }
  l.frame(0);
  l.frame();
  l.say("live zooms 50-200");
}

void live_demo() {
  Live l;
  const live::TabId a = l.live->connect();
  const live::TabId b = l.live->connect();
  l.live->receive(b, "zoom 200", l.now);
  l.frame(0);
  l.live->receive(a, "demo on", l.now);
  for (int i = 0; i < 600; ++i) {
    l.frame();
    if (i % 150 == 149) l.say("live demo flight to frame " + std::to_string(i + 1));
  }
  l.live->receive(a, "demo off", l.now);
  l.frame();
  l.say("live demo flight stopped");
}

void live_clicks() {
  Live l;
  const live::TabId a = l.live->connect();
  const live::TabId b = l.live->connect();
  l.live->receive(b, "zoom 150", l.now);
  l.frame(0);
  for (const host::WindowConfig& w : l.panel->config().windows) {
    l.live->receive(a, "open " + std::to_string(w.ident), l.now);
    l.frame();
    for (int y = 7; y < w.height; y += 31)
      for (int x = 9; x < w.width; x += 37) {
        const std::string at =
            std::to_string(w.ident) + " " + std::to_string(x) + " " + std::to_string(y);
        l.live->receive(a, "press " + at, l.now);
        l.frame();
        l.frame(0.5);  // held: repeats
        l.live->receive(a, "drag " + std::to_string(x + 5) + " " + std::to_string(y - 9), l.now);
        l.frame();
        l.live->receive(a, "release", l.now);
        l.frame();
      }
    l.say("live clicks window " + std::to_string(w.ident));
    l.live->receive(a, "close " + std::to_string(w.ident), l.now);
    l.frame();
  }
  l.say("live clicks done");
  for (const char* preset : {"night", "cold and dark", "cruise"}) {
    l.live->receive(a, std::string("preset ") + preset, l.now);
    l.frame();
    l.frame(1.0);
    l.say(std::string("live preset ") + preset);
  }
  for (const char* msg : {"set 74 1200", "set 76 30.1", "set 61 80", "set 84 270", "set 390 1800",
                          "set 10 1", "set 65 -500", "set 350 0.01", "zoom 125", "bad message",
                          "press 99999 1 1", "set 74 nan"}) {
    l.live->receive(a, msg, l.now);
    l.frame();
  }
  l.say("live controls and errors");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: behaviour_fingerprint SOURCE_DIR GAUGES_DIR\n";
    return 2;
  }
  src = argv[1];
  gauges = argv[2];
  // Relative to the build folder it runs in, so that the paths the renders
  // print are the same in every checkout.
  scratch = "fingerprint-scratch";
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  renders();
  click_grid();
  live_zooms();
  live_demo();
  live_clicks();
  fs::remove_all(scratch);
  return 0;
}
