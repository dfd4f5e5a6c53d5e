// What `panel_bench --help` and `panel_bench COMMAND --help` answer: each
// command's form and options, from one table, which the usage on a bad
// command line is made of too.
#pragma once

#include <iosfwd>
#include <string_view>

namespace host {

// Every command's form, as the usage lists them.
void print_usage(std::ostream& out);
// The whole help: the forms and how to ask a command for its options.
void print_help(std::ostream& out);
// One command's form and its options; false for a command there is none of.
bool print_command_help(std::string_view command, std::ostream& out);
// Whether a command's arguments ask for its help.
bool asks_for_help(std::string_view arg);

}  // namespace host
