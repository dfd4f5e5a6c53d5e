// A board's serial port, the same code for /dev/ttyACM0 and COM3: Boost.Asio's
// serial_port on the caller's io_context, reading lines with a bound and
// writing queued lines. A port that goes away (unplugged, an error) is closed
// and opened again every retry interval until it is back; each open asks the
// board for its hello.
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "boards/protocol.h"

namespace boards {

// A log that says the first few of a kind of trouble and then only counts,
// so that a board that floods cannot flood the log.
class BoundedLog {
 public:
  using Sink = std::function<void(const std::string&)>;
  explicit BoundedLog(Sink sink, int first = 8) : sink_(std::move(sink)), first_(first) {}
  // Says it while fewer than `first` were said since the last reset, then
  // every 1000th with the count.
  void refused(const std::string& what);
  void say(const std::string& what) {
    const std::lock_guard lock(mutex_);
    if (sink_) sink_(what);
  }
  std::uint64_t refusals() const { return refusals_; }
  void reset() {
    const std::lock_guard lock(mutex_);
    said_ = 0;
  }

 private:
  // The port's thread and the panel's both log.
  std::mutex mutex_;
  Sink sink_;
  int first_;
  int said_ = 0;
  std::atomic<std::uint64_t> refusals_ = 0;
};

class SerialLink {
 public:
  struct Options {
    std::chrono::milliseconds retry{500};
    unsigned baud = 500000;               // the firmware's: exact at 16 MHz
    std::size_t max_pending_lines = 256;  // lines read and not yet taken
    std::size_t max_queued_writes = 64;
  };
  SerialLink(boost::asio::io_context& io, std::string port, BoundedLog& log, Options options);
  SerialLink(boost::asio::io_context& io, std::string port, BoundedLog& log)
      : SerialLink(io, std::move(port), log, Options{}) {}
  ~SerialLink();  // closes the port
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  // Called on the io_context's thread when lines came; set before start().
  void on_lines(std::function<void()> arrived) { arrived_ = std::move(arrived); }
  // Opens the port now, or keeps trying.
  void start();
  // Lines read since the last call, each within kMaxBoardLine; an overlong
  // line is refused in the log and never given.
  std::deque<std::string> take_lines();
  // Queued for writing, from any thread (it is written on the io_context's);
  // dropped (and logged) while closed or when the queue is full.
  void write(std::string line);
  bool is_open() const;
  // How many times the port was opened: a new number is a new connection.
  std::uint64_t connection() const { return connection_; }
  // take_lines, write, is_open, connection and the counts may be called from
  // another thread than the io_context's; the rest runs on the latter.
  const std::string& port() const { return port_; }
  // Lines read so far, taken or refused, over every connection.
  std::uint64_t lines_read() const { return lines_read_; }
  // Bytes written to the port so far, over every connection.
  std::uint64_t written() const { return written_; }

 private:
  void try_open();
  void read();
  void write_now(std::string line);
  void write_next();
  void lost(const std::string& why);

  boost::asio::io_context& io_;
  std::string port_;
  BoundedLog& log_;
  Options options_;
  struct Port;  // the open port (boost::asio::serial_port where the build has it)
  std::unique_ptr<Port> serial_;
  boost::asio::steady_timer retry_;
  LineSplitter splitter_{protocol::kMaxBoardLine};
  std::array<char, 256> buffer_{};
  std::mutex lines_mutex_;
  std::deque<std::string> lines_;  // under lines_mutex_
  std::function<void()> arrived_;
  std::deque<std::string> writes_;
  bool writing_ = false;
  std::atomic<bool> open_ = false;
  std::atomic<std::uint64_t> connection_ = 0;
  std::atomic<std::uint64_t> written_ = 0;
  std::atomic<std::uint64_t> lines_read_ = 0;
  std::string last_error_;
  // Outstanding handlers hold this, so that none runs after the link is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace boards
