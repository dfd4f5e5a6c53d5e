// The live panel's server over real sockets on 127.0.0.1: a tab that stops
// reading, a crowd of idle connections, a flood, pings, broken frames,
// foreign host names and a stop signal; and, served on 127.0.0.2 as on a
// home network, the owner's and the viewer's keys.

// clang-format off
#include <utility>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
// clang-format on

#include "live/server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli/serve_command.h"
#include "live/bench_messages.h"
#include "live/host_names.h"
#include "live/live_panel.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Tab = websocket::stream<tcp::socket>;

// Every read, write and handshake gives up after this, so that a fault fails
// the test instead of hanging it.
constexpr auto kGiveUp = std::chrono::seconds(20);

// A line of /proc/self/status in KiB: VmRSS (resident now) or VmHWM (the
// peak since the last reset).
long status_kib(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  ADD_FAILURE() << "no " << key << " in /proc/self/status";
  return 0;
}
// Starts the peak resident size (VmHWM) afresh from the resident size now.
void reset_peak_resident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  ASSERT_TRUE(clear.good()) << "cannot reset the peak resident size";
}

class ServerTest : public ::testing::Test {
 protected:
  ServerTest() : panel_(host_, host::panel_config_named("default")), live_(panel_, presets()) {}
  ~ServerTest() override { stop(); }

  static std::vector<live::Preset> presets() {
    std::vector<live::Preset> out;
    for (const auto& p : live::builtin_presets()) out.push_back({p.name, p.scenario});
    return out;
  }

  void start(double picture_wait_s = live::kMaxPictureWaitSeconds) {
    live_.set_max_picture_wait(picture_wait_s);
    std::promise<int> port;
    live::ServerOptions options;
    options.port = 0;
    options.listen = listen_;
    options.keys = keys_;
    options.windows = {{.key = 1012, .title = "Radio <stack>"}};
    options.listening = [&](int p) { port.set_value(p); };
    served_ = std::async(std::launch::async,
                         [this, options] { live::serve(live_, options, out_, log_); });
    port_ = port.get_future().get();
  }
  // Stops the server; its log may be read afterwards.
  void stop() {
    if (!served_.valid()) return;
    live::stop_serving();
    served_.get();
  }
  std::string host_name() const { return listen_ + ":" + std::to_string(port_); }

  tcp::socket connect() {
    tcp::socket socket(io_);
    check(within_deadline(socket,
                          [&](auto done) {
                            socket.async_connect({asio::ip::make_address(listen_),
                                                  static_cast<unsigned short>(port_)},
                                                 done);
                          }),
          "connect");
    return socket;
  }
  std::unique_ptr<Tab> open_tab() {
    auto tab = std::make_unique<Tab>(connect());
    handshake(*tab);
    return tab;
  }

  // Runs an asynchronous operation, `start(done)`, until it completes or
  // kGiveUp passes: then it is cancelled and the test ends with a failure
  // naming what hung. A blocking call would wait for ever.
  template <class Start>
  beast::error_code within_deadline(tcp::socket& socket, Start start, const char* what = "") {
    bool done = false;
    beast::error_code result;
    start([&](beast::error_code ec, auto&&...) {
      done = true;
      result = ec;
    });
    io_.restart();
    io_.run_for(kGiveUp);
    if (done) return result;
    beast::error_code ignored;
    socket.cancel(ignored);
    io_.restart();
    io_.run_for(std::chrono::seconds(1));
    throw std::runtime_error(std::string("no answer within the time limit: ") + what);
  }
  static void check(const beast::error_code& ec, const char* what) {
    if (ec) throw beast::system_error(ec, what);
  }
  beast::error_code read(Tab& tab, beast::flat_buffer& buffer) {
    return within_deadline(
        tab.next_layer(), [&](auto done) { tab.async_read(buffer, done); }, "read");
  }
  beast::error_code write(Tab& tab, const std::string& text) {
    return within_deadline(
        tab.next_layer(), [&](auto done) { tab.async_write(asio::buffer(text), done); }, "write");
  }
  void handshake(Tab& tab) {
    check(within_deadline(
              tab.next_layer(),
              [&](auto done) { tab.async_handshake(host_name(), "/panel", done); }, "handshake"),
          "handshake");
  }
  // Reads a tab's messages until a picture comes, which it does not take.
  void receive_picture(Tab& tab) {
    for (;;) {
      beast::flat_buffer buffer;
      check(read(tab, buffer), "read");
      if (!tab.got_text()) return;
    }
  }
  // Reads and takes the pictures that come for `seconds`; how many.
  int take_pictures_for(Tab& tab, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int taken = 0;
    while (std::chrono::steady_clock::now() < end) {
      take_pictures(tab, 1);
      ++taken;
    }
    return taken;
  }
  // Reads a tab's messages, taking each picture, until `pictures` are taken;
  // the texts read.
  std::vector<std::string> take_pictures(Tab& tab, int pictures) {
    std::vector<std::string> texts;
    while (pictures > 0) {
      beast::flat_buffer buffer;
      check(read(tab, buffer), "read");
      const std::string bytes = beast::buffers_to_string(buffer.data());
      if (tab.got_text()) {
        texts.push_back(bytes);
        continue;
      }
      tab.text(true);
      check(write(tab, "took " + std::to_string(live::picture_serial(bytes))), "write");
      --pictures;
    }
    return texts;
  }
  // A GET, or with `upgrade` a WebSocket's opening request, as a browser
  // sends it; the answer's status.
  http::status get(const std::string& host, const std::string& target, bool upgrade = false,
                   const std::string& origin = "") {
    return fetch(host, target, upgrade, origin).result();
  }
  http::response<http::string_body> fetch(const std::string& host, const std::string& target,
                                          bool upgrade = false, const std::string& origin = "",
                                          const std::string& cookie = "") {
    tcp::socket socket = connect();
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, host);
    if (!origin.empty()) request.set(http::field::origin, origin);
    if (!cookie.empty()) request.set(http::field::cookie, cookie);
    if (upgrade) {
      request.set(http::field::connection, "Upgrade");
      request.set(http::field::upgrade, "websocket");
      request.set(http::field::sec_websocket_version, "13");
      request.set(http::field::sec_websocket_key, "dGhlIHNhbXBsZSBub25jZQ==");
    }
    check(within_deadline(
              socket, [&](auto done) { http::async_write(socket, request, done); }, "request"),
          "request");
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    check(
        within_deadline(
            socket, [&](auto done) { http::async_read(socket, buffer, response, done); }, "answer"),
        "answer");
    return response;
  }

  host::Host host_;
  host::Panel panel_;
  live::LivePanel live_;
  asio::io_context io_;
  std::ostringstream out_, log_;
  std::future<void> served_;
  int port_ = 0;
  std::string listen_ = "127.0.0.1";
  live::AccessKeys keys_;
};

// Served on the network (--listen), as a home cockpit: a second loopback
// address stands for the home network's.
class KeyedServerTest : public ServerTest {
 protected:
  static constexpr const char* kOwnerKey = "owner-key-0123456789abcdef";
  static constexpr const char* kViewerKey = "viewer-key-0123456789abcdef";
  KeyedServerTest() {
    listen_ = "127.0.0.2";
    keys_ = {.owner = kOwnerKey, .viewer = kViewerKey};
  }
  std::string cookie(const std::string& key) const {
    return live::key_cookie_name(port_) + "=" + key;
  }
  std::unique_ptr<Tab> open_tab_with(const std::string& key) {
    auto tab = std::make_unique<Tab>(connect());
    tab->set_option(websocket::stream_base::decorator(
        [c = cookie(key)](websocket::request_type& r) { r.set(http::field::cookie, c); }));
    handshake(*tab);
    return tab;
  }
};

TEST_F(ServerTest, ATabThatStopsReadingHoldsUpNoOtherAndIsClosed) {
  // Long enough that the tab that reads is never closed on a loaded machine.
  start(/*picture_wait_s=*/5);
  auto tab = open_tab();
  // The demo flight changes the panel every frame: a tab that keeps up takes
  // picture after picture. Its rate alone and beside a tab that stopped
  // reading, over stretches of the same length: each stretch flies the same
  // first seconds of the demo from the same state (the cruise preset), as the
  // demo's pictures grow and shrink by twice from one phase of its flight to
  // another. The stretches go alone, beside, beside, alone (twice), so that
  // the machine's other work, as it comes and goes, weighs on both alike.
  constexpr double kStretchSeconds = 1.5;
  const auto stretch = [&] {
    check(write(*tab, "preset cruise"), "write");
    check(write(*tab, "demo on"), "write");
    return take_pictures_for(*tab, kStretchSeconds);
  };
  check(write(*tab, "demo on"), "write");
  take_pictures(*tab, 10);
  int alone = 0, beside = 0;
  const auto stretch_beside_a_stalled_tab = [&] {
    // A tab that has its first picture and never takes it.
    auto stalled = open_tab();
    receive_picture(*stalled);
    beside += stretch();
  };
  for (int round = 0; round < 2; ++round) {
    alone += stretch();
    stretch_beside_a_stalled_tab();
    stretch_beside_a_stalled_tab();
    alone += stretch();
  }
  EXPECT_GE(beside, 0.9 * alone) << "pictures beside a stalled tab " << beside << ", alone "
                                 << alone;
  // A tab that stops reading for good is closed after the wait, while the
  // other goes on: its socket ends with what was sent before, then the close.
  auto stalled = open_tab();
  receive_picture(*stalled);
  take_pictures_for(*tab, 6.5);
  beast::error_code ec;
  for (;;) {
    beast::flat_buffer buffer;
    ec = read(*stalled, buffer);
    if (ec) break;
  }
  EXPECT_TRUE(ec == websocket::error::closed || ec == asio::error::eof ||
              ec == asio::error::connection_reset)
      << ec.message();
  take_pictures(*tab, 10);
  stop();
  EXPECT_NE(log_.str().find("closed: took no picture for 5 s"), std::string::npos) << log_.str();
}

TEST_F(ServerTest, IdleSocketsAndHalfSentRequestsDoNotLockThePageOut) {
  start();
  std::vector<std::unique_ptr<Tab>> idle;
  std::vector<tcp::socket> half_sent;
  for (int i = 0; i < 50; ++i) {
    idle.push_back(open_tab());
    half_sent.push_back(connect());
    const std::string half = "GET / HTTP/1.1\r\nHo";
    check(within_deadline(
              half_sent.back(),
              [&](auto done) { asio::async_write(half_sent.back(), asio::buffer(half), done); },
              "write"),
          "write");
  }
  EXPECT_EQ(get(host_name(), "/"), http::status::ok);
  auto fresh = open_tab();
  check(write(*fresh, "demo on"), "write");
  take_pictures(*fresh, 5);
}

TEST_F(ServerTest, AFloodFromATabThatNeverReadsClosesItWithinABound) {
  start();
  reset_peak_resident();
  const long before_kib = status_kib("VmRSS");
  auto flood = open_tab();
  const std::string bad(200, 'x');
  beast::error_code ec;
  for (int i = 0; i < 1'000'000 && !ec; ++i) ec = write(*flood, bad);
  EXPECT_TRUE(ec) << "a million bad messages were all taken";
  // The inbox holds at most kMaxWaitingMessages a tab, and each refusal
  // gets one reply a frame: the flood costs the bench little, at its peak
  // too.
  EXPECT_LT(status_kib("VmHWM") - before_kib, 64 * 1024);
  auto tab = open_tab();
  take_pictures(*tab, 1);
  stop();
  EXPECT_NE(log_.str().find("closed: sent more than 256 messages between two frames"),
            std::string::npos)
      << log_.str();
}

TEST_F(ServerTest, PingsGetPongsAndACloseIsEchoed) {
  start();
  auto tab = open_tab();
  bool pong = false;
  tab->control_callback([&](websocket::frame_type kind, beast::string_view payload) {
    pong = pong || (kind == websocket::frame_type::pong && payload == "are you there");
  });
  check(within_deadline(
            tab->next_layer(), [&](auto done) { tab->async_ping("are you there", done); }, "ping"),
        "ping");
  take_pictures(*tab, 1);
  while (!pong) {
    beast::flat_buffer buffer;
    check(read(*tab, buffer), "read");  // a text or picture; the pong comes between them
  }
  // Waits for the bench's close.
  const beast::error_code ec = within_deadline(
      tab->next_layer(), [&](auto done) { tab->async_close(websocket::close_code::normal, done); },
      "close");
  EXPECT_FALSE(ec) << ec.message();
}

// A frame that breaks the protocol closes its connection unread: the demo
// flight it asks for does not start.
TEST_F(ServerTest, FramesThatBreakTheProtocolCloseTheConnection) {
  start();
  const std::string demo_on = "demo on";
  std::string masked = demo_on;
  const unsigned char mask[4] = {1, 2, 3, 4};
  for (std::size_t i = 0; i < masked.size(); ++i) masked[i] = char(masked[i] ^ mask[i % 4]);
  const struct {
    const char* name;
    std::string frame;
  } cases[] = {
      {"compressed (RSV1) without the extension",
       std::string{char(0xC1), char(0x80 | demo_on.size())} +
           std::string(reinterpret_cast<const char*>(mask), 4) + masked},
      {"not masked", std::string{char(0x81), char(demo_on.size())} + demo_on},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tab = open_tab();
    tcp::socket& socket = tab->next_layer();
    check(within_deadline(
              socket, [&](auto done) { asio::async_write(socket, asio::buffer(c.frame), done); },
              "write"),
          "write");
    beast::error_code ec;
    std::array<char, 65536> sink;
    while (!ec)
      ec = within_deadline(
          socket, [&](auto done) { socket.async_read_some(asio::buffer(sink), done); }, "read");
    EXPECT_EQ(ec, asio::error::eof) << ec.message();
  }
  auto tab = open_tab();
  bool demo_message = false;
  for (const std::string& text : take_pictures(*tab, 1))
    if (text.find("\"type\":\"demo\"") != std::string::npos) {
      demo_message = true;
      EXPECT_NE(text.find("\"running\":false"), std::string::npos) << text;
    }
  EXPECT_TRUE(demo_message);
}

TEST_F(ServerTest, OnlyThePanelsOwnHostNamesAreAnswered) {
  start();
  const std::string port = std::to_string(port_);
  EXPECT_EQ(get(host_name(), "/"), http::status::ok);
  EXPECT_EQ(get("localhost:" + port, "/"), http::status::ok);
  EXPECT_EQ(get(host_name(), "/panel", /*upgrade=*/true), http::status::switching_protocols);
  for (const std::string& foreign :
       std::vector<std::string>{"rebound.example:" + port, "127.0.0.1:1", "127.0.0.1", ""}) {
    SCOPED_TRACE(foreign);
    EXPECT_EQ(get(foreign, "/"), http::status::forbidden);
    EXPECT_EQ(get(foreign, "/panel", /*upgrade=*/true), http::status::forbidden);
  }
  // A page of another site, whatever host it names.
  EXPECT_EQ(get(host_name(), "/panel", /*upgrade=*/true, "http://rebound.example"),
            http::status::forbidden);
  EXPECT_EQ(get(host_name(), "/panel", /*upgrade=*/true, "http://" + host_name()),
            http::status::switching_protocols);
}

TEST_F(ServerTest, SigtermStopsTheBenchWhateverItsTabsDo) {
  start();
  auto stalled = open_tab();
  auto tab = open_tab();
  check(write(*tab, "demo on"), "write");
  take_pictures(*tab, 10);
  std::raise(SIGTERM);
  ASSERT_EQ(served_.wait_for(kGiveUp), std::future_status::ready);
  served_.get();
  EXPECT_NE(out_.str().find("Live panel stopped."), std::string::npos);
}

// Whatever is asked for, page, file or socket, only a request with a valid
// key gets an answer; everything else gets 401, the host check holds with a
// key too, and a key in the address is moved into a cookie.
TEST_F(KeyedServerTest, EveryRequestNeedsAValidKey) {
  start();
  const std::string owner = kOwnerKey;
  const std::string wrong = owner.substr(0, owner.size() - 1) + "0";
  const struct {
    const char* name;
    std::string target;
    std::string cookie;
    bool upgrade;
    http::status status;
  } cases[] = {
      {"the page without a key", "/", "", false, http::status::unauthorized},
      {"a script without a key", "/main.js", "", false, http::status::unauthorized},
      {"a window page without a key", "/window/1012", "", false, http::status::unauthorized},
      {"the start page without a key", "/start", "", false, http::status::unauthorized},
      {"the socket without a key", "/panel", "", true, http::status::unauthorized},
      {"an empty key", "/?key=", "", false, http::status::unauthorized},
      {"a wrong key", "/?key=" + wrong, "", false, http::status::unauthorized},
      {"the key less its last character", "/?key=" + owner.substr(0, owner.size() - 1), "", false,
       http::status::unauthorized},
      {"the key and more", "/?key=" + owner + "0", "", false, http::status::unauthorized},
      {"a very long key", "/?key=" + std::string(6000, 'a'), "", false, http::status::unauthorized},
      {"a wrong key in the cookie", "/", cookie(wrong), false, http::status::unauthorized},
      {"the key in another bench's cookie", "/", "panel_key_1=" + owner, false,
       http::status::unauthorized},
      {"a wrong key in the address beats a good cookie", "/?key=" + wrong, cookie(owner), false,
       http::status::unauthorized},
      {"the socket with a wrong cookie", "/panel", cookie(wrong), true, http::status::unauthorized},
      {"the key in the address", "/?key=" + owner, "", false, http::status::see_other},
      {"the viewer's key in the address", "/start?key=" + std::string(kViewerKey), "", false,
       http::status::see_other},
      {"the page with the cookie", "/", cookie(owner), false, http::status::ok},
      {"a window page with the cookie", "/window/1012", "a=1; " + cookie(owner) + "; b=2", false,
       http::status::ok},
      {"a window the panel lacks", "/window/1013", cookie(owner), false, http::status::not_found},
      {"the socket with the cookie", "/panel", cookie(owner), true,
       http::status::switching_protocols},
      {"the socket with the viewer's cookie", "/panel", cookie(kViewerKey), true,
       http::status::switching_protocols},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto response = fetch(host_name(), c.target, c.upgrade, "", c.cookie);
    EXPECT_EQ(response.result(), c.status);
    // However it is answered, the key does not come back in the body.
    EXPECT_EQ(response.body().find(owner), std::string::npos);
  }
  // A key replayed through another name for this machine, or from another
  // site's page, is refused all the same.
  EXPECT_EQ(
      fetch("rebound.example:" + std::to_string(port_), "/", false, "", cookie(owner)).result(),
      http::status::forbidden);
  EXPECT_EQ(fetch(host_name(), "/panel", true, "http://rebound.example", cookie(owner)).result(),
            http::status::forbidden);
  stop();
  EXPECT_EQ(log_.str().find(owner), std::string::npos) << "a key in the log";
  EXPECT_EQ(out_.str().find(owner), out_.str().rfind(owner)) << "the key printed more than once";
}

TEST_F(KeyedServerTest, TheKeyInTheAddressBecomesACookieAndLeavesTheAddress) {
  start();
  const auto response = fetch(host_name(), "/window/1012?test&key=" + std::string(kOwnerKey));
  ASSERT_EQ(response.result(), http::status::see_other);
  EXPECT_EQ(response[http::field::location], "/window/1012?test");
  EXPECT_EQ(response[http::field::set_cookie],
            cookie(kOwnerKey) + "; HttpOnly; SameSite=Strict; Path=/; Max-Age=34560000");
}

TEST_F(KeyedServerTest, AnswersCarryHeadersThatKeepOtherSitesOut) {
  start();
  for (const auto& [target, c] : std::vector<std::pair<std::string, std::string>>{
           {"/", ""}, {"/", cookie(kOwnerKey)}, {"/start", cookie(kOwnerKey)}}) {
    SCOPED_TRACE(target + " " + c);
    const auto response = fetch(host_name(), target, false, "", c);
    EXPECT_EQ(response["X-Frame-Options"], "DENY");
    EXPECT_NE(response["Content-Security-Policy"].find("frame-ancestors 'none'"),
              std::string::npos);
    EXPECT_EQ(response["X-Content-Type-Options"], "nosniff");
    EXPECT_EQ(response["Cross-Origin-Resource-Policy"], "same-origin");
    EXPECT_EQ(response["Cross-Origin-Opener-Policy"], "same-origin");
    EXPECT_EQ(response["Referrer-Policy"], "no-referrer");
    EXPECT_EQ(response[http::field::cache_control], "no-store");
  }
}

// The start page links every window, its title escaped, and its code holds
// the visitor's own key: a viewer passes on no owner's key.
TEST_F(KeyedServerTest, TheStartPageGivesEachVisitorTheirOwnKey) {
  start();
  const std::string owner_page = fetch(host_name(), "/start", false, "", cookie(kOwnerKey)).body();
  EXPECT_NE(owner_page.find("href=\"/window/1012\">Radio &lt;stack&gt;</a>"), std::string::npos);
  EXPECT_NE(owner_page.find("http://" + host_name() + "/start?key=" + kOwnerKey),
            std::string::npos);
  EXPECT_NE(owner_page.find("<svg"), std::string::npos) << "no code to scan";
  const std::string viewer_page =
      fetch(host_name(), "/start", false, "", cookie(kViewerKey)).body();
  EXPECT_EQ(viewer_page.find(kOwnerKey), std::string::npos);
  EXPECT_NE(viewer_page.find(std::string("/start?key=") + kViewerKey), std::string::npos);
}

// The bench, not the page, keeps a viewer from pressing: its press is
// refused and the panel stays as it was.
TEST_F(KeyedServerTest, AViewersTabWatchesButPressesNothing) {
  start();
  auto viewer = open_tab_with(kViewerKey);
  take_pictures(*viewer, 1);
  viewer->text(true);
  check(write(*viewer, "demo on"), "write");
  bool refused = false;
  while (!refused) {
    beast::flat_buffer buffer;
    check(read(*viewer, buffer), "read");
    const std::string bytes = beast::buffers_to_string(buffer.data());
    refused = viewer->got_text() && bytes.find("only watches") != std::string::npos;
  }
  auto owner = open_tab_with(kOwnerKey);
  bool demo_message = false;
  for (const std::string& text : take_pictures(*owner, 1)) {
    if (text.find("\"type\":\"demo\"") == std::string::npos) continue;
    demo_message = true;
    EXPECT_NE(text.find("\"running\":false"), std::string::npos) << text;
  }
  EXPECT_TRUE(demo_message);
}

// Keys go with serving on the network; a key file that is not right stops
// the bench before it serves, naming the file and line.
TEST(ServeCommand, KeyFilesAreForTheNetworkAndAreCheckedBeforeServing) {
  const std::string bad_keys = ::testing::TempDir() + "bad_keys.txt";
  std::ofstream(bad_keys) << "# keys\nshort\n";
  const struct {
    cli::ServeArguments args;
    const char* error;
  } cases[] = {
      {{.key_file = bad_keys}, "--key-file is for serving on the network"},
      {{.lan = true, .key_file = bad_keys}, "bad_keys.txt:2: a key has 16 to 128 characters"},
      {{.listen = "127.0.0.2", .key_file = "/nonexistent/keys"}, "cannot read key file"},
      {{.listen = "127.0.0.2", .lan = true}, "--listen ADDR or --lan, not both"},
      {{.listen = "panel.home"}, "bad listen address 'panel.home'"},
  };
  host::Host host;
  for (const auto& c : cases) {
    std::ostringstream out, err;
    try {
      cli::serve_command(host, c.args, out, err);
      ADD_FAILURE() << "served expecting " << c.error;
    } catch (const host::HostError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  std::remove(bad_keys.c_str());
}

TEST(HostNames, OnlyTheListenAddressAndLoopbackNamesWithThePort) {
  const struct {
    const char* host;
    const char* listen;
    int port;
    bool own;
  } cases[] = {
      {"127.0.0.1:8080", "127.0.0.1", 8080, true},
      {"LocalHost:8080", "127.0.0.1", 8080, true},
      {"[::1]:8080", "::1", 8080, true},
      {"127.0.0.1:8081", "127.0.0.1", 8080, false},
      {"127.0.0.1", "127.0.0.1", 8080, false},
      {"127.0.0.1", "127.0.0.1", 80, true},
      {"attacker.example:8080", "127.0.0.1", 8080, false},
      {"localhost.attacker.example:8080", "127.0.0.1", 8080, false},
      {"127.0.0.2:8080", "127.0.0.2", 8080, true},
      {"127.0.0.2:8080", "127.0.0.1", 8080, false},
      {"192.168.1.20:8080", "0.0.0.0", 8080, true},
      {"[fe80::1]:8080", "::", 8080, true},
      {"panel.home:8080", "0.0.0.0", 8080, false},
      {"[::1:8080", "::1", 8080, false},
      {"", "127.0.0.1", 8080, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(live::own_host_name(c.host, c.listen, c.port), c.own) << c.host << " on " << c.listen;
  EXPECT_TRUE(live::own_origin("", "127.0.0.1:8080"));
  EXPECT_TRUE(live::own_origin("http://127.0.0.1:8080", "127.0.0.1:8080"));
  EXPECT_FALSE(live::own_origin("http://attacker.example", "127.0.0.1:8080"));
  EXPECT_FALSE(live::own_origin("https://127.0.0.1:8080", "127.0.0.1:8080"));
}

}  // namespace
