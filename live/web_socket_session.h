// A tab's WebSocket: its messages go to the inbox as they come; what the
// frame loop sends it is queued and written one at a time, and a tab that
// reads nothing it is sent, or sends too much, is closed.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "live/server_network.h"

namespace live {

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
      self->net_.inbox.push({Inbound::Kind::kConnect, self->id_, {}, 0, self->tab_kind_, {}});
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
               net_.seconds_since_start(),
               {},
               {}};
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
    net_.inbox.push({Inbound::Kind::kClose, id_, reason, 0, {}, {}});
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

}  // namespace live
