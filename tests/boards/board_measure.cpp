// Measures the shipped firmware on the emulated chip, by simulated cycles at
// 16 MHz: from an input's pin edge to its line leaving the board (the first
// byte handed to the UART, and the last byte sent out at 500000 baud), for
// detents slow and fast, button presses and switches. Writes every sample and
// a summary as JSON:
//   board_firmware_measure bench/results/board_firmware.json
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "simulated_board.h"

namespace {

using namespace board_test;
using namespace board_test::wiring;

constexpr double kByteUs = 10.0 * 1e6 / 500000;  // 8N1 at the firmware's 500000 baud

struct Sample {
  double first_byte_us, line_sent_us;
};

// From `edge` to the first byte and to the end of the first line after it.
Sample measure(SimulatedBoard& b, std::uint64_t edge) {
  for (int i = 0; i < 100; ++i) {
    const auto& sent = b.sent();
    const auto first = std::find_if(sent.begin(), sent.end(),
                                    [&](const SimulatedBoard::Sent& s) { return s.cycle >= edge; });
    const auto end = std::find_if(first, sent.end(), [](const auto& s) { return s.byte == '\n'; });
    if (end != sent.end())
      return {static_cast<double>(first->cycle - edge) / 16.0,
              static_cast<double>(end->cycle - edge) / 16.0 + kByteUs};
    b.run_ms(1);
  }
  std::cerr << "no line after the edge\n";
  std::exit(1);
}

struct Series {
  std::string name;
  std::vector<Sample> samples;
};

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto rank =
      static_cast<std::size_t>(std::max(1.0, p * static_cast<double>(v.size()) + 0.999999));
  return v[std::min(v.size(), rank) - 1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: board_firmware_measure RESULTS.json\n";
    return 2;
  }
  SimulatedBoard b;
  b.run_ms(30);
  std::vector<Series> all;
  // Detents: the edge that completes one (B rising on a turn up), at rest
  // and in a fast turn.
  for (const auto& [name, edge_ms] : {std::pair{"detent, slow turn (20 ms an edge)", 20.0},
                                      std::pair{"detent, fast turn (1 ms an edge)", 1.0}}) {
    Series s{name, {}};
    for (int i = 0; i < 200; ++i) {
      // Lines already underway end first, so each sample starts idle...
      b.run_ms(edge_ms);
      b.clear_sent();
      b.set_closed(kComOuterA, true);
      b.run_ms(edge_ms);
      b.set_closed(kComOuterB, true);
      b.run_ms(edge_ms);
      b.set_closed(kComOuterA, false);
      b.run_ms(edge_ms);
      // ...and the phase of the 4 kHz sampling moves from sample to sample.
      b.run_cycles(static_cast<std::uint64_t>(i) * 397 % 4000);
      const std::uint64_t edge = b.cycle();
      b.set_closed(kComOuterB, false);
      s.samples.push_back(measure(b, edge));
    }
    all.push_back(s);
  }
  for (const auto& [name, pin] :
       {std::pair{"button press", kComPush}, std::pair{"switch", kSwitch1}}) {
    Series s{name, {}};
    for (int i = 0; i < 100; ++i) {
      b.run_ms(20);
      b.clear_sent();
      b.run_cycles(static_cast<std::uint64_t>(i) * 397 % 4000);
      const std::uint64_t edge = b.cycle();
      b.set_closed(pin, i % 2 == 0);
      s.samples.push_back(measure(b, edge));
    }
    all.push_back(s);
  }

  std::ofstream out(argv[1]);
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  out << "{\n \"command\": \"build/native/tests/boards/board_firmware_measure " << argv[1]
      << "\",\n \"date\": \"" << date << "\",\n"
      << " \"notes\": [\"Simulated cycles of the shipped firmware on simavr's ATmega328P at 16 "
         "MHz, "
         "not wall time. first_byte: from the pin edge to the first byte of the input's line "
         "handed to the UART; line_sent: to the end of the line's last byte on the wire at "
         "500000 baud. Buttons and switches include their 5 ms debounce.\"],\n"
      << " \"series\": [\n";
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::vector<double> first, sent;
    for (const Sample& s : all[i].samples) {
      first.push_back(s.first_byte_us);
      sent.push_back(s.line_sent_us);
    }
    char summary[256];
    std::snprintf(
        summary, sizeof summary,
        "{\"samples\":%zu,\"first_byte_median_us\":%.1f,\"first_byte_p95_us\":%.1f,"
        "\"line_sent_median_us\":%.1f,\"line_sent_p95_us\":%.1f,\"line_sent_max_us\":%.1f}",
        first.size(), percentile(first, 0.5), percentile(first, 0.95), percentile(sent, 0.5),
        percentile(sent, 0.95), percentile(sent, 1.0));
    out << "  {\"name\": \"" << all[i].name << "\", \"summary\": " << summary
        << ",\n   \"line_sent_us\": [";
    for (std::size_t j = 0; j < sent.size(); ++j) out << (j ? "," : "") << sent[j];
    out << "]}" << (i + 1 < all.size() ? "," : "") << "\n";
    std::cout << all[i].name << ": " << summary << "\n";
  }
  out << " ]\n}\n";
  return 0;
}
