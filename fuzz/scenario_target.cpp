// The scenario language, line by line against the build's modules: every line
// runs or fails with one line naming the source and line, and the run goes on
// after a failing line as far as it can.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/module_fixture.h"
#include "host/scenario.h"

namespace {

constexpr int kMaxLines = 64;

// Modules come only from the build's gauges folder: a line that names another
// folder or file could load any shared object on the machine.
bool names_a_file(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t\r");
  if (start != std::string_view::npos && line.substr(start).starts_with("gauges")) return true;
  return line.find_first_of("/\\") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::ModuleFixture& modules = fuzz::ModuleFixture::instance();
  modules.restore_unloaded();
  host::Host h;
  const std::string& first = modules.gauges().front().module_path;
  h.gauges_dir = first.substr(0, first.find_last_of('/'));
  std::ostringstream out;
  host::Scenario scenario(h, out);
  std::size_t start = 0;
  for (int n = 1; n <= kMaxLines && start < text.size(); ++n) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (names_a_file(line)) continue;
    try {
      scenario.run_line(std::string(line), "fuzz.txt", n);
    } catch (const host::HostError& e) {
      const std::string_view msg = e.what();
      const std::string where = "fuzz.txt:" + std::to_string(n) + ": ";
      if (!msg.starts_with(where) || msg.size() == where.size() ||
          msg.find('\n') != std::string_view::npos) {
        std::fprintf(stderr, "not a one-line error naming the line: %s\n", e.what());
        std::abort();
      }
    }
    fuzz::check_strings(h);
  }
  scenario.report();
  return 0;
}
