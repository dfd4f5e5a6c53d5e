/*
 * Links the bench to FlightGear over IPv4 UDP. parse_address reads [HOST:]PORT[,PORT_BACK] text
 * into an Address. UdpLink receives on PORT through a nonblocking bound socket and, only when
 * PORT_BACK is given, sends through a second connected socket. poll drains waiting datagrams into
 * a callback, and the link closes both descriptors on destruction.
 */
#include "host/flight/flightgear_udp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "host/core/host.h"
#include "host/flight/flightgear_link.h"
#include "host/core/parse.h"

namespace live::flightgear {
namespace {

constexpr long long kHighestPort = 65535;
// Datagrams a frame takes at most, so that a flood cannot hold the frame.
constexpr int kMaxPacketsPerPoll = 256;

// Port 0, ports above 65535 and non-integers throw; `whole` is the full address text and is used
// only in the message.
int port_number(std::string_view text, std::string_view whole) {
  const auto port = host::parse_integer(std::string(text));
  if (!port || *port < 1 || *port > kHighestPort)
    throw host::HostError("bad FlightGear address '" + std::string(whole) +
                          "' (expected [HOST:]PORT[,PORT_BACK] with ports 1 to 65535)");
  return static_cast<int>(*port);
}

sockaddr_in socket_address(const std::string& host, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  // inet_pton takes dotted IPv4 only, so a host name is rejected rather than looked up.
  if (inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1)
    throw host::HostError("bad FlightGear host '" + host + "' (expected an IPv4 address)");
  return a;
}

}  // namespace

Address parse_address(std::string_view text) {
  Address a;
  std::string_view rest = text;
  if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
    a.host = std::string(rest.substr(0, colon));
    rest.remove_prefix(colon + 1);
    in_addr probe{};
    if (inet_pton(AF_INET, a.host.c_str(), &probe) != 1)
      throw host::HostError("bad FlightGear host '" + a.host + "' (expected an IPv4 address)");
  }
  const auto comma = rest.find(',');
  // With no comma, substr takes the whole rest, and port_back stays unset.
  a.port = port_number(rest.substr(0, comma), text);
  if (comma != std::string_view::npos) a.port_back = port_number(rest.substr(comma + 1), text);
  return a;
}

UdpLink::UdpLink(const Address& address) : address_(address) {
  // FlightGear on another machine sends to this one: bind every address
  // then, the loopback address otherwise.
  const bool local = address.host.rfind("127.", 0) == 0;
  sockaddr_in bind_to = socket_address(local ? address.host : "0.0.0.0", address.port);
  in_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (in_ < 0 || ::bind(in_, reinterpret_cast<sockaddr*>(&bind_to), sizeof bind_to) != 0) {
    // errno is read before close, which could overwrite it.
    const std::string reason = std::strerror(errno);
    if (in_ >= 0) ::close(in_);
    throw host::HostError("cannot receive FlightGear's data on UDP port " +
                          std::to_string(address.port) + ": " + reason);
  }
  if (address.port_back) {
    out_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to = socket_address(address.host, *address.port_back);
    if (out_ < 0 || ::connect(out_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
      const std::string reason = std::strerror(errno);
      ::close(in_);
      if (out_ >= 0) ::close(out_);
      throw host::HostError("cannot send to FlightGear on UDP port " +
                            std::to_string(*address.port_back) + ": " + reason);
    }
  }
}

UdpLink::~UdpLink() {
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
}

void UdpLink::poll(const std::function<void(std::string_view)>& on_packet) {
  // One byte more than a packet may have, so that a longer one shows as such.
  char buffer[kMaxPacketBytes + 1];
  for (int i = 0; i < kMaxPacketsPerPoll; ++i) {
    // MSG_TRUNC makes recv report the datagram's full length, so an oversize packet reaches the
    // callback clipped to kMaxPacketBytes + 1 bytes. A negative return, from an empty queue or an
    // error, ends the poll.
    const ssize_t n = ::recv(in_, buffer, sizeof buffer, MSG_TRUNC);
    if (n < 0) return;
    const auto length = static_cast<std::size_t>(n);
    on_packet(std::string_view(buffer, length < sizeof buffer ? length : sizeof buffer));
  }
}

bool UdpLink::send(const std::string& line) {
  if (out_ < 0) return false;
  // True only when the whole line went out as one datagram.
  return ::send(out_, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
}

}  // namespace live::flightgear
