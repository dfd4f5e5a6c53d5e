// The host bench command line (see cli/cli.h).
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "boards/actions.h"
#include "boards/board_map.h"
#include "boards/monitor.h"
#include "cli/panel_cli.h"
#include "cli/serve_command.h"
#include "host/core/host.h"
#include "host/panel/panel_check.h"
#include "host/panel/scenario.h"

namespace {

// Counts the child mouse areas in a list ended by kMouseEnd, reading at most 1024 entries; a null
// list counts 0.
int count_mouse_areas(const gauge::MouseRect* list) {
  int n = 0;
  for (int i = 0; list && i < 1024 && list[i].type != gauge::kMouseEnd; ++i)
    if (list[i].type == gauge::kMouseChild) ++n;
  return n;
}

std::vector<std::string> modules_in(const std::string& dir) {
  // The file name for an empty module name serves as the suffix that files are matched on. A file
  // that is only that suffix is skipped, because its module name would be empty.
  const std::string ext = host::module_file_name("");
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code overload ends the loop instead of throwing on a missing or unreadable folder,
  // and the check below turns that into a HostError.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string file = entry.path().filename().string();
    if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
      names.push_back(file.substr(0, file.size() - ext.size()));
  }
  if (ec) throw host::HostError(dir + ": cannot read folder");
  // Sorted, so the listing does not depend on the directory's order.
  std::sort(names.begin(), names.end());
  return names;
}

int list(host::Host& host, const std::vector<std::string>& args, std::ostream& out) {
  // With no names given, every module in the gauges folder is listed; a folder without modules is
  // an error.
  std::vector<std::string> names = args.empty() ? modules_in(host.gauges_dir) : args;
  if (names.empty()) throw host::HostError(host.gauges_dir + ": no modules found");
  for (const std::string& name : names) {
    host::LoadedModule& module = host.load_module(name);
    const auto gauges = module.gauges();
    out << module.name() << " (" << module.path() << "): " << gauges.size() << " gauges\n";
    int position = 1;
    for (const gauge::GaugeHeader* header : gauges) {
      // Each gauge is placed only to read its element count, and removed before the next one is
      // placed.
      host::GaugeInstance& g = host.place_gauge(module, header->name);
      // snprintf cuts a row longer than 159 characters instead of writing past line.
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

// Scenario files, standard input ("-") and -e lines, in the order given.
struct RunInput {
  // True for an -e line, whose text is the line itself.
  bool is_line = false;
  std::string text;  // the line, or the file ("-": standard input)
};

int run(host::Host& host, const std::vector<RunInput>& inputs, std::ostream& out) {
  host::Scenario runner(host, out);
  // -e lines are numbered from 1 across the whole run, apart from file lines, and run_line gets
  // "-e" with that number.
  int inline_line = 0;
  for (const RunInput& in : inputs) {
    if (in.is_line)
      runner.run_line(in.text, "-e", ++inline_line);
    else if (in.text == "-")
      runner.run_stream(std::cin, "<stdin>");
    else
      runner.run_file(in.text);
  }
  // Called once after every input, so its report covers them all together.
  runner.report();
  return 0;
}

}  // namespace

namespace cli {

int run_cli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "The host bench: loads gauge modules, runs and draws their gauges, checks panel\n"
      "configurations and serves the live panel.",
      "panel_bench"};
  // Exactly one subcommand must be given; none or two is a parse error.
  app.require_subcommand(1);
  // An option given twice takes its last value, as a shell alias's defaults
  // are overridden by what follows them.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.footer("panel_bench COMMAND --help lists a command's options.");

  host::Host host;
  // Each subcommand gets its own --gauges option, and all of them write the same host.gauges_dir.
  auto gauges_option = [&](CLI::App* command) {
    command
        ->add_option("--gauges", host.gauges_dir,
                     "the modules' folder (default: $PANEL_GAUGES_DIR, else ./gauges)")
        ->type_name("DIR");
  };

  // Filled by list's positional names; left empty, list takes every module in the folder.
  std::vector<std::string> modules;
  CLI::App* list = app.add_subcommand("list",
                                      "Loads each module and lists its gauges: name, "
                                      "default width, elements and mouse areas.");
  gauges_option(list);
  list->add_option("MODULE", modules, "a module's name (default: every module in the folder)");

  std::vector<std::string> run_lines, run_files;
  CLI::App* run_command = app.add_subcommand(
      "run",
      "Runs scenario files, standard input (-) and -e lines in the order given, then "
      "prints the events sent and the windows shown.");
  gauges_option(run_command);
  // allow_extra_args(false) makes each -e take exactly one argument, so the words after it stay
  // scenario files.
  const CLI::Option* line_option = run_command->add_option("-e", run_lines, "a scenario line")
                                       ->type_name("LINE")
                                       ->allow_extra_args(false);
  const CLI::Option* file_option =
      run_command->add_option("SCENARIO", run_files, "a scenario file, or - for standard input");

  // render and render-gauge fill one RenderOptions, but only the parsed subcommand's options are
  // set. --out writes out_dir for render and main_png for render-gauge.
  RenderOptions render_options;
  auto scene_options = [&](CLI::App* command) {
    command->add_option("--scenario", render_options.scenarios, "a scenario file, run first")
        ->type_name("FILE")
        ->allow_extra_args(false);
    command->add_option("--set", render_options.sets, "a variable's value, after the scenarios")
        ->type_name("TOKEN=VALUE")
        ->allow_extra_args(false);
    command->add_option("--selection", render_options.selections, "the simulator's selection")
        ->type_name("ID")
        ->allow_extra_args(false);
    command->add_option("--light", render_options.light, "the light outside")
        ->type_name("day|dusk|night");
    command->add_option("--fail", render_options.failures, "a failure key made active")
        ->type_name("KEY|NAME")
        ->allow_extra_args(false);
  };
  CLI::App* render = app.add_subcommand(
      "render",
      "Places every gauge of a panel, runs the scenarios, sets the values, runs one "
      "frame and draws the main window and/or every window to PNG files.");
  gauges_option(render);
  render->add_option("--panel", render_options.panel, "default, no-tach or a panel.cfg")
      ->type_name("NAME|FILE");
  render->add_option("--out", render_options.out_dir, "every window, a PNG file each")
      ->type_name("DIR");
  render->add_option("--main", render_options.main_png, "the main window")->type_name("PNG");
  scene_options(render);
  CLI::App* render_gauge = app.add_subcommand(
      "render-gauge", "The same for one gauge, at its own size or the size given.");
  gauges_option(render_gauge);
  render_gauge->add_option("GAUGE", render_options.gauge, "the gauge")->type_name("MODULE!GAUGE");
  render_gauge->add_option("--out", render_options.main_png, "the picture")->type_name("PNG");
  // CLI::Range refuses a size outside 1..8192 while parsing, so it ends as a ParseError with exit
  // code 2.
  render_gauge->add_option("--width", render_options.width_px, "the width, 1 to 8192")
      ->type_name("PX")
      ->check(CLI::Range(1, 8192));
  render_gauge->add_option("--height", render_options.height_px, "the height, 1 to 8192")
      ->type_name("PX")
      ->check(CLI::Range(1, 8192));
  scene_options(render_gauge);

  std::vector<std::string> panels;
  CLI::App* check = app.add_subcommand(
      "check",
      "Loads panel configurations and the modules they name and reports what each gets "
      "wrong; exit code 1 when it finds a problem.");
  gauges_option(check);
  // required(): check without a PANEL is a parse error.
  check->add_option("PANEL", panels, "default, no-tach or a panel.cfg")->required();

  ServeArguments serve_arguments;
  CLI::App* serve = app.add_subcommand(
      "serve", "Serves the panel live to browsers: http://127.0.0.1:8080/ unless told otherwise.");
  gauges_option(serve);
  serve->add_option("--panel", serve_arguments.panel, "default, no-tach or a panel.cfg")
      ->type_name("NAME|FILE");
  serve->add_option("--scenario", serve_arguments.scenarios, "a scenario file, run before serving")
      ->type_name("FILE")
      ->allow_extra_args(false);
  // The range covers every TCP port number; 0 is passed on to mean any free port.
  serve->add_option("--port", serve_arguments.port, "the port (0: any free one; default 8080)")
      ->type_name("N")
      ->check(CLI::Range(0, 65535));
  serve
      ->add_option("--listen", serve_arguments.listen,
                   "serve on this address of the network, with keys")
      ->type_name("ADDR");
  serve->add_flag("--lan", serve_arguments.lan,
                  "serve on every address of this machine, with keys");
  serve
      ->add_option("--key-file", serve_arguments.key_file,
                   "the owner's key on the first line, the viewer's on the second")
      ->type_name("FILE");
  serve->add_option("--edit", serve_arguments.edit, "arrange this panel.cfg and save it")
      ->type_name("PANEL.cfg");
  serve
      ->add_option("--flightgear", serve_arguments.flightgear,
                   "follow FlightGear's output on PORT and send the panel's inputs to PORT_BACK")
      ->type_name("[HOST:]PORT[,PORT_BACK]");
  serve->add_flag("--open", serve_arguments.open, "open the page in the default browser");
  serve->add_flag("--stop-time", serve_arguments.stop_time,
                  "hold the panel's time: no ticks, the clock standing");
  // --board may be given several times, and allow_extra_args(false) keeps each occurrence to one
  // PORT[=MAPFILE] value.
  serve
      ->add_option("--board", serve_arguments.boards,
                   "a panel board on a serial port, with its map file (default: the shipped "
                   "one); give it once a board")
      ->type_name("PORT[=MAPFILE]")
      ->allow_extra_args(false);

  bool board_actions = false;
  std::vector<std::string> board_maps;
  CLI::App* board = app.add_subcommand(
      "board", "The panel board's side: the actions a map file may name, and map files checked.");
  board->add_flag("--actions", board_actions,
                  "list every action, lamp and shown value a map file may name");
  gauges_option(board);
  std::string monitor_port;
  // 0 means no limit: the monitor runs until the process is stopped.
  std::uint64_t monitor_lines = 0;
  board
      ->add_option("--monitor", monitor_port,
                   "print every line the board on this serial port sends, and what the bench "
                   "makes of it")
      ->type_name("PORT");
  board->add_option("--lines", monitor_lines, "with --monitor: stop after this many lines")
      ->type_name("N");
  board->add_option("--check", board_maps, "a map file to read and check, or default")
      ->type_name("MAPFILE|default")
      ->allow_extra_args(false);

  // `panel_bench help` as `panel_bench --help`.
  if (!argv.empty() && argv[0] == "help") {
    out << app.help();
    return 0;
  }
  const auto is_command = [&](CLI::App* command) { return command->get_name() == argv[0]; };
  // argv.empty() is tested first because is_command reads argv[0]. A first word that is not an
  // option and names no subcommand is reported here, with exit code 2, before CLI11 parses.
  if (!argv.empty() && argv[0].rfind('-', 0) != 0 && app.get_subcommands(is_command).empty()) {
    err << "panel_bench: unknown command '" << argv[0] << "' (panel_bench --help lists them)\n";
    return 2;
  }
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(argv.rbegin(), argv.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    // The message names the subcommand chosen so far, if any, to point at that subcommand's
    // --help.
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const std::string command = chosen.empty() ? "" : chosen.front()->get_name() + " ";
    err << "panel_bench: " << e.what() << " (panel_bench " << command
        << "--help lists the options)\n";
    // Parse errors exit 2; failures while running a command exit 1 through the catch at the end.
    return 2;
  }

  try {
    if (list->parsed()) return ::list(host, modules, out);
    if (run_command->parsed()) {
      std::vector<RunInput> inputs;
      std::size_t next_line = 0, next_file = 0;
      // parse_order gives options in command-line order, so files and -e lines interleave as
      // typed, each counter indexing its own option's vector. For `run a.txt -e x b.txt` the
      // inputs are a.txt, x, b.txt.
      for (const CLI::Option* option : run_command->parse_order()) {
        if (option == line_option) inputs.push_back({true, run_lines.at(next_line++)});
        if (option == file_option) inputs.push_back({false, run_files.at(next_file++)});
      }
      // CLI11 accepts run with neither a SCENARIO nor -e, so this check gives the usage error.
      if (inputs.empty()) {
        err << "panel_bench: run needs a SCENARIO, - or -e LINE (panel_bench run --help)\n";
        return 2;
      }
      return ::run(host, inputs, out);
    }
    if (render->parsed()) return render_panel_command(host, render_options, out);
    if (render_gauge->parsed()) return render_gauge_command(host, render_options, out);
    if (check->parsed()) return host::check_panel_command(host, panels, out);
    if (board->parsed()) {
      // board with none of its options is a usage error. With several, all of them run in turn:
      // the actions, then each map, then the monitor, which blocks until its line count is reached
      // or the process is stopped.
      if (!board_actions && board_maps.empty() && monitor_port.empty()) {
        err << "panel_bench: board needs --actions, --check MAPFILE or --monitor PORT (panel_bench "
               "board --help)\n";
        return 2;
      }
      if (board_actions) boards::list_actions(out);
      for (const std::string& path : board_maps) {
        const boards::BoardMap map = boards::board_map_named(path, host.gauges_dir);
        // Prints each map's input and lamp counts, and the display's name only when the map has a
        // display.
        out << path << ": " << map.inputs.size() << " inputs, " << map.lamps.size() << " lamps"
            << (map.display ? std::string(", display: ") + map.display->name : std::string())
            << "\n";
      }
      if (!monitor_port.empty()) return boards::monitor(monitor_port, monitor_lines, out);
      return 0;
    }
    // Any other parsed subcommand is serve, since require_subcommand(1) leaves only that one
    // unmatched.
    return cli::serve_command(host, serve_arguments, out, err);
  } catch (const std::runtime_error& e) {  // HostError, and faults in bitmaps and fonts
    err << "panel_bench: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace cli
