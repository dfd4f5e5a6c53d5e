#include "links/flightgear_udp.h"

// clang-format off
// Boost 1.74's coroutine header uses std::exchange without including it.
#include <utility>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/udp.hpp>
// clang-format on

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "host/core/host.h"
#include "host/core/parse.h"
#include "links/flightgear_link.h"

namespace links::flightgear {
namespace {

namespace asio = boost::asio;
using udp = asio::ip::udp;

constexpr long long kHighestPort = 65535;

int port_number(std::string_view text, std::string_view whole) {
  const auto port = host::parse_integer(std::string(text));
  if (!port || *port < 1 || *port > kHighestPort)
    throw host::HostError("bad FlightGear address '" + std::string(whole) +
                          "' (expected [HOST:]PORT[,PORT_BACK] with ports 1 to 65535)");
  return static_cast<int>(*port);
}

asio::ip::address_v4 ipv4_address(const std::string& host) {
  boost::system::error_code ec;
  const auto address = asio::ip::make_address_v4(host, ec);
  if (ec) throw host::HostError("bad FlightGear host '" + host + "' (expected an IPv4 address)");
  return address;
}

udp::endpoint endpoint(const std::string& host, int port) {
  return {ipv4_address(host), static_cast<unsigned short>(port)};
}

}  // namespace

Address parse_address(std::string_view text) {
  Address a;
  std::string_view rest = text;
  if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
    a.host = std::string(rest.substr(0, colon));
    rest.remove_prefix(colon + 1);
    ipv4_address(a.host);
  }
  const auto comma = rest.find(',');
  a.port = port_number(rest.substr(0, comma), text);
  if (comma != std::string_view::npos) a.port_back = port_number(rest.substr(comma + 1), text);
  return a;
}

struct UdpLink::Sockets {
  asio::io_context io;
  udp::socket in{io};
  std::optional<udp::socket> out;
  // One byte more than a packet may have, so that a longer one shows as such
  // (it fills the buffer, or Winsock says it was cut).
  char buffer[kMaxPacketBytes + 1];
  std::mutex mutex;  // guards these two
  std::deque<std::string> waiting;
  bool receiving = false;  // a receive is pending on the link's thread
  // Held while `arrived` is called or changed: once on_arrival() returns,
  // the one it replaced is not running and is never called again.
  std::mutex telling;
  std::function<void()> arrived;
  // The thread waits for work while no receive is pending.
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  std::thread thread;

  // On the link's thread: receives the next datagram, unless enough wait.
  void receive_next() {
    {
      std::lock_guard lock(mutex);
      if (receiving || waiting.size() >= kMaxWaitingPackets) return;
      receiving = true;
    }
    in.async_receive(asio::buffer(buffer),
                     [this](boost::system::error_code ec, std::size_t length) {
                       if (ec == asio::error::operation_aborted) return;
                       if (ec == asio::error::message_size) {
                         length = sizeof buffer;
                         ec = {};
                       }
                       {
                         std::lock_guard lock(mutex);
                         receiving = false;
                         if (!ec) waiting.emplace_back(buffer, length);
                       }
                       if (!ec) {
                         std::lock_guard lock(telling);
                         if (arrived) arrived();
                       }
                       receive_next();
                     });
  }
};

UdpLink::UdpLink(const Address& address) : sockets_(std::make_unique<Sockets>()) {
  // FlightGear on another machine sends to this one: bind every address
  // then, the loopback address otherwise.
  const bool local = address.host.rfind("127.", 0) == 0;
  const udp::endpoint bind_to = endpoint(local ? address.host : "0.0.0.0", address.port);
  boost::system::error_code ec;
  sockets_->in.open(udp::v4(), ec);
  if (!ec) sockets_->in.bind(bind_to, ec);
  if (ec)
    throw host::HostError("cannot receive FlightGear's data on UDP port " +
                          std::to_string(address.port) + ": " + ec.message());
  if (address.port_back) {
    const udp::endpoint to = endpoint(address.host, *address.port_back);
    udp::socket& out = sockets_->out.emplace(sockets_->io);
    out.open(udp::v4(), ec);
    if (!ec) out.connect(to, ec);
    if (ec)
      throw host::HostError("cannot send to FlightGear on UDP port " +
                            std::to_string(*address.port_back) + ": " + ec.message());
  }
  Sockets& s = *sockets_;
  s.receive_next();
  s.thread = std::thread([&s] { s.io.run(); });
}

UdpLink::~UdpLink() {
  sockets_->io.stop();
  sockets_->thread.join();
}

void UdpLink::on_arrival(std::function<void()> arrived) {
  std::lock_guard lock(sockets_->telling);
  sockets_->arrived = std::move(arrived);
}

void UdpLink::poll(const std::function<void(std::string_view)>& on_packet) {
  std::deque<std::string> packets;
  {
    std::lock_guard lock(sockets_->mutex);
    packets.swap(sockets_->waiting);
  }
  // The link's thread stopped receiving when its fill was waiting.
  if (packets.size() >= kMaxWaitingPackets)
    asio::post(sockets_->io, [s = sockets_.get()] { s->receive_next(); });
  for (const std::string& packet : packets) on_packet(packet);
}

bool UdpLink::send(const std::string& line) {
  if (!sockets_->out) return false;
  boost::system::error_code ec;
  const std::size_t sent = sockets_->out->send(asio::buffer(line), 0, ec);
  return !ec && sent == line.size();
}

}  // namespace links::flightgear
