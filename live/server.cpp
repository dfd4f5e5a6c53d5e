#include "live/server.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "host/core/host.h"
#include "live/http_session.h"
#include "live/page_asks.h"
#include "live/server_network.h"
#include "live/web_socket_session.h"

namespace live {
namespace {

constexpr double kFramesPerSecond = 60;
// Messages wake the frame loop early, but frames come at most this often,
// and turns that only send at most this often.
constexpr auto kMinFrameGap = std::chrono::milliseconds(4);
constexpr auto kMinTurnGap = std::chrono::milliseconds(1);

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
  accept_connections(net, acceptor);
  std::thread network([&net] { net.io.run(); });
  if (options.listening) options.listening(net.port);

  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
#ifdef _WIN32
  SetConsoleCtrlHandler(on_console_stop, TRUE);
#endif

  // A source whose inputs come by themselves (FlightGear's packets) wakes
  // the loop for a frame at once.
  live.wake_sources_with([&net] { net.inbox.wake_for_input(); });
  std::map<ConnectionId, TabId> tab_of;
  std::map<TabId, ConnectionId> connection_of;
  const auto frame_time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1 / kFramesPerSecond));
  std::deque<Inbound> batch;
  PageAsks asks;
  // The loop turns when a message comes, or a frame is due: a frame of the
  // panel when the live panel wants one for what came (live_panel.h), a
  // source woke it, or 1/60 s passed; otherwise (a tab took its picture)
  // only the sending of what the tabs are ready for.
  auto last_frame = std::chrono::steady_clock::now() - frame_time;
  while (!stop_requested.load()) {
    const auto turn_started = std::chrono::steady_clock::now();
    const bool woken_by_source = net.inbox.take(batch);
    bool asked = false;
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
          asks.add(in.connection, in.ask);
          asked = true;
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
    const bool full_frame = live.take_frame_wanted() || woken_by_source || asked ||
                            turn_started - last_frame >= frame_time;
    if (full_frame) last_frame = turn_started;

    const double now_s = net.seconds_since_start();
    for (PageAnswer& a : asks.answer(live, now_s))
      asio::post(net.io, [&net, a = std::move(a)]() mutable {
        answer_asked(net, a.number, a.content_type, std::move(a.body));
      });
    if (full_frame)
      live.frame(now_s);
    else
      live.flush(now_s);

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
  live.wake_sources_with({});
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
