// The live panel's network side, shared by the server's parts: the inbox
// that hands the frame loop what came in, the network's state, and the
// limits that keep a connection's cost bounded. Everything in Network runs
// on the network thread; the inbox is the one thing both threads touch.
#pragma once

// clang-format off
// Boost 1.74's coroutine header uses std::exchange without including it.
#include <utility>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
// clang-format on

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "live/access_key.h"
#include "live/home_screen.h"
#include "live/live_panel.h"
#include "live/page_asks.h"

namespace live {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ConnectionId = std::uint64_t;

// Every /window/KEY is this page; it reads its window from its address.
inline constexpr const char* kWindowPageFile = "/window.html";
// A request's headers arrive within this, or the connection is dropped.
inline constexpr auto kRequestTimeout = std::chrono::seconds(10);
inline constexpr std::uint32_t kMaxRequestHeaderBytes = 8 * 1024;
// A WebSocket that answers no ping within this is dropped.
inline constexpr auto kSocketIdleTimeout = std::chrono::seconds(30);
// A frame longer than this closes the socket before it is buffered; shorter
// ones that are still too long for a message get the parser's error reply.
inline constexpr std::size_t kMaxFrameBytes = 4096;
// Messages a tab may have waiting for the next frame; a tab over it is closed.
inline constexpr std::size_t kMaxWaitingMessages = 256;
// Texts a tab may leave unread in the bench; its pictures are bounded by
// being sent one at a time.
inline constexpr std::size_t kMaxUnsentTextBytes = 1 << 20;
// Connections at once, of every kind; well within a process's files.
inline constexpr std::size_t kMaxConnections = 800;

struct Inbound {
  // kAsk: a page's request that the frame loop answers (page_asks.h),
  // `connection` the request's number.
  enum class Kind { kConnect, kText, kBad, kClose, kAsk } kind;
  ConnectionId connection = 0;
  std::string bytes;  // the message; for kClose, why the bench closed it ("" when the tab did)
  double received_s = 0;
  LivePanel::TabKind tab_kind = {};  // kConnect: a viewer's tab, a window page's
  PageAsk ask = {};                  // kAsk
};

// What the network thread and the frame loop share: the messages that came
// in since the last frame.
class Inbox {
 public:
  // False when the connection already has its fill waiting.
  bool push(Inbound in) {
    std::lock_guard lock(mutex_);
    if (in.kind == Inbound::Kind::kText || in.kind == Inbound::Kind::kBad) {
      if (waiting_[in.connection] >= kMaxWaitingMessages) return false;
      ++waiting_[in.connection];
    }
    messages_.push_back(std::move(in));
    woken_ = true;
    arrived_.notify_one();
    return true;
  }
  // An input from elsewhere than a tab (FlightGear's values) came: the
  // next turn is a frame.
  void wake_for_input() {
    std::lock_guard lock(mutex_);
    input_ = true;
    woken_ = true;
    arrived_.notify_one();
  }
  // True when an input from elsewhere came since the last take.
  bool take(std::deque<Inbound>& out) {
    std::lock_guard lock(mutex_);
    out.swap(messages_);
    waiting_.clear();
    return std::exchange(input_, false);
  }
  // Waits until `latest`, or until a message comes after `earliest`: a
  // click is acted on at once, not at the next frame, and a tab that took its
  // picture is sent the next one at once.
  void wait(std::chrono::steady_clock::time_point earliest,
            std::chrono::steady_clock::time_point latest) {
    std::this_thread::sleep_until(std::min(earliest, latest));
    std::unique_lock lock(mutex_);
    arrived_.wait_until(lock, latest, [&] { return woken_; });
    woken_ = false;
  }

 private:
  std::condition_variable arrived_;
  bool woken_ = false;
  bool input_ = false;
  std::mutex mutex_;
  std::deque<Inbound> messages_;
  std::map<ConnectionId, std::size_t> waiting_;
};

class WebSocketSession;
class HttpSession;

// The network side; everything in it runs on the network thread.
struct Network {
  Inbox inbox;
  std::string listen;
  int port = 0;
  AccessKeys keys;
  std::vector<WindowLink> windows;
  std::map<int, std::string> icons;  // PNGs by size, drawn when first asked for
  std::chrono::steady_clock::time_point started;
  std::size_t connections = 0;
  ConnectionId next_connection = 1;
  std::map<ConnectionId, std::weak_ptr<WebSocketSession>> sockets;
  // Requests waiting for the frame loop's answer, by number.
  std::map<std::uint64_t, std::shared_ptr<HttpSession>> asked;
  std::uint64_t next_ask = 1;
  // Last, so that it goes first: the sessions its handlers hold still find
  // the rest of the network when they end.
  asio::io_context io{1};

  double seconds_since_start() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }
};

// Counts a connection while it lives.
class ConnectionCount {
 public:
  explicit ConnectionCount(Network& net) : net_(&net) { ++net_->connections; }
  ConnectionCount(const ConnectionCount&) = delete;
  ConnectionCount& operator=(const ConnectionCount&) = delete;
  ~ConnectionCount() { --net_->connections; }

 private:
  Network* net_;
};
// Takes the connections that come to `acceptor`, each an HTTP request first.
void accept_connections(Network& net, tcp::acceptor& acceptor);

}  // namespace live
