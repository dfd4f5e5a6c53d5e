// FlightGear's output stream as the link takes it: datagrams one after another
// (the input split at NUL bytes, which FlightGear's text lines never hold),
// each 50 ms after the last. Any bytes are decoded or dropped and counted;
// every variable they feed stays a finite number; and the panel's events
// then give FlightGear one whole input line of finite fields.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/simulator.h"
#include "links/flightgear_link.h"
#include "tests/support/store_commands.h"

namespace {

namespace fg = links::flightgear;

constexpr double kPacketIntervalSeconds = 0.05;
constexpr std::size_t kMaxDatagrams = 256;
// The panel's events lie in this range; those FlightGear has a property for
// are sent after every datagram.
constexpr std::uint32_t kFirstEvent = 0x10000;
constexpr std::uint32_t kEventCount = 0x400;

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: '%s'\n", what, detail.c_str());
  std::abort();
}

const std::vector<host::SentEvent>& flightgear_events() {
  static const std::vector<host::SentEvent> events = [] {
    std::vector<host::SentEvent> e;
    host::Simulator sim;
    fg::Values scratch{};
    for (std::uint32_t id = kFirstEvent; id < kFirstEvent + kEventCount; ++id)
      if (fg::event_to_record(id, sim, scratch)) e.push_back({.id = id});
    return e;
  }();
  return events;
}

std::size_t input_fields() {
  std::size_t n = 0;
  for (const fg::PropertyRow& row : fg::properties()) n += row.input ? 1 : 0;
  return n;
}

void check_input_line(const std::string& line) {
  if (line.empty() || line.back() != '\n' || line.find('\n') != line.size() - 1)
    fail("not one input line", line);
  if (line.find_first_of("naNA") != std::string::npos) fail("a field that is no number", line);
  std::size_t commas = 0;
  for (char c : line) commas += c == ',';
  if (commas + 1 != input_fields()) fail("wrong field count", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  host::Simulator sim;
  std::ostringstream log;
  fg::Link link(sim, test_support::into_store(sim), log);
  double now_s = 1;
  for (std::size_t n = 0; n < kMaxDatagrams; ++n) {
    const std::size_t end = input.find('\0');
    const std::string_view datagram = input.substr(0, end);
    const bool decoded = fg::decode_packet(datagram).has_value();
    const long long accepted = link.counts().accepted;
    link.receive(datagram, now_s);
    if (!decoded && link.counts().accepted != accepted) fail("undecodable packet accepted", "");
    for (const auto& [token, value] : sim.variables())
      if (!std::isfinite(value)) fail("a variable that is no finite number", std::to_string(token));
    if (const auto line = link.events(flightgear_events(), now_s)) check_input_line(*line);
    if (link.status(now_s).find('\n') != std::string::npos) fail("status of two lines", "");
    now_s += kPacketIntervalSeconds;
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return 0;
}
