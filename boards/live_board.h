// A board on a serial port as a source and a sink of the live panel's
// frames, while it lives: its port is served on a thread of its own, its
// lines become the panel's commands at the frame's start (the panel's one
// command path), and after each frame its display, lamps and brightness
// follow the panel. A line that arrives wakes the live panel for a frame.
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "boards/board.h"
#include "host/panel/pipeline.h"
#include "live/live_panel.h"

namespace boards {

// "PORT" or "PORT=MAP" (MAP a file or "default", the default when none).
struct BoardArgument {
  std::string port;
  std::string map = "default";
};
// Throws host::HostError naming the argument when it has no port.
BoardArgument parse_board_argument(const std::string& text);

class LiveBoard : public host::Source, public host::Sink {
 public:
  LiveBoard(live::LivePanel& live, const std::string& port, BoardMap map, std::ostream& log);
  ~LiveBoard() override;
  LiveBoard(const LiveBoard&) = delete;
  LiveBoard& operator=(const LiveBoard&) = delete;

  void wake_with(std::function<void()> wake) override;
  void poll(double now_s, const host::RunCommand& run) override;
  void after_frame(double now_s, const host::FrameResult& frame) override;

  const Board& board() const { return *board_; }

 private:
  live::LivePanel* live_;
  std::mutex log_mutex_;
  std::ostream* log_;
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::unique_ptr<Board> board_;
  std::mutex wake_mutex_;
  std::function<void()> wake_;
  std::thread thread_;
};

}  // namespace boards
