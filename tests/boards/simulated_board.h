// The board's shipped firmware on simavr's emulated ATmega328P, with its
// parts around it: encoders, buttons and switches as levels on the pins
// (the ADC's for A6/A7), a MAX7219 that latches what the SPI bus carries
// into its registers, lamps read off the port pins, and the UART as bytes
// in and out, or joined to a pseudo-terminal whose other end the host opens
// as a serial port. Everything runs by simulated cycles.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct avr_t;
struct avr_irq_t;
struct elf_firmware_t;

namespace board_test {

inline constexpr std::uint64_t kHz = 16'000'000;
inline constexpr std::uint64_t kCyclesPerMs = kHz / 1000;

// Arduino pins as port and bit.
struct Pin {
  char port;
  int bit;
};

// The board's wiring (boards/firmware/panel_board.cpp, docs/boards.md).
namespace wiring {
inline constexpr Pin kComOuterA{'D', 2}, kComOuterB{'D', 3}, kComInnerA{'D', 4}, kComInnerB{'D', 5},
    kComPush{'D', 6};
inline constexpr Pin kNavOuterA{'D', 7}, kNavOuterB{'B', 0}, kNavInnerA{'C', 0}, kNavInnerB{'C', 1},
    kNavPush{'C', 2};
inline constexpr Pin kSwitch1{'C', 3}, kSwitch2{'B', 4};
inline constexpr int kSwitch3Adc = 6, kSwitch4Adc = 7;
inline constexpr Pin kLampOuter{'B', 1}, kLampMiddle{'C', 4}, kLampInner{'C', 5};
}  // namespace wiring

class SimulatedBoard {
 public:
  // Loads the firmware ELF (PANEL_FIRMWARE_ELF) and runs nothing yet; every
  // input pin starts open (high).
  SimulatedBoard();
  ~SimulatedBoard();
  SimulatedBoard(const SimulatedBoard&) = delete;
  SimulatedBoard& operator=(const SimulatedBoard&) = delete;

  void run_cycles(std::uint64_t cycles);
  void run_ms(double ms) { run_cycles(static_cast<std::uint64_t>(ms * kCyclesPerMs)); }
  std::uint64_t cycle() const;

  // Input levels: true is closed to ground (on, pressed).
  void set_closed(Pin pin, bool closed);
  void set_adc_closed(int channel, bool closed);  // A6, A7

  // Turns an encoder (pins a, b) by `detents` (+ up: A falls first), each
  // detent's four edges `edge_ms` apart; `bounces` extra chatter on every
  // edge, 50 microseconds apart, before it settles.
  void turn(Pin a, Pin b, int detents, double edge_ms, int bounces = 0);

  // What the UART sent since the last call (without a pty).
  std::string take_output();
  // Complete lines the UART sent, in order, taken.
  std::deque<std::string> take_lines();
  // Bytes for the UART's receiver, fed as its buffer takes them.
  void send(const std::string& bytes);

  // Joins the UART to the master side of a pseudo-terminal instead: bytes
  // the board sends go to it, bytes written to the slave side reach the
  // board. The pty is closed with the board or by unplug().
  // Bytes the board sent while no pty was attached are lost, as they are on
  // a USB serial port nobody has open.
  void attach_pty(int master_fd);
  void unplug();
  // Passes bytes between the UART and the pty now, without running the chip.
  void exchange() {
    if (pty_ >= 0) pump_pty();
  }
  // Since the last attach: lines written into the pty, bytes read from it;
  // and bytes read that the UART has not taken yet.
  std::uint64_t lines_to_host() const { return lines_to_host_; }
  std::uint64_t bytes_from_host() const { return bytes_from_host_; }
  std::size_t pending_input() const { return in_.size(); }

  // The MAX7219's digit registers 1..8 as the bus left them, and its
  // intensity (register 10).
  std::array<std::uint8_t, 8> digits() const;
  int intensity() const { return registers_[0x0A]; }
  bool display_on() const { return registers_[0x0C] == 1; }
  // The eight cells left to right as text: each cell's character (by the
  // font the firmware uses), '?' for a pattern that is none, '.' appended
  // for a lit point.
  std::string display_text() const;

  // Each byte the UART was given since the last clear, with its cycle.
  struct Sent {
    std::uint64_t cycle;
    char byte;
  };
  const std::vector<Sent>& sent() const { return sent_; }
  void clear_sent() { sent_.clear(); }

  bool output_high(Pin pin) const;  // the port register's bit
  bool pin_high(Pin pin) const;     // the level the chip reads
  bool crashed() const;

 private:
  static void on_uart_out(avr_irq_t*, std::uint32_t value, void* self);
  static void on_uart_xon(avr_irq_t*, std::uint32_t value, void* self);
  static void on_uart_xoff(avr_irq_t*, std::uint32_t value, void* self);
  static void on_spi_out(avr_irq_t*, std::uint32_t value, void* self);
  static void on_load(avr_irq_t*, std::uint32_t value, void* self);
  void feed();
  void pump_pty();

  std::unique_ptr<elf_firmware_t> firmware_;
  avr_t* avr_ = nullptr;
  std::array<std::uint8_t, 3> external_mask_{}, external_value_{};  // ports B, C, D
  std::string out_;
  std::vector<Sent> sent_;
  std::deque<std::uint8_t> in_;
  bool xoff_ = false;
  int pty_ = -1;
  std::uint64_t lines_to_host_ = 0, bytes_from_host_ = 0;
  std::uint16_t shift_ = 0;
  std::array<std::uint8_t, 16> registers_{};
};

}  // namespace board_test
