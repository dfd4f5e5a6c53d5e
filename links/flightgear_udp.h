// The FlightGear link's sockets (Boost.Asio: the same code over Winsock on
// Windows): FlightGear's output stream arrives on one UDP port, the panel's
// input lines go to another.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace links::flightgear {

// `--flightgear [HOST:]PORT[,PORT_BACK]`: FlightGear's host (127.0.0.1 if
// not named), the port its output reaches us on, and the port its input
// protocol listens on (none: the panel only follows FlightGear).
struct Address {
  std::string host = "127.0.0.1";
  int port = 0;
  std::optional<int> port_back;
};
// Throws host::HostError naming the bad value.
Address parse_address(std::string_view text);

// Datagrams waiting for a frame at most, so that a flood cannot hold the
// frame nor fill the memory.
inline constexpr std::size_t kMaxWaitingPackets = 256;

// Datagrams are received on a thread of the link's own as they come, so that
// FlightGear's values can wake the panel's frame at once; they wait for
// poll(), at most kMaxWaitingPackets of them (the system's buffer holds the
// rest, and drops what it cannot).
class UdpLink {
 public:
  // Binds the receiving port. Throws host::HostError when it cannot.
  explicit UdpLink(const Address& address);
  ~UdpLink();
  UdpLink(const UdpLink&) = delete;
  UdpLink& operator=(const UdpLink&) = delete;

  // Called, on the link's thread, when a datagram comes; empty: nothing is.
  void on_arrival(std::function<void()> arrived);
  // Every datagram waiting, in the order they came, without blocking.
  void poll(const std::function<void(std::string_view)>& on_packet);
  // One input line to FlightGear; false when it could not go (or there is
  // no port back).
  bool send(const std::string& line);

 private:
  struct Sockets;
  std::unique_ptr<Sockets> sockets_;
};

}  // namespace links::flightgear
