#include "host/live/server.h"

// clang-format off
// Boost 1.74's coroutine header uses std::exchange without including it.
#include <utility>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
// clang-format on

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "host/core/host.h"
#include "host/core/parse.h"
#include "host/live/host_names.h"
#include "host/live/qr_code.h"
#include "host/live/window_thumbnail.h"

namespace live {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ConnectionId = std::uint64_t;

constexpr double kFramesPerSecond = 60;
// Messages wake the frame loop early, but frames come at most this often,
// and turns that only send at most this often.
constexpr auto kMinFrameGap = std::chrono::milliseconds(4);
constexpr auto kMinTurnGap = std::chrono::milliseconds(1);
// An address of the documentation range: a route to it tells which of the
// machine's addresses its network sees.
constexpr const char* kProbeAddress = "192.0.2.1";
constexpr unsigned short kProbePort = 9;
// Every /window/KEY is this page; it reads its window from its address.
constexpr const char* kWindowPageFile = "/window.html";
// A request's headers arrive within this, or the connection is dropped.
constexpr auto kRequestTimeout = std::chrono::seconds(10);
constexpr std::uint32_t kMaxRequestHeaderBytes = 8 * 1024;
// A WebSocket that answers no ping within this is dropped.
constexpr auto kSocketIdleTimeout = std::chrono::seconds(30);
// A frame longer than this closes the socket before it is buffered; shorter
// ones that are still too long for a message get the parser's error reply.
constexpr std::size_t kMaxFrameBytes = 4096;
// Messages a tab may have waiting for the next frame; a tab over it is closed.
constexpr std::size_t kMaxWaitingMessages = 256;
// Texts a tab may leave unread in the bench; its pictures are bounded by
// being sent one at a time.
constexpr std::size_t kMaxUnsentTextBytes = 1 << 20;
// Connections at once, of every kind; well within a process's files.
constexpr std::size_t kMaxConnections = 800;

std::atomic<bool> stop_requested{false};

extern "C" void on_stop_signal(int) { stop_requested.store(true); }

#ifdef _WIN32
// Ctrl-C, Ctrl-Break and closing the console window stop the bench as
// SIGINT does; Windows runs this on a thread of its own.
BOOL WINAPI on_console_stop(DWORD) {
  stop_requested.store(true);
  return TRUE;
}
#endif

struct Inbound {
  // kAsk: a page's request that the frame loop answers (a window's small
  // picture, the list of screens), `connection` the request's number.
  enum class Kind { kConnect, kText, kBad, kClose, kAsk } kind;
  ConnectionId connection = 0;
  std::string bytes;  // the message; for kClose, why the bench closed it ("" when the tab did)
  double received_s = 0;
  LivePanel::TabKind tab_kind = {};  // kConnect: a viewer's tab, a window page's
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

// What a request asks the frame loop for.
constexpr std::string_view kAskThumbnail = "thumbnail ";
constexpr std::string_view kAskScreens = "screens";
constexpr std::string_view kAskScreensWithHealth = "screens with health";
// A window's small picture is drawn again when asked for after this long.
constexpr double kThumbnailKeptSeconds = 5;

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

class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
 public:
  WebSocketSession(Network& net, beast::tcp_stream&& stream, LivePanel::TabKind tab_kind)
      : net_(net),
        count_(net),
        ws_(std::move(stream)),
        id_(net.next_connection++),
        tab_kind_(tab_kind) {}

  void start(http::request<http::empty_body> request) {
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeout =
        websocket::stream_base::timeout::suggested(beast::role_type::server);
    timeout.idle_timeout = kSocketIdleTimeout;
    timeout.keep_alive_pings = true;
    ws_.set_option(timeout);
    ws_.read_message_max(kMaxFrameBytes);
    ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return;
      self->net_.sockets[self->id_] = self;
      self->net_.inbox.push({Inbound::Kind::kConnect, self->id_, {}, 0, self->tab_kind_});
      self->read();
    });
  }

  void send(const Outgoing& o) {
    if (closed_) return;
    if (!o.binary) {
      unsent_text_bytes_ += o.bytes().size();
      if (unsent_text_bytes_ > kMaxUnsentTextBytes) {
        close("reads nothing it is sent");
        return;
      }
    }
    queue_.push_back(o);
    if (!writing_) write_next();
  }

  // Ends the connection at once: a tab the bench gives up on is not owed a
  // polite close.
  void close(const std::string& reason) {
    finish(reason);
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }

 private:
  void read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->on_read(ec);
    });
  }

  void on_read(beast::error_code ec) {
    if (ec) {
      // The tab's own close, a protocol violation or a time-out: the socket
      // is gone either way.
      const bool by_tab = ec == websocket::error::closed || ec == asio::error::eof ||
                          ec == asio::error::connection_reset;
      finish(by_tab ? "" : ec.message());
      return;
    }
    Inbound in{ws_.got_text() ? Inbound::Kind::kText : Inbound::Kind::kBad,
               id_,
               {},
               net_.seconds_since_start()};
    if (in.kind == Inbound::Kind::kText)
      in.bytes = beast::buffers_to_string(buffer_.data());
    else
      in.bytes = "only text messages are understood";
    buffer_.consume(buffer_.size());
    if (!net_.inbox.push(std::move(in))) {
      close("sent more than " + std::to_string(kMaxWaitingMessages) +
            " messages between two frames");
      return;
    }
    read();
  }

  void write_next() {
    writing_ = true;
    const Outgoing& o = queue_.front();
    ws_.binary(o.binary);
    ws_.async_write(
        asio::buffer(o.bytes()),
        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_written(ec); });
  }

  void on_written(beast::error_code ec) {
    writing_ = false;
    if (closed_ || ec) {
      if (!closed_) finish(ec == websocket::error::closed ? "" : ec.message());
      queue_.clear();
      return;
    }
    if (!queue_.front().binary) unsent_text_bytes_ -= queue_.front().bytes().size();
    queue_.pop_front();
    if (!queue_.empty()) write_next();
  }

  void finish(const std::string& reason) {
    if (closed_) return;
    closed_ = true;
    // A write under way still reads its message: that one stays until it ends.
    while (queue_.size() > (writing_ ? 1u : 0u)) queue_.pop_back();
    net_.sockets.erase(id_);
    net_.inbox.push({Inbound::Kind::kClose, id_, reason, 0});
  }

  Network& net_;
  ConnectionCount count_;
  websocket::stream<beast::tcp_stream> ws_;
  ConnectionId id_;
  LivePanel::TabKind tab_kind_;
  beast::flat_buffer buffer_;
  std::deque<Outgoing> queue_;
  std::size_t unsent_text_bytes_ = 0;
  bool writing_ = false;
  bool closed_ = false;
};

// Every answer, refusals too: no other site frames it, reads it or learns
// its address (with a key in it) from a Referer; nothing is kept in caches.
void guard(http::response<http::string_body>& response) {
  response.set(http::field::cache_control, "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  response.set("X-Frame-Options", "DENY");
  response.set("Content-Security-Policy",
               "default-src 'self'; connect-src 'self'; img-src 'self' data: blob:; "
               "frame-ancestors 'none'; base-uri 'none'; form-action 'none'");
  response.set("Cross-Origin-Resource-Policy", "same-origin");
  response.set("Cross-Origin-Opener-Policy", "same-origin");
  response.set("Referrer-Policy", "no-referrer");
}

// One HTTP request: a file of the page, or the WebSocket's upgrade.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(Network& net, tcp::socket&& socket)
      : net_(net), count_(net), stream_(std::move(socket)) {}

  void start() {
    parser_.header_limit(kMaxRequestHeaderBytes);
    parser_.body_limit(0);
    stream_.expires_after(kRequestTimeout);
    http::async_read(stream_, buffer_, parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       if (!ec) self->answer();
                     });
  }

 private:
  void answer() {
    http::request<http::empty_body> request = parser_.release();
    const std::string host(request[http::field::host]);
    if (!own_host_name(host, net_.listen, net_.port)) return refuse(http::status::forbidden);
    const std::string target(request.target());
    const std::string path = target.substr(0, target.find('?'));
    const bool upgrade = websocket::is_upgrade(request);

    // On the network every request brings a key: in the address the first
    // time, which is then kept in a cookie and taken out of the address.
    Access access = Access::kOwner;
    if (net_.keys.required()) {
      const auto in_address = query_value(target, kKeyQueryName);
      const std::string cookies(request[http::field::cookie]);
      const std::string_view presented =
          in_address ? *in_address : cookie_value(cookies, key_cookie_name(net_.port)).value_or("");
      access = access_of(net_.keys, presented);
      if (access == Access::kNone) return refuse(http::status::unauthorized);
      if (in_address && !upgrade && request.method() == http::verb::get)
        return redirect(target_without(target, kKeyQueryName),
                        key_cookie(key_cookie_name(net_.port), *in_address));
    }

    if (upgrade) {
      if (path != kSocketPath) return refuse(http::status::not_found);
      if (!own_origin(std::string(request[http::field::origin]), host))
        return refuse(http::status::forbidden);
      const LivePanel::TabKind kind{
          .watches_only = access == Access::kViewer,
          .waits_for_zoom = query_value(target, kPicturesQueryName) == kPicturesAtZoom};
      std::make_shared<WebSocketSession>(net_, std::move(stream_), kind)->start(std::move(request));
      return;
    }
    if (request.method() != http::verb::get) return refuse(http::status::method_not_allowed);
    if (path == kStartPagePath) return start_page(host, access);
    if (window_of_path(path, kWindowPagePrefix, "", net_.windows))
      return serve_file(*page_file(kWindowPageFile));
    if (const WindowLink* w = window_of_path(path, kManifestPrefix, ".webmanifest", net_.windows))
      return answer_with("application/manifest+json", window_manifest(*w));
    for (int size_px : kIconSizesPx)
      if (path == "/icon-" + std::to_string(size_px) + ".png") {
        auto icon = net_.icons.try_emplace(size_px).first;
        if (icon->second.empty()) icon->second = app_icon_png(size_px);
        return answer_with("image/png", icon->second);
      }
    if (const WindowLink* w = window_of_path(path, kThumbnailPrefix, ".png", net_.windows))
      return ask(std::string(kAskThumbnail) + std::to_string(w->key));
    if (path == kScreensPath)
      return ask(std::string(access == Access::kOwner ? kAskScreensWithHealth : kAskScreens));
    const PageFile* file = page_file(path);
    if (!file) return refuse(http::status::not_found);
    serve_file(*file);
  }

 public:
  void answer_with(const char* content_type, std::string body) {
    auto response = std::make_shared<http::response<http::string_body>>(http::status::ok, 11);
    response->set(http::field::content_type, content_type);
    response->body() = std::move(body);
    write(response);
  }

 private:
  // What only the frame loop, which has the panel, can answer.
  void ask(std::string what) {
    const std::uint64_t number = net_.next_ask++;
    net_.asked[number] = shared_from_this();
    net_.inbox.push({Inbound::Kind::kAsk, number, std::move(what), 0, {}});
  }

  // The start page, its code holding the address this visitor used and the
  // visitor's own key (a viewer passes on only a viewer's key).
  void start_page(const std::string& host, Access access) {
    std::string address, code;
    if (net_.keys.required()) {
      address = "http://" + host + std::string(kStartPagePath) + "?" + std::string(kKeyQueryName) +
                "=" + (access == Access::kViewer ? net_.keys.viewer : net_.keys.owner);
      if (const auto qr = qr_code(address)) code = qr_svg(*qr, kStartCodeSizePx);
    }
    answer_with("text/html; charset=utf-8", start_page_html(net_.windows, address, code));
  }

  void serve_file(const PageFile& file) { answer_with(file.content_type, file.body); }

  void redirect(const std::string& location, const std::string& cookie) {
    auto response =
        std::make_shared<http::response<http::string_body>>(http::status::see_other, 11);
    response->set(http::field::location, location);
    response->set(http::field::set_cookie, cookie);
    write(response);
  }

  void refuse(http::status status) {
    auto response = std::make_shared<http::response<http::string_body>>(status, 11);
    response->set(http::field::content_type, "text/plain");
    response->body() = std::string(http::obsolete_reason(status)) + "\n";
    if (status == http::status::unauthorized)
      response->body() += "Open the address with the key that panel_bench printed.\n";
    write(response);
  }

  void write(std::shared_ptr<http::response<http::string_body>> response) {
    guard(*response);
    response->keep_alive(false);
    response->prepare_payload();
    stream_.expires_after(kRequestTimeout);
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response](beast::error_code, std::size_t) {
                        beast::error_code ignored;
                        self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
                      });
  }

  Network& net_;
  ConnectionCount count_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  http::request_parser<http::empty_body> parser_;
};

void accept(Network& net, tcp::acceptor& acceptor) {
  acceptor.async_accept([&net, &acceptor](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (!ec && net.connections < kMaxConnections) {
      // Small messages (a click's picture, a vars text) go out at once, not
      // after the peer's delayed acknowledgement of the last one.
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<HttpSession>(net, std::move(socket))->start();
    }
    // Over the limit the socket is closed as it goes out of scope.
    accept(net, acceptor);
  });
}

// The address to give others: the listen address, or on a wildcard the one
// this machine reaches its network from (connecting a UDP socket sends
// nothing); loopback when it has no network.
std::string reachable_address(const std::string& listen) {
  if (listen != "0.0.0.0" && listen != "::") return listen;
  try {
    asio::io_context io;
    asio::ip::udp::socket probe(io);
    probe.connect({asio::ip::make_address(kProbeAddress), kProbePort});
    return probe.local_endpoint().address().to_string();
  } catch (const std::exception&) {
    return "127.0.0.1";
  }
}

}  // namespace

void serve(LivePanel& live, const ServerOptions& options, std::ostream& out, std::ostream& log) {
  Network net;
  net.listen = options.listen;
  net.keys = options.keys;
  net.windows = options.windows;
  net.started = std::chrono::steady_clock::now();
  tcp::acceptor acceptor(net.io);
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(options.listen),
                                 static_cast<unsigned short>(options.port));
    acceptor.open(endpoint.protocol());
#ifndef _WIN32
    // A restarted bench takes its port back at once. Windows' SO_REUSEADDR
    // would let a second bench take a port in use, so it is not set there.
    acceptor.set_option(asio::socket_base::reuse_address(true));
#endif
    acceptor.bind(endpoint);
    acceptor.listen();
  } catch (const std::exception& e) {
    throw host::HostError("cannot listen on " + options.listen + " port " +
                          std::to_string(options.port) + ": " + e.what());
  }
  net.port = acceptor.local_endpoint().port();
  accept(net, acceptor);
  std::thread network([&net] { net.io.run(); });

  const std::string address = reachable_address(options.listen);
  const std::string host_part =
      address.find(':') != std::string::npos ? "[" + address + "]" : address;
  const std::string base = "http://" + host_part + ":" + std::to_string(net.port) + "/";
  if (options.keys.required()) {
    // The one place the keys are written; nothing logs them afterwards.
    const std::string start =
        base + std::string(kStartPagePath).substr(1) + "?" + std::string(kKeyQueryName) + "=";
    out << "Live panel: " << start << options.keys.owner << "  (viewer, presses nothing: " << start
        << options.keys.viewer << ")" << std::endl;
    if (const auto code = qr_code(start + options.keys.owner)) out << qr_terminal_text(*code);
    out << std::flush;
  } else {
    out << "Live panel: " << base << std::endl;
  }
  if (options.listening) options.listening(net.port);

  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
#ifdef _WIN32
  SetConsoleCtrlHandler(on_console_stop, TRUE);
#endif

  if (options.input_waker) options.input_waker([&net] { net.inbox.wake_for_input(); });
  std::map<ConnectionId, TabId> tab_of;
  std::map<TabId, ConnectionId> connection_of;
  const auto frame_time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1 / kFramesPerSecond));
  std::deque<Inbound> batch;
  // Requests for a window's small picture waiting for their turn, and the
  // pictures drawn: when, and the PNG.
  std::deque<Inbound> thumbnails_asked;
  std::map<host::WindowKey, std::pair<double, std::string>> thumbnails;
  const auto answer = [&net](std::uint64_t number, const char* type, std::string body) {
    asio::post(net.io, [&net, number, type, body = std::move(body)]() mutable {
      auto asked = net.asked.find(number);
      if (asked == net.asked.end()) return;
      asked->second->answer_with(type, std::move(body));
      net.asked.erase(asked);
    });
  };
  // The loop turns when a message comes, or a frame is due: a frame of the
  // panel when an input came or 1/60 s passed, otherwise (a tab took its
  // picture) only the sending of what the tabs are ready for.
  auto last_frame = std::chrono::steady_clock::now() - frame_time;
  while (!stop_requested.load()) {
    const auto turn_started = std::chrono::steady_clock::now();
    bool input = net.inbox.take(batch);
    // A took or a ping only asks for what is ready to be sent.
    for (const Inbound& in : batch)
      input = input || in.kind != Inbound::Kind::kText ||
              (in.bytes.rfind("took ", 0) != 0 && in.bytes.rfind("ping ", 0) != 0);
    const bool full_frame = input || turn_started - last_frame >= frame_time;
    if (full_frame) last_frame = turn_started;
    if (full_frame && options.before_messages) options.before_messages(net.seconds_since_start());
    std::set<TabId> logged;  // one error line a tab a turn
    for (Inbound& in : batch) {
      switch (in.kind) {
        case Inbound::Kind::kConnect: {
          const TabId tab = live.connect(in.tab_kind);
          tab_of[in.connection] = tab;
          connection_of[tab] = in.connection;
          break;
        }
        case Inbound::Kind::kText:
        case Inbound::Kind::kBad: {
          auto it = tab_of.find(in.connection);
          if (it == tab_of.end()) break;
          const auto error = in.kind == Inbound::Kind::kBad
                                 ? live.reject(it->second, in.bytes)
                                 : live.receive(it->second, in.bytes, in.received_s);
          if (error && logged.insert(it->second).second)
            log << "panel_bench serve: tab " << it->second << ": " << *error << std::endl;
          break;
        }
        case Inbound::Kind::kAsk:
          if (in.bytes.starts_with(kAskThumbnail))
            thumbnails_asked.push_back(std::move(in));
          else
            answer(in.connection, "application/json",
                   live.screens_message(in.bytes == kAskScreensWithHealth));
          break;
        case Inbound::Kind::kClose: {
          auto it = tab_of.find(in.connection);
          if (it == tab_of.end()) break;
          if (!in.bytes.empty())
            log << "panel_bench serve: tab " << it->second << " closed: " << in.bytes << std::endl;
          live.disconnect(it->second);
          connection_of.erase(it->second);
          tab_of.erase(it);
          break;
        }
      }
    }
    batch.clear();
    // Small pictures: a recent one again, or at most one drawn a turn, so
    // that a start page asking for every window does not stall the screens.
    bool drew_one = false;
    while (!thumbnails_asked.empty()) {
      const Inbound& in = thumbnails_asked.front();
      const auto key =
          host::decimal_integer(std::string_view(in.bytes).substr(kAskThumbnail.size()));
      const host::WindowKey window = key && *key >= 0 ? static_cast<host::WindowKey>(*key) : 0;
      auto drawn = thumbnails.find(window);
      const double now_s = net.seconds_since_start();
      if (drawn == thumbnails.end() || now_s - drawn->second.first > kThumbnailKeptSeconds) {
        if (drew_one) break;
        drew_one = true;
        drawn = thumbnails
                    .insert_or_assign(window,
                                      std::pair{now_s, window_thumbnail_png(live.panel(), window)})
                    .first;
      }
      answer(in.connection, "image/png", drawn->second.second);
      thumbnails_asked.pop_front();
    }

    const double now_s = net.seconds_since_start();
    if (full_frame) {
      live.frame(now_s);
      if (options.after_frame) options.after_frame(now_s);
    } else {
      live.flush(now_s);
    }

    // The network thread writes; the frame loop only hands it the messages.
    std::vector<std::pair<ConnectionId, Outgoing>> sends;
    for (Outgoing& o : live.take_outgoing()) {
      auto connection = connection_of.find(o.tab);
      if (connection != connection_of.end()) sends.emplace_back(connection->second, std::move(o));
    }
    std::vector<std::pair<ConnectionId, std::string>> closes;
    for (Closing& c : live.take_closing()) {
      auto connection = connection_of.find(c.tab);
      if (connection == connection_of.end()) continue;
      log << "panel_bench serve: tab " << c.tab << " closed: " << c.reason << std::endl;
      closes.emplace_back(connection->second, std::move(c.reason));
      tab_of.erase(connection->second);
      connection_of.erase(connection);
    }
    if (!sends.empty() || !closes.empty())
      asio::post(net.io, [&net, sends = std::move(sends), closes = std::move(closes)] {
        for (const auto& [connection, o] : sends)
          if (auto socket = net.sockets[connection].lock()) socket->send(o);
        for (const auto& [connection, reason] : closes)
          if (auto socket = net.sockets[connection].lock()) socket->close("");
        std::erase_if(net.sockets, [](const auto& s) { return s.second.expired(); });
      });

    // A slow frame does not make the next ones hurry.
    net.inbox.wait(turn_started + (full_frame ? kMinFrameGap : kMinTurnGap),
                   last_frame + frame_time);
  }
  if (options.input_waker) options.input_waker({});
  out << "Live panel stopped." << std::endl;
  net.io.stop();
  network.join();
  // Requests still waiting go while the network they belong to is whole.
  net.asked.clear();
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
#ifdef _WIN32
  SetConsoleCtrlHandler(on_console_stop, FALSE);
#endif
  stop_requested.store(false);
}

void stop_serving() { stop_requested.store(true); }

}  // namespace live
