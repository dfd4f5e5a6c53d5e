/*
 * Joins a board on a serial port to the live panel as both a source and a sink. The constructor
 * registers it and starts the board on a private io_context that runs on its own thread. poll
 * turns the board's lines into panel commands, and after_frame sends the panel's state back to the
 * board. Log writes and the wake callback are each behind a mutex, because the board's thread
 * calls them while the panel's thread may set or use them.
 */
#include "boards/live_board.h"

#include <boost/asio/post.hpp>
#include <vector>

#include "host/core/host.h"

namespace boards {

BoardArgument parse_board_argument(const std::string& text) {
  BoardArgument a;
  // With no '=', find gives npos and substr takes the whole text as the port, so map keeps its
  // default; "COM3=" leaves map empty and is refused.
  const auto eq = text.find('=');
  a.port = text.substr(0, eq);
  if (eq != std::string::npos) a.map = text.substr(eq + 1);
  if (a.port.empty() || a.map.empty())
    throw host::HostError("bad board '" + text + "' (expected PORT or PORT=MAPFILE)");
  return a;
}

LiveBoard::LiveBoard(live::LivePanel& live, const std::string& port, BoardMap map,
                     std::ostream& log)
    : live_(&live), log_(&log), work_(boost::asio::make_work_guard(io_)) {
  board_ = std::make_unique<Board>(io_, port, std::move(map), live.panel(),
                                   [this](const std::string& line) {
                                     const std::lock_guard lock(log_mutex_);
                                     *log_ << "panel_bench serve: board " << line << std::endl;
                                   });
  // This runs on the io thread and does nothing until wake_with has set a callback.
  board_->on_lines([this] {
    const std::lock_guard lock(wake_mutex_);
    if (wake_) wake_();
  });
  live_->add_source(*this);
  live_->add_sink(*this);
  // Posted, so the port opens on the io thread once run() begins, not on the constructing thread.
  boost::asio::post(io_, [this] { board_->start(); });
  thread_ = std::thread([this] { io_.run(); });
}

LiveBoard::~LiveBoard() {
  live_->remove_source(*this);
  live_->remove_sink(*this);
  // Dropping the work guard and stopping the context both let run() return, so join can finish.
  work_.reset();
  io_.stop();
  thread_.join();
  // The port closes with the board, on this thread now that the io's is gone.
  board_.reset();
}

void LiveBoard::wake_with(std::function<void()> wake) {
  const std::lock_guard lock(wake_mutex_);
  wake_ = std::move(wake);
}

void LiveBoard::poll(double, const host::RunCommand& run) {
  // The live panel may have a new panel (an arrangement placed anew).
  board_->attach(live_->panel());
  std::vector<host::PanelCommand> commands;
  board_->poll(commands);
  for (const host::PanelCommand& c : commands) run(c);
}

void LiveBoard::after_frame(double, const host::FrameResult&) { board_->show(live_->panel()); }

}  // namespace boards
