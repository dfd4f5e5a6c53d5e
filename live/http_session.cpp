/*
 * Answers one HTTP connection by reading a single request without a body and checking its Host
 * header and, on the network, its key. It then serves a page file, the start page, or a window's
 * page, manifest or icon. A WebSocket upgrade goes to WebSocketSession, and an ask waits in
 * net_.asked until the frame loop replies through answer_asked. The session is kept alive by the
 * shared_ptr captured in its pending read or write, or held in net_.asked. Every response carries
 * the guard headers and ends the connection.
 */
#include "live/http_session.h"

#include <memory>
#include <utility>

#include "live/host_names.h"
#include "live/qr_code.h"
#include "live/server.h"
#include "live/web_socket_session.h"

namespace live {

// Every answer, refusals too: no other site frames it, reads it or learns
// its address (with a key in it) from a Referer; nothing is kept in caches.
static void guard(http::response<http::string_body>& response) {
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

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(Network& net, tcp::socket&& socket)
      : net_(net), count_(net), stream_(std::move(socket)) {}

  void start() {
    // A body limit of 0 makes the parser fail on any request with a body, and the timeout bounds
    // the whole read.
    parser_.header_limit(kMaxRequestHeaderBytes);
    parser_.body_limit(0);
    stream_.expires_after(kRequestTimeout);
    http::async_read(stream_, buffer_, parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       // On a read error nothing is written; the session ends when the last
                       // shared_ptr, this lambda's, goes.
                       if (!ec) self->answer();
                     });
  }

 private:
  void answer() {
    http::request<http::empty_body> request = parser_.release();
    const std::string host(request[http::field::host]);
    // The Host check comes before the key, so a page reached by rebinding gets 403 even when it
    // carries a valid key.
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
      // A key in the address wins over the cookie; the cookie's name depends on the port.
      const std::string_view presented =
          in_address ? *in_address : cookie_value(cookies, key_cookie_name(net_.port)).value_or("");
      access = access_of(net_.keys, presented);
      if (access == Access::kNone) return refuse(http::status::unauthorized);
      // Only a plain GET is redirected (303) to the same target without the key, setting the
      // cookie; a socket upgrade goes on with the key from its address.
      if (in_address && !upgrade && request.method() == http::verb::get)
        return redirect(target_without(target, kKeyQueryName),
                        key_cookie(key_cookie_name(net_.port), *in_address));
    }

    if (upgrade) {
      if (path != kSocketPath) return refuse(http::status::not_found);
      // The Origin check applies to sockets only.
      if (!own_origin(std::string(request[http::field::origin]), host))
        return refuse(http::status::forbidden);
      // A viewer's key makes a tab that only watches.
      const LivePanel::TabKind kind{
          .watches_only = access == Access::kViewer,
          .waits_for_zoom = query_value(target, kPicturesQueryName) == kPicturesAtZoom};
      // The stream moves into the WebSocketSession; this session ends once nothing else holds it.
      std::make_shared<WebSocketSession>(net_, std::move(stream_), kind)->start(std::move(request));
      return;
    }
    if (request.method() != http::verb::get) return refuse(http::status::method_not_allowed);
    if (path == kStartPagePath) return start_page(host, access);
    // Every known window's page is the same file. A key with no window falls through to the lookup
    // of page files below.
    if (window_of_path(path, kWindowPagePrefix, "", net_.windows))
      return serve_file(*page_file(kWindowPageFile));
    if (const WindowLink* w = window_of_path(path, kManifestPrefix, ".webmanifest", net_.windows))
      return answer_with("application/manifest+json", window_manifest(*w));
    for (int size_px : kIconSizesPx)
      if (path == "/icon-" + std::to_string(size_px) + ".png") {
        // Each icon size is drawn once, on its first request, and kept in net_.icons.
        auto icon = net_.icons.try_emplace(size_px).first;
        if (icon->second.empty()) icon->second = app_icon_png(size_px);
        return answer_with("image/png", icon->second);
      }
    // Thumbnails and the list of screens need the panel, so they go to the frame loop; only an
    // owner's list includes health.
    if (const WindowLink* w = window_of_path(path, kThumbnailPrefix, ".png", net_.windows))
      return ask({.kind = PageAsk::Kind::kThumbnail, .window = w->key});
    if (path == kScreensPath)
      return ask({.kind = PageAsk::Kind::kScreens, .with_health = access == Access::kOwner});
    const PageFile* file = page_file(path);
    if (!file) return refuse(http::status::not_found);
    serve_file(*file);
  }

 public:
  void answer_with(const char* content_type, std::string body) {
    // Public so that answer_asked can reply; 11 is HTTP/1.1.
    auto response = std::make_shared<http::response<http::string_body>>(http::status::ok, 11);
    response->set(http::field::content_type, content_type);
    response->body() = std::move(body);
    write(response);
  }

 private:
  // What only the frame loop, which has the panel, can answer.
  void ask(const PageAsk& what) {
    // The number comes from net_.next_ask. The entry in net_.asked keeps this session alive until
    // answer_asked replies to it and erases it.
    const std::uint64_t number = net_.next_ask++;
    net_.asked[number] = shared_from_this();
    net_.inbox.push({.kind = Inbound::Kind::kAsk,
                     .connection = number,
                     .bytes = {},
                     .received_s = 0,
                     .tab_kind = {},
                     .ask = what});
  }

  // The start page, its code holding the address this visitor used and the
  // visitor's own key (a viewer passes on only a viewer's key).
  void start_page(const std::string& host, Access access) {
    std::string address, code;
    if (net_.keys.required()) {
      // The address is the Host the visitor used, with the visitor's own level of key. If no code
      // can be made for it, code stays empty and the page still shows the address.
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
    // A 401 adds a line telling the user where the key comes from.
    if (status == http::status::unauthorized)
      response->body() += "Open the address with the key that panel_bench printed.\n";
    write(response);
  }

  void write(std::shared_ptr<http::response<http::string_body>> response) {
    guard(*response);
    // One request per connection. After the write, the sending side is shut down and errors are
    // ignored; the captured response lives until the write is done.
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

void accept_connections(Network& net, tcp::acceptor& acceptor) {
  // Each accept starts the next one, and the loop ends only when the acceptor is cancelled
  // (operation_aborted).
  acceptor.async_accept([&net, &acceptor](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    // On an error, or at kMaxConnections, the socket is dropped and the loop accepts again.
    if (!ec && net.connections < kMaxConnections) {
      // Small messages (a click's picture, a vars text) go out at once, not
      // after the peer's delayed acknowledgement of the last one.
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<HttpSession>(net, std::move(socket))->start();
    }
    // Over the limit the socket is closed as it goes out of scope.
    accept_connections(net, acceptor);
  });
}

void answer_asked(Network& net, std::uint64_t number, const char* content_type, std::string body) {
  auto asked = net.asked.find(number);
  // A number that is not pending, never asked or already answered, does nothing.
  if (asked == net.asked.end()) return;
  asked->second->answer_with(content_type, std::move(body));
  // The entry is erased after answering; the pending write's callback now keeps the session alive.
  net.asked.erase(asked);
}

}  // namespace live
