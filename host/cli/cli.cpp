// The host bench command line (see host/cli.h).
#include "host/cli/cli.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "host/cli/command_help.h"
#include "host/cli/panel_cli.h"
#include "host/core/host.h"
#include "host/live/serve_command.h"
#include "host/panel/panel_check.h"
#include "host/panel/scenario.h"

namespace {

// Returns 2 for misuse, which sets it apart from the 1 returned for errors in run_cli.
int usage(std::ostream& err) {
  host::print_usage(err);
  return 2;
}

int count_mouse_areas(const gauge::MouseRect* list) {
  int n = 0;
  // Only child areas are counted. The cap of 1024 ends a list that has no end record, and a null
  // list counts 0.
  for (int i = 0; list && i < 1024 && list[i].type != gauge::kMouseEnd; ++i)
    if (list[i].type == gauge::kMouseChild) ++n;
  return n;
}

std::vector<std::string> modules_in(const std::string& dir) {
  // The name given for an empty base serves as the module file suffix.
  const std::string ext = host::module_file_name("");
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string file = entry.path().filename().string();
    // A file named only the suffix is skipped. With a ".so" suffix, "Radio.so" gives "Radio".
    if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
      names.push_back(file.substr(0, file.size() - ext.size()));
  }
  // The error is checked after the loop, so a missing folder throws instead of listing nothing.
  if (ec) throw host::HostError(dir + ": cannot read folder");
  std::sort(names.begin(), names.end());
  return names;
}

int list(host::Host& host, const std::vector<std::string>& args, std::ostream& out) {
  // Names given as arguments are loaded as they are; with none, every module in gauges_dir is
  // loaded.
  std::vector<std::string> names = args.empty() ? modules_in(host.gauges_dir) : args;
  if (names.empty()) throw host::HostError(host.gauges_dir + ": no modules found");
  for (const std::string& name : names) {
    host::LoadedModule& module = host.load_module(name);
    const auto gauges = module.gauges();
    out << module.name() << " (" << module.path() << "): " << gauges.size() << " gauges\n";
    int position = 1;
    for (const gauge::GaugeHeader* header : gauges) {
      // Each gauge is placed to count its elements and removed right after, so only one instance
      // exists at a time.
      host::GaugeInstance& g = host.place_gauge(module, header->name);
      char line[160];
      std::snprintf(line, sizeof line,
                    "  %2d  %-16s width %3u mm  elements %2zu  mouse areas %2d\n", position++,
                    header->name, header->default_width_mm, g.elements().size(),
                    count_mouse_areas(header->mouse_areas));
      out << line;
      host.remove_gauge(g);
    }
  }
  return 0;
}

int run(host::Host& host, const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  host::Scenario runner(host, out);
  if (args.empty()) return usage(err);
  int inline_line = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-e") {
      if (i + 1 >= args.size()) return usage(err);
      // Inline lines are numbered 1, 2 and so on in command-line order, under the source name
      // "-e".
      runner.run_line(args[++i], "-e", ++inline_line);
    } else if (args[i] == "-") {
      runner.run_stream(std::cin, "<stdin>");
    } else {
      runner.run_file(args[i]);
    }
  }
  runner.report();
  return 0;
}

}  // namespace

namespace host {

int run_cli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  if (argv.empty()) return usage(err);
  const std::string command = argv[0];
  if (asks_for_help(command) || command == "help") {
    print_help(out);
    return 0;
  }
  // A help flag anywhere after the command prints that command's help. If there is none for it,
  // the flag falls through to the command.
  for (std::size_t i = 1; i < argv.size(); ++i)
    if (asks_for_help(argv[i])) {
      if (print_command_help(command, out)) return 0;
      break;
    }
  std::vector<std::string> args;
  host::Host host;
  try {
    for (std::size_t i = 1; i < argv.size(); ++i) {
      const std::string& a = argv[i];
      // --gauges is taken wherever it appears; every other argument goes to the command.
      if (a == "--gauges") {
        if (i + 1 >= argv.size()) return usage(err);
        host.gauges_dir = argv[++i];
      } else {
        args.push_back(a);
      }
    }
    if (command == "list") return list(host, args, out);
    if (command == "run") return run(host, args, out, err);
    if (command == "render") return host::render_panel_command(host, args, out);
    if (command == "render-gauge") return host::render_gauge_command(host, args, out);
    if (command == "check") return host::check_panel_command(host, args, out);
    if (command == "serve") return live::serve_command(host, args, out, err);
    err << "panel_bench: unknown command '" << command << "'\n";
    return usage(err);
  } catch (const std::runtime_error& e) {  // HostError, and faults in bitmaps and fonts
    err << "panel_bench: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace host
