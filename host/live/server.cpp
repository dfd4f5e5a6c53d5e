#include "host/live/server.h"

#include <civetweb.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "host/core/host.h"

namespace live {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr const char* kWebSocketPath = "/panel";
constexpr const char* kServerThreads = "12";

std::atomic<bool> stop_requested{false};

extern "C" void on_stop_signal(int) { stop_requested.store(true); }

struct Inbound {
  enum class Kind { kConnect, kText, kBad, kClose } kind;
  std::uintptr_t serial = 0;
  std::string bytes;
};

// What the civetweb threads share with the frame loop.
struct Exchange {
  std::mutex inbox_mutex;
  std::deque<Inbound> inbox;
  std::mutex connections_mutex;  // held while writing, so a closing socket waits
  std::map<std::uintptr_t, mg_connection*> connections;
  std::atomic<std::uintptr_t> next_serial{1};

  void push(Inbound in) {
    std::lock_guard lock(inbox_mutex);
    inbox.push_back(std::move(in));
  }
};

std::uintptr_t serial_of(const mg_connection* conn) {
  return reinterpret_cast<std::uintptr_t>(mg_get_user_connection_data(conn));
}

int on_page(mg_connection* conn, void*) {
  const mg_request_info* info = mg_get_request_info(conn);
  const PageFile* file = info && info->local_uri ? page_file(info->local_uri) : nullptr;
  if (!file || std::strcmp(info->request_method, "GET") != 0) {
    mg_send_http_error(conn, 404, "%s", "Not found");
    return 404;
  }
  const std::size_t length = std::strlen(file->body);
  mg_printf(conn,
            "HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-Length: %zu\r\n"
            "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
            "Content-Security-Policy: default-src 'self'; connect-src 'self'; "
            "img-src 'self' data:\r\nConnection: close\r\n\r\n",
            file->content_type, length);
  mg_write(conn, file->body, length);
  return 200;
}

// A page of another site open in the same browser may not press the panel's
// switches: a browser's WebSocket names the page it comes from, and only the
// panel's own page is let in. Programs that name no origin are let in too.
bool from_own_page(const mg_connection* conn) {
  const char* origin = mg_get_header(conn, "Origin");
  if (!origin) return true;
  const char* host = mg_get_header(conn, "Host");
  return host && std::string(origin) == std::string("http://") + host;
}

int on_ws_connect(const mg_connection* conn, void* data) {
  if (!from_own_page(conn)) return 1;  // refused before the handshake
  auto* ex = static_cast<Exchange*>(data);
  mg_set_user_connection_data(conn, reinterpret_cast<void*>(ex->next_serial.fetch_add(1)));
  return 0;
}

void on_ws_ready(mg_connection* conn, void* data) {
  auto* ex = static_cast<Exchange*>(data);
  const std::uintptr_t serial = serial_of(conn);
  {
    std::lock_guard lock(ex->connections_mutex);
    ex->connections[serial] = conn;
  }
  ex->push({Inbound::Kind::kConnect, serial, {}});
}

int on_ws_data(mg_connection* conn, int bits, char* bytes, std::size_t length, void* data) {
  auto* ex = static_cast<Exchange*>(data);
  const int opcode = bits & 0x0F;
  const bool final_frame = (bits & 0x80) != 0;
  if (opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) return 0;
  if (opcode == MG_WEBSOCKET_OPCODE_PING || opcode == MG_WEBSOCKET_OPCODE_PONG) return 1;
  const std::uintptr_t serial = serial_of(conn);
  if (opcode == MG_WEBSOCKET_OPCODE_TEXT && final_frame) {
    // The parser refuses anything longer; only its first bytes travel.
    const std::size_t kept = std::min(length, kMaxMessageBytes + 1);
    ex->push({Inbound::Kind::kText, serial, std::string(bytes, kept)});
  } else {
    ex->push({Inbound::Kind::kBad, serial, "only whole text messages are understood"});
  }
  return 1;
}

void on_ws_close(const mg_connection* conn, void* data) {
  auto* ex = static_cast<Exchange*>(data);
  const std::uintptr_t serial = serial_of(conn);
  {
    std::lock_guard lock(ex->connections_mutex);
    ex->connections.erase(serial);
  }
  ex->push({Inbound::Kind::kClose, serial, {}});
}

int on_log(const mg_connection*, const char*) { return 1; }  // civetweb's own log stays quiet

}  // namespace

void serve(LivePanel& live, const ServerOptions& options, std::ostream& out, std::ostream& log) {
  Exchange ex;
  const std::string ports = options.listen.find(':') != std::string::npos
                                ? "[" + options.listen + "]:" + std::to_string(options.port)
                                : options.listen + ":" + std::to_string(options.port);
  const char* config[] = {"listening_ports",          ports.c_str(), "num_threads", kServerThreads,
                          "enable_directory_listing", "no",          nullptr};
  mg_callbacks callbacks{};
  callbacks.log_message = on_log;
  mg_init_library(0);
  mg_context* ctx = mg_start(&callbacks, nullptr, config);
  if (!ctx) {
    mg_exit_library();
    throw host::HostError("cannot listen on " + ports);
  }
  mg_set_request_handler(ctx, "/", on_page, nullptr);
  mg_set_websocket_handler(ctx, kWebSocketPath, on_ws_connect, on_ws_ready, on_ws_data, on_ws_close,
                           &ex);

  mg_server_port port{};
  const int port_number = mg_get_server_ports(ctx, 1, &port) == 1 ? port.port : options.port;
  const std::string host_part =
      options.listen.find(':') != std::string::npos ? "[" + options.listen + "]" : options.listen;
  out << "Live panel: http://" << host_part << ":" << port_number << "/" << std::endl;

  stop_requested.store(false);
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);

  std::map<std::uintptr_t, TabId> tab_of;
  std::map<TabId, std::uintptr_t> serial_of_tab;
  const auto started = std::chrono::steady_clock::now();
  auto next_frame = started;
  const auto frame_time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1 / kFramesPerSecond));
  std::deque<Inbound> batch;
  const auto seconds_since_start = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  while (!stop_requested.load()) {
    if (options.before_messages) options.before_messages(seconds_since_start());
    {
      std::lock_guard lock(ex.inbox_mutex);
      batch.swap(ex.inbox);
    }
    for (Inbound& in : batch) {
      switch (in.kind) {
        case Inbound::Kind::kConnect: {
          const TabId tab = live.connect();
          tab_of[in.serial] = tab;
          serial_of_tab[tab] = in.serial;
          break;
        }
        case Inbound::Kind::kText:
        case Inbound::Kind::kBad: {
          auto it = tab_of.find(in.serial);
          if (it == tab_of.end()) break;
          const auto error = in.kind == Inbound::Kind::kBad ? live.reject(it->second, in.bytes)
                                                            : live.receive(it->second, in.bytes);
          if (error) log << "panel_bench serve: tab " << it->second << ": " << *error << std::endl;
          break;
        }
        case Inbound::Kind::kClose: {
          auto it = tab_of.find(in.serial);
          if (it == tab_of.end()) break;
          live.disconnect(it->second);
          serial_of_tab.erase(it->second);
          tab_of.erase(it);
          break;
        }
      }
    }
    batch.clear();

    const double now_s = seconds_since_start();
    live.frame(now_s);
    if (options.after_frame) options.after_frame(now_s);
    {
      std::lock_guard lock(ex.connections_mutex);
      for (const Outgoing& o : live.take_outgoing()) {
        auto serial = serial_of_tab.find(o.tab);
        if (serial == serial_of_tab.end()) continue;
        auto conn = ex.connections.find(serial->second);
        if (conn == ex.connections.end()) continue;
        mg_websocket_write(conn->second,
                           o.binary ? MG_WEBSOCKET_OPCODE_BINARY : MG_WEBSOCKET_OPCODE_TEXT,
                           o.bytes.data(), o.bytes.size());
      }
    }

    next_frame += frame_time;
    const auto now = std::chrono::steady_clock::now();
    if (next_frame < now) next_frame = now;  // a slow frame does not make the next ones hurry
    std::this_thread::sleep_until(next_frame);
  }
  out << "Live panel stopped." << std::endl;
  mg_stop(ctx);
  mg_exit_library();
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

}  // namespace live
