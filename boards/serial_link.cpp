/*
 * Keeps one board's serial port on the caller's io_context. try_open opens the port and sets 8
 * data bits, no parity, one stop bit, no flow control and the chosen baud, or arms the retry
 * timer. read loops async reads through a LineSplitter into a bounded queue behind a mutex, which
 * take_lines empties, and queued writes go out one async_write at a time. lost closes the port and
 * arms the retry again. Every handler checks a weak pointer to alive_ and the connection number,
 * so none acts after the link is destroyed or on a port that has since been replaced.
 */
#include "boards/serial_link.h"

#include <boost/asio/post.hpp>
#include <boost/asio/serial_port.hpp>
#include <boost/asio/write.hpp>
#include <boost/system/error_code.hpp>

namespace boards {

namespace asio = boost::asio;

#if defined(BOOST_ASIO_HAS_SERIAL_PORT)
struct SerialLink::Port {
  explicit Port(asio::io_context& io) : serial(io) {}
  asio::serial_port serial;
};
#else
// Asio has serial ports on Windows only with I/O completion ports, which
// this build turns off for wine's Winsock (host/CMakeLists.txt): no port
// opens here.
struct SerialLink::Port {};
#endif

void BoundedLog::refused(const std::string& what) {
  const std::lock_guard lock(mutex_);
  // Every refusal is counted, said or not. With first 8, refusals 1 to 8 are said, the 8th with
  // the note, and after that only totals of 1000, 2000 and so on are reported.
  const std::uint64_t n = ++refusals_;
  std::string line;
  if (said_ < first_) {
    ++said_;
    line = what + (said_ == first_ ? " (further refusals are counted only)" : "");
  } else if (n % 1000 == 0) {
    line = std::to_string(n) + " lines refused so far";
  }
  if (!line.empty() && sink_) sink_(line);
}

SerialLink::SerialLink(asio::io_context& io, std::string port, BoundedLog& log, Options options)
    : io_(io), port_(std::move(port)), log_(log), options_(options), retry_(io) {}

SerialLink::~SerialLink() {
  *alive_ = false;
  // Cancelling makes a pending retry wait complete with an error, so it returns without opening.
  retry_.cancel();
#if defined(BOOST_ASIO_HAS_SERIAL_PORT)
  boost::system::error_code ignored;
  if (serial_) serial_->serial.close(ignored);
#endif
}

bool SerialLink::is_open() const { return open_; }

void SerialLink::start() { try_open(); }

void SerialLink::try_open() {
#if !defined(BOOST_ASIO_HAS_SERIAL_PORT)
  log_.say(port_ + ": this build of the bench opens no serial ports");
#else
  auto port = std::make_unique<Port>(io_);
  asio::serial_port& p = port->serial;
  boost::system::error_code ec;
  // Each step runs only while ec is clear, so the first failure's message is the one kept.
  p.open(port_, ec);
  using base = asio::serial_port_base;
  if (!ec) p.set_option(base::baud_rate(options_.baud), ec);
  if (!ec) p.set_option(base::character_size(8), ec);
  if (!ec) p.set_option(base::parity(base::parity::none), ec);
  if (!ec) p.set_option(base::stop_bits(base::stop_bits::one), ec);
  if (!ec) p.set_option(base::flow_control(base::flow_control::none), ec);
  if (ec) {
    // Only a changed error is logged, so a port that stays absent is reported once, not every
    // retry interval.
    if (ec.message() != last_error_) {
      last_error_ = ec.message();
      log_.say(port_ + ": cannot open (" + last_error_ + "); trying again");
    }
    port.reset();
    retry_.expires_after(options_.retry);
    retry_.async_wait([this, alive = std::weak_ptr<bool>(alive_)](boost::system::error_code e) {
      if (!alive.lock() || e) return;
      try_open();
    });
    return;
  }
  last_error_.clear();
  serial_ = std::move(port);
  // A new connection starts with no partial line and no lines left from the previous port.
  splitter_.reset();
  {
    const std::lock_guard lock(lines_mutex_);
    lines_.clear();
  }
  // Raising the number before the first read makes the old port's pending handlers, which captured
  // the old number, return without acting.
  ++connection_;
  open_ = true;
  writes_.clear();
  writing_ = false;
  // Lets the first few refusals on the new connection be said again.
  log_.reset();
  log_.say(port_ + ": open");
  read();
  // Each open asks for the board's hello first; write_now is called directly because this already
  // runs on the io thread.
  write_now(hello_request());
#endif
}

void SerialLink::lost(const std::string& why) {
  // Once serial_ is gone, a second report of the same loss returns here, so only one retry is
  // armed.
  if (!serial_) return;
  log_.say(port_ + ": lost (" + why + "); waiting for it to come back");
#if defined(BOOST_ASIO_HAS_SERIAL_PORT)
  boost::system::error_code ignored;
  serial_->serial.close(ignored);
#endif
  serial_.reset();
  open_ = false;
  // Writes queued for the lost port are dropped, not carried over to the next connection.
  writes_.clear();
  writing_ = false;
  retry_.expires_after(options_.retry);
  retry_.async_wait([this, alive = std::weak_ptr<bool>(alive_)](boost::system::error_code e) {
    if (!alive.lock() || e) return;
    try_open();
  });
}

void SerialLink::read() {
#if defined(BOOST_ASIO_HAS_SERIAL_PORT)
  serial_->serial.async_read_some(
      asio::buffer(buffer_), [this, alive = std::weak_ptr<bool>(alive_), conn = connection_.load()](
                                 boost::system::error_code ec, std::size_t n) {
        // conn is the connection number when this read was issued; a reopened port has a higher
        // one.
        if (!alive.lock() || !serial_ || connection_ != conn) return;  // an old port's read
        if (ec) return lost(ec.message());
        // The splitter calls back for each line completed in these n bytes; a partial line stays
        // in the splitter until later reads complete it.
        splitter_.feed(std::string_view(buffer_.data(), n), [&](LineSplitter::Piece piece) {
          ++lines_read_;
          if (piece.overlong) {
            log_.refused(port_ + ": refused a line over " +
                         std::to_string(protocol::kMaxBoardLine) +
                         " bytes: " + boards::quoted(piece.line, 24));
            return;
          }
          const std::lock_guard lock(lines_mutex_);
          // Once max_pending_lines are waiting (256 by default), further lines are dropped and
          // counted by the log until take_lines empties the queue.
          if (lines_.size() >= options_.max_pending_lines) {
            log_.refused(port_ + ": refused a line: more than " +
                         std::to_string(options_.max_pending_lines) + " waiting (a flood)");
          } else {
            lines_.push_back(std::move(piece.line));
          }
        });
        // Called after every successful read, even when its lines were all refused or none
        // completed.
        if (arrived_) arrived_();
        // The next read starts only after this one's bytes are handled, so buffer_ is never used
        // by two reads at once.
        read();
      });
#endif
}

std::deque<std::string> SerialLink::take_lines() {
  const std::lock_guard lock(lines_mutex_);
  // Takes every waiting line and leaves the queue empty, under the lock the reader also holds.
  return std::exchange(lines_, {});
}

void SerialLink::write(std::string line) {
  // Posting moves the write onto the io thread, where writes_ and serial_ are touched; the alive
  // check drops it if the link is already gone.
  asio::post(io_, [this, alive = std::weak_ptr<bool>(alive_), line = std::move(line)]() mutable {
    if (alive.lock()) write_now(std::move(line));
  });
}

void SerialLink::write_now(std::string line) {
  // While the port is closed, the line is dropped here.
  if (!serial_) return;
  if (writes_.size() >= options_.max_queued_writes) {
    log_.refused(port_ + ": the board reads nothing; dropped " + boards::quoted(line, 24));
    return;
  }
  writes_.push_back(std::move(line));
  // writing_ is true while an async_write is in flight, and its completion continues the chain, so
  // a second chain is never started.
  if (!writing_) write_next();
}

void SerialLink::write_next() {
  if (writes_.empty() || !serial_) {
    writing_ = false;
    return;
  }
  writing_ = true;
#if defined(BOOST_ASIO_HAS_SERIAL_PORT)
  // The line stays at the front of writes_ until its write completes, so the buffer outlives the
  // operation.
  asio::async_write(serial_->serial, asio::buffer(writes_.front()),
                    [this, alive = std::weak_ptr<bool>(alive_), conn = connection_.load()](
                        boost::system::error_code ec, std::size_t) {
                      if (!alive.lock() || !serial_ || connection_ != conn) return;
                      if (ec) return lost(ec.message());
                      // Counts a line's bytes only once its whole write has completed.
                      written_ += writes_.front().size();
                      writes_.pop_front();
                      write_next();
                    });
#endif
}

}  // namespace boards
