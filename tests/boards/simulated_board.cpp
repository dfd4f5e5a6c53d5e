/*
 * Runs the panel firmware on simavr's ATmega328P and models the parts around it. The constructor
 * loads the ELF and hooks static callbacks onto the UART's output and flow-control IRQs, the SPI
 * output and pin B2, each callback holding this, so the object must stay where it was built. It
 * then drives the inputs high. run_cycles is the one loop that advances the chip. Before each
 * avr_run step it feeds one queued byte to the UART, and with a pty attached it pumps bytes both
 * ways about every 0.1 ms. The callbacks fill out_, sent_, xoff_, shift_ and registers_, which the
 * accessors read.
 */
#include "simulated_board.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

extern "C" {
#include <simavr/avr_adc.h>
#include <simavr/avr_ioport.h>
#include <simavr/avr_spi.h>
#include <simavr/avr_uart.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
#include <simavr/sim_irq.h>
}

// simavr keeps its chip's memory and wiring for the process's life
// (avr_terminate frees none of it): not ours to report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsimavr\n"; }

namespace board_test {

namespace {

constexpr char kFirmware[] = PANEL_FIRMWARE_ELF;

// simavr's own messages (loading, a register it does not model) stay out of
// the test's output; its errors go to standard error.
void quiet_logger(avr_t*, const int level, const char* format, va_list ap) {
  // simavr numbers output and errors at or below LOG_ERROR, so only those pass; warnings, trace
  // and debug are dropped.
  if (level <= LOG_ERROR) std::vfprintf(stderr, format, ap);
}

avr_irq_t* pin_irq(avr_t* avr, Pin p) {
  return avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(p.port), p.bit);
}

// The firmware's font, no-decode order DP A B C D E F G.
char char_of(std::uint8_t segments) {
  static constexpr struct {
    std::uint8_t seg;
    char c;
  } kFont[] = {{0x00, ' '}, {0x7E, '0'}, {0x30, '1'}, {0x6D, '2'}, {0x79, '3'}, {0x33, '4'},
               {0x5B, '5'}, {0x5F, '6'}, {0x70, '7'}, {0x7F, '8'}, {0x7B, '9'}, {0x01, '-'},
               {0x08, '_'}, {0x77, 'A'}, {0x1F, 'b'}, {0x4E, 'C'}, {0x3D, 'd'}, {0x4F, 'E'},
               {0x47, 'F'}, {0x37, 'H'}, {0x0E, 'L'}, {0x15, 'n'}, {0x1D, 'o'}, {0x67, 'P'},
               {0x05, 'r'}, {0x0F, 't'}, {0x3E, 'U'}};
  // Bit 7, the decimal point, is masked off before matching, and display_text adds it back as '.';
  // a pattern with no entry gives '?'.
  for (const auto& f : kFont)
    if (f.seg == (segments & 0x7F)) return f.c;
  return '?';
}

}  // namespace

// The chip is initialised and the firmware loaded before the ioctls and IRQ lookups below act on
// its peripherals; a failed read or an unknown part throws.
SimulatedBoard::SimulatedBoard() {
  avr_global_logger_set(quiet_logger);
  firmware_ = std::make_unique<elf_firmware_t>();
  elf_firmware_t& firmware = *firmware_;
  if (elf_read_firmware(kFirmware, &firmware) != 0)
    throw std::runtime_error(std::string("cannot read the firmware ") + kFirmware);
  avr_ = avr_make_mcu_by_name("atmega328p");
  if (!avr_) throw std::runtime_error("simavr has no atmega328p");
  avr_init(avr_);
  avr_->log = 0;
  // Matches kHz, so run_ms converts through kCyclesPerMs: 1 ms is 16000 cycles.
  avr_->frequency = kHz;
  // These are millivolts; set_adc_closed uses the same unit, so an open ADC input reads the full
  // 5000.
  avr_->vcc = avr_->avcc = avr_->aref = 5000;
  avr_load_firmware(avr_, &firmware);

  std::uint32_t flags = 0;
  avr_ioctl(avr_, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
  // Without the STDIO flag simavr does not print the UART's bytes itself; they reach the test only
  // through on_uart_out.
  flags &= ~AVR_UART_FLAG_STDIO;
  avr_ioctl(avr_, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
  avr_irq_register_notify(avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT),
                          on_uart_out, this);
  avr_irq_register_notify(avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XON),
                          on_uart_xon, this);
  avr_irq_register_notify(avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XOFF),
                          on_uart_xoff, this);
  avr_irq_register_notify(avr_io_getirq(avr_, AVR_IOCTL_SPI_GETIRQ(0), SPI_IRQ_OUTPUT), on_spi_out,
                          this);
  // B2 acts as the MAX7219's LOAD line; on_load sees every level it changes to.
  avr_irq_register_notify(pin_irq(avr_, {'B', 2}), on_load, this);

  // Every input open: pulled up.
  for (Pin p : {Pin{'D', 2}, Pin{'D', 3}, Pin{'D', 4}, Pin{'D', 5}, Pin{'D', 6}, Pin{'D', 7},
                Pin{'B', 0}, Pin{'B', 4}, Pin{'C', 0}, Pin{'C', 1}, Pin{'C', 2}, Pin{'C', 3}})
    set_closed(p, false);
  // The switches on A6 and A7 are set by voltage on ADC channels 6 and 7, not by pin level.
  set_adc_closed(6, false);
  set_adc_closed(7, false);
}

SimulatedBoard::~SimulatedBoard() {
  // The pty is closed before the chip goes; the frees then release what the firmware struct points
  // to, each symbol before their array.
  unplug();
  if (avr_) avr_terminate(avr_);
  // What elf_read_firmware allocated, which simavr leaves to its caller.
  elf_firmware_t& f = *firmware_;
  std::free(f.flash);
  std::free(f.eeprom);
  std::free(f.fuse);
  std::free(f.lockbits);
  for (std::uint32_t i = 0; i < f.symbolcount; ++i) std::free(f.symbol[i]);
  std::free(f.symbol);
}

std::uint64_t SimulatedBoard::cycle() const { return avr_->cycle; }

bool SimulatedBoard::crashed() const {
  // cpu_Done counts as stopped too, so run_cycles throws for a finished chip as for a crashed one.
  return avr_->state == cpu_Crashed || avr_->state == cpu_Done;
}

void SimulatedBoard::run_cycles(std::uint64_t cycles) {
  // avr_run advances by a whole instruction or more, so the loop can end a few cycles past until.
  const std::uint64_t until = avr_->cycle + cycles;
  std::uint64_t next_pump = avr_->cycle;
  while (avr_->cycle < until) {
    if (crashed()) throw std::runtime_error("the emulated chip stopped");
    // next_pump starts at the current cycle, so the first step pumps; after that at most once per
    // kCyclesPerMs / 10 = 1600 cycles.
    if (pty_ >= 0 && avr_->cycle >= next_pump) {
      pump_pty();
      next_pump = avr_->cycle + kCyclesPerMs / 10;
    }
    feed();
    avr_run(avr_);
  }
  if (pty_ >= 0) pump_pty();
}

void SimulatedBoard::set_closed(Pin pin, bool closed) {
  // The level an input pin reads whatever the firmware writes to its port
  // (simavr otherwise takes a pull-up written later for the pin's level).
  const auto port = static_cast<std::size_t>(pin.port - 'B');
  // Port B is index 0, C 1 and D 2 in the three-entry arrays; bit 3 gives mask 0x08.
  const auto bit = static_cast<std::uint8_t>(1u << pin.bit);
  external_mask_[port] |= bit;
  if (closed)
    external_value_[port] &= static_cast<std::uint8_t>(~bit);
  else
    external_value_[port] |= bit;
  // The whole port's mask and value go with each call, so pins set earlier on the same port keep
  // their levels.
  avr_ioport_external_t external{};
  external.name = static_cast<unsigned char>(pin.port) & 0x7F;
  external.mask = external_mask_[port];
  external.value = external_value_[port];
  avr_ioctl(avr_, AVR_IOCTL_IOPORT_SET_EXTERNAL(pin.port), &external);
  // The pin is raised too so the new level takes effect at once: 0 when closed, 1 when open.
  avr_raise_irq(pin_irq(avr_, pin), closed ? 0 : 1);
}

void SimulatedBoard::set_adc_closed(int channel, bool closed) {
  avr_raise_irq(avr_io_getirq(avr_, AVR_IOCTL_ADC_GETIRQ, static_cast<std::uint32_t>(channel)),
                closed ? 0 : 5000);
}

// Each state in steps changes one pin, found by comparing its A level with the last one. Going up
// from 11, {0,1} differs in A, so A falls; then {0,0} keeps A, so B falls. Each bounce toggles the
// pin to its new level and back, with kCyclesPerMs / 20 = 800 cycles between. A zero count does
// nothing.
void SimulatedBoard::turn(Pin a, Pin b, int detents, double edge_ms, int bounces) {
  // Up: 11 -> 01 -> 00 -> 10 -> 11 (A falls first); down the other way.
  static constexpr int kUp[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  static constexpr int kDown[4][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
  const auto& steps = detents > 0 ? kUp : kDown;
  int level_a = 1;
  for (int d = 0; d < std::abs(detents); ++d) {
    for (const auto& s : steps) {
      const bool a_moves = s[0] != level_a;
      const Pin moving = a_moves ? a : b;
      const int to = a_moves ? s[0] : s[1];
      for (int i = 0; i < bounces; ++i) {
        avr_raise_irq(pin_irq(avr_, moving), static_cast<std::uint32_t>(to));
        run_cycles(kCyclesPerMs / 20);
        avr_raise_irq(pin_irq(avr_, moving), static_cast<std::uint32_t>(1 - to));
        run_cycles(kCyclesPerMs / 20);
      }
      avr_raise_irq(pin_irq(avr_, moving), static_cast<std::uint32_t>(to));
      // Only A is tracked; B follows from each state changing exactly one pin, and every call
      // starts from 11.
      level_a = s[0];
      run_ms(edge_ms);
    }
  }
}

void SimulatedBoard::on_uart_out(avr_irq_t*, std::uint32_t value, void* self) {
  auto* b = static_cast<SimulatedBoard*>(self);
  b->out_ += static_cast<char>(value);
  // sent_ stops growing at a million entries; out_ keeps every byte until it is taken or pumped.
  if (b->sent_.size() < 1'000'000) b->sent_.push_back({b->avr_->cycle, static_cast<char>(value)});
}

// feed holds input back between XOFF and XON.
void SimulatedBoard::on_uart_xon(avr_irq_t*, std::uint32_t, void* self) {
  static_cast<SimulatedBoard*>(self)->xoff_ = false;
}
void SimulatedBoard::on_uart_xoff(avr_irq_t*, std::uint32_t, void* self) {
  static_cast<SimulatedBoard*>(self)->xoff_ = true;
}

void SimulatedBoard::on_spi_out(avr_irq_t*, std::uint32_t value, void* self) {
  auto* b = static_cast<SimulatedBoard*>(self);
  // Keeps the last two SPI bytes, the earlier in the high half: 0x0A then 0x05 leave 0x0A05.
  b->shift_ = static_cast<std::uint16_t>(b->shift_ << 8 | (value & 0xFF));
}

// The MAX7219 takes the last 16 bits shifted in when LOAD rises.
void SimulatedBoard::on_load(avr_irq_t*, std::uint32_t value, void* self) {
  auto* b = static_cast<SimulatedBoard*>(self);
  // Only a non-zero level latches; the low four bits of the high byte pick one of 16 registers, so
  // 0x0A05 stores 5 in register 10.
  if (value) b->registers_[(b->shift_ >> 8) & 0x0F] = static_cast<std::uint8_t>(b->shift_);
}

// A byte is popped once it is raised, so none is offered twice, and run_cycles calls this before
// every step.
void SimulatedBoard::feed() {
  // One byte at a time while the receiver's buffer has room.
  if (in_.empty() || xoff_) return;
  avr_raise_irq(avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT), in_.front());
  in_.pop_front();
}

std::string SimulatedBoard::take_output() { return std::exchange(out_, {}); }

std::deque<std::string> SimulatedBoard::take_lines() {
  std::deque<std::string> lines;
  std::size_t start = 0;
  // With out_ "a\nbc\nd" this yields "a" and "bc" and keeps "d" for the next call; the '\n' is
  // dropped from each line.
  for (std::size_t at; (at = out_.find('\n', start)) != std::string::npos; start = at + 1)
    lines.push_back(out_.substr(start, at - start));
  out_.erase(0, start);
  return lines;
}

void SimulatedBoard::send(const std::string& bytes) {
  in_.insert(in_.end(), bytes.begin(), bytes.end());
}

void SimulatedBoard::attach_pty(int master_fd) {
  // Bytes the board sent with nothing attached are cleared so the new host never sees them, and
  // both counters restart.
  unplug();
  out_.clear();
  lines_to_host_ = bytes_from_host_ = 0;
  // The descriptor is owned from here, and unplug or the destructor closes it. It is made
  // non-blocking so pump_pty's reads and writes return at once instead of stalling the simulation.
  pty_ = master_fd;
  ::fcntl(pty_, F_SETFL, ::fcntl(pty_, F_GETFL) | O_NONBLOCK);
}

void SimulatedBoard::unplug() {
  if (pty_ >= 0) ::close(pty_);
  pty_ = -1;
}

void SimulatedBoard::pump_pty() {
  // Board to host: what the UART sent; host to board: what the host wrote.
  while (!out_.empty()) {
    const ssize_t n = ::write(pty_, out_.data(), out_.size());
    if (n <= 0) break;  // the host does not read: the pty's buffer holds it
    // Only the n bytes written are counted and erased; a partial write leaves the rest at the
    // front for the next pass.
    lines_to_host_ += static_cast<std::uint64_t>(std::count(out_.begin(), out_.begin() + n, '\n'));
    out_.erase(0, static_cast<std::size_t>(n));
  }
  char buf[256];
  for (;;) {
    const ssize_t n = ::read(pty_, buf, sizeof buf);
    // A return of 0 or -1 ends the drain, as happens when no data waits on the non-blocking
    // descriptor; bytes read queue behind any from send.
    if (n <= 0) break;
    bytes_from_host_ += static_cast<std::uint64_t>(n);
    in_.insert(in_.end(), buf, buf + n);
  }
}

std::array<std::uint8_t, 8> SimulatedBoard::digits() const {
  std::array<std::uint8_t, 8> d{};
  for (int i = 0; i < 8; ++i)
    d[static_cast<std::size_t>(i)] = registers_[static_cast<std::size_t>(8 - i)];
  return d;
}

std::string SimulatedBoard::display_text() const {
  std::string out;
  for (std::uint8_t seg : digits()) {
    out += char_of(seg);
    if (seg & 0x80) out += '.';
  }
  return out;
}

bool SimulatedBoard::pin_high(Pin pin) const {
  avr_ioport_state_t state{};
  avr_ioctl(avr_, AVR_IOCTL_IOPORT_GETSTATE(pin.port), &state);
  // state.pin is the level the chip reads, external drives included; output_high reads state.port,
  // what the firmware wrote.
  return (state.pin >> pin.bit) & 1;
}

bool SimulatedBoard::output_high(Pin pin) const {
  avr_ioport_state_t state{};
  avr_ioctl(avr_, AVR_IOCTL_IOPORT_GETSTATE(pin.port), &state);
  return (state.port >> pin.bit) & 1;
}

}  // namespace board_test
