/*
 * Keeps one table of every command's name, usage form and option text, and prints three things
 * from it: the short usage, the whole help and one command's help. print_form turns a form's
 * newline-separated lines into output lines. The first line gets a prefix and the program name,
 * and the rest are indented under it. print_usage and print_command_help both go through
 * print_form, so a change to a form shows in both. The options of serve are its own module's text,
 * placed in the same table.
 */
#include "host/cli/command_help.h"

#include <ostream>
#include <string>

#include "host/live/serve_command.h"

namespace host {
namespace {

// One row of kCommands. The name is compared exactly with the command word, each line of the form
// ends in a newline, and the options text is printed unchanged after a blank line.
struct CommandHelp {
  std::string_view name;
  std::string_view form;  // the usage's lines, "panel_bench " left out
  std::string_view options;
};

constexpr std::string_view kListOptions =
    "Loads each module (default: every module in DIR) and prints its gauges: name,\n"
    "default width, number of elements and of clickable mouse areas.\n"
    "\n"
    "  --gauges DIR     the folder of the gauge modules\n";
constexpr std::string_view kRunOptions =
    "Runs scenario files, standard input (-) and -e lines in order, then prints the\n"
    "events sent and the windows shown.\n"
    "\n"
    "  --gauges DIR     the folder of the gauge modules\n"
    "  -e LINE          one scenario line\n";
constexpr std::string_view kRenderOptions =
    "Places every gauge of a panel, runs one frame and draws the main window to a\n"
    "PNG and/or every window to a folder.\n"
    "\n"
    "  --gauges DIR           the folder of the gauge modules\n"
    "  --panel NAME|FILE      default, no-tach or a panel.cfg (default: default)\n"
    "  --out DIR              every window, one PNG each\n"
    "  --main PNG             the main window\n"
    "  --scenario FILE        a scenario run before the frame (repeatable)\n"
    "  --set TOKEN=VALUE      a simulator variable (repeatable)\n"
    "  --selection ID         a gauge's selection (repeatable)\n"
    "  --light day|dusk|night the light outside\n"
    "  --fail KEY|NAME        a failure (repeatable)\n";
constexpr std::string_view kRenderGaugeOptions =
    "Draws one gauge, at its own size or the size given, to a PNG.\n"
    "\n"
    "  --gauges DIR           the folder of the gauge modules\n"
    "  --out PNG              the picture\n"
    "  --width PX, --height PX  its size, 1 to 8192\n"
    "  --scenario FILE        a scenario run before the frame (repeatable)\n"
    "  --set TOKEN=VALUE      a simulator variable (repeatable)\n"
    "  --light day|dusk|night the light outside\n"
    "  --fail KEY|NAME        a failure (repeatable)\n";
constexpr std::string_view kCheckOptions =
    "Loads panel configurations and the modules they name and reports what they get\n"
    "wrong; exit code 1 when it finds a problem.\n"
    "\n"
    "  --gauges DIR     the folder of the gauge modules\n";

// The options of serve are told beside its parser.
const CommandHelp kCommands[] = {
    {"list", "list [--gauges DIR] [MODULE...]\n", kListOptions},
    {"run", "run [--gauges DIR] (SCENARIO | - | -e LINE)...\n", kRunOptions},
    {"render",
     "render [--gauges DIR] [--panel default|no-tach|FILE] [--out DIR]\n"
     "[--main PNG] [--scenario FILE]... [--set TOKEN=VALUE]...\n"
     "[--selection ID] [--light day|dusk|night] [--fail KEY|NAME]...\n",
     kRenderOptions},
    {"render-gauge",
     "render-gauge MODULE!GAUGE --out PNG [--gauges DIR] [--width PX]\n"
     "[--height PX] [--scenario FILE]... [--set TOKEN=VALUE]...\n"
     "[--light day|dusk|night] [--fail KEY|NAME]...\n",
     kRenderGaugeOptions},
    {"check", "check (PANEL.cfg|default|no-tach)... [--gauges DIR]\n", kCheckOptions},
    {"serve",
     "serve [--gauges DIR] [--panel default|no-tach|FILE] [--scenario FILE]...\n"
     "[--port N] [--listen ADDR | --lan] [--key-file FILE]\n"
     "[--edit PANEL.cfg]\n"
     "[--flightgear [HOST:]PORT[,PORT_BACK]] [--open] [--stop-time]\n",
     live::kServeOptionsHelp},
};

// A command's form, each line after the first indented under the first's
// options.
constexpr std::size_t kIndentUnderCommand = 19;

// Walks the form one newline at a time. With first_prefix "usage: ", a form's second and later
// lines start 7 + 19 = 26 blanks in; print_usage's seven-blank prefix for the other forms gives
// the same column.
void print_form(const CommandHelp& c, std::string_view first_prefix, std::ostream& out) {
  std::string_view form = c.form;
  bool first = true;
  while (!form.empty()) {
    const std::size_t end = form.find('\n');
    const std::string_view line = form.substr(0, end);
    if (first)
      out << first_prefix << "panel_bench " << line << "\n";
    else
      out << std::string(first_prefix.size() + kIndentUnderCommand, ' ') << line << "\n";
    // Every form ends in a newline, so after the last line end + 1 equals the size, the rest is
    // empty and the loop stops. A form without a final newline would end here too, through npos.
    form = end == std::string_view::npos ? std::string_view{} : form.substr(end + 1);
    first = false;
  }
}

}  // namespace

void print_usage(std::ostream& out) {
  bool first = true;
  for (const CommandHelp& c : kCommands) {
    // Only the first form gets "usage: ". The others get seven blanks, the width of that prefix,
    // so all forms line up.
    print_form(c, first ? "usage: " : "       ", out);
    first = false;
  }
}

void print_help(std::ostream& out) {
  print_usage(out);
  out << "\n'panel_bench COMMAND --help' tells a command's options.\n";
}

// A linear search of the table, stopping at the first matching name. An unknown command prints
// nothing and returns false.
bool print_command_help(std::string_view command, std::ostream& out) {
  for (const CommandHelp& c : kCommands)
    if (c.name == command) {
      print_form(c, "usage: ", out);
      out << "\n" << c.options;
      return true;
    }
  return false;
}

// Only these exact words count; "--HELP" or "--help=x" is not a request for help.
bool asks_for_help(std::string_view arg) { return arg == "--help" || arg == "-h"; }

}  // namespace host
