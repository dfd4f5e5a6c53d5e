// The FlightGear link's sockets over 127.0.0.1, as both builds run them
// (Winsock under the Windows bench): datagrams in, one too long seen as
// such, input lines out, and addresses refused by their text.

// clang-format off
#include <utility>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
// clang-format on

#include "links/flightgear_udp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/core/host.h"
#include "links/flightgear_link.h"

namespace {

namespace asio = boost::asio;
namespace fg = links::flightgear;
using udp = asio::ip::udp;

// Datagrams on the loopback arrive at once, but a fault must fail the test,
// not hang it.
constexpr auto kGiveUpAfter = std::chrono::seconds(20);

bool wait_until(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

udp::endpoint loopback(int port) {
  return {asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port)};
}

// A port nobody holds now (the link binds it just after).
int free_port(asio::io_context& io) {
  udp::socket probe(io, loopback(0));
  return probe.local_endpoint().port();
}

TEST(FlightGearUdp, DatagramsComeInAndInputLinesGoBack) {
  asio::io_context io;
  udp::socket flightgear(io, loopback(0));  // FlightGear's input port
  flightgear.non_blocking(true);
  const int link_port = free_port(io);
  fg::UdpLink link(
      {.host = "127.0.0.1", .port = link_port, .port_back = flightgear.local_endpoint().port()});

  // Each datagram says it came as it comes, without a poll: it wakes the
  // panel's frame.
  std::atomic<int> arrivals{0};
  link.on_arrival([&] { ++arrivals; });
  const std::string packet = "12.5,4500,29.92\n";
  const std::string too_long(fg::kMaxPacketBytes + 100, '1');
  flightgear.send_to(asio::buffer(packet), loopback(link_port));
  flightgear.send_to(asio::buffer(too_long), loopback(link_port));
  ASSERT_TRUE(wait_until([&] { return arrivals >= 2; }));
  std::vector<std::string> received;
  link.poll([&](std::string_view bytes) { received.emplace_back(bytes); });
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0], packet);
  // Cut, but longer than any packet: the link drops it as too long.
  EXPECT_GT(received[1].size(), fg::kMaxPacketBytes);
  received.clear();
  link.poll([&](std::string_view bytes) { received.emplace_back(bytes); });
  EXPECT_TRUE(received.empty());

  const std::string line = "/controls/engines/engine/throttle=0.5\n";
  ASSERT_TRUE(link.send(line));
  std::string heard(fg::kMaxPacketBytes, '\0');
  std::size_t length = 0;
  ASSERT_TRUE(wait_until([&] {
    boost::system::error_code ec;
    length = flightgear.receive(asio::buffer(heard), 0, ec);
    return !ec;
  }));
  EXPECT_EQ(heard.substr(0, length), line);
}

TEST(FlightGearUdp, AFloodWaitsAtTheBoundAndTheRestComesAfterAPoll) {
  asio::io_context io;
  udp::socket flightgear(io, loopback(0));
  const int link_port = free_port(io);
  fg::UdpLink link({.host = "127.0.0.1", .port = link_port, .port_back = std::nullopt});
  std::atomic<std::size_t> arrivals{0};
  link.on_arrival([&] { ++arrivals; });
  const std::size_t flood = fg::kMaxWaitingPackets + 40;
  const auto send = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      flightgear.send_to(asio::buffer(std::to_string(i) + "\n"), loopback(link_port));
  };
  // The bound's worth first, so that the system's buffer never has to hold
  // more than the rest.
  send(0, fg::kMaxWaitingPackets);
  ASSERT_TRUE(wait_until([&] { return arrivals >= fg::kMaxWaitingPackets; }));
  send(fg::kMaxWaitingPackets, flood);
  // The link takes no more until the frame has taken what waits.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(arrivals, fg::kMaxWaitingPackets);
  std::vector<std::string> received;
  const auto take = [&] { link.poll([&](std::string_view b) { received.emplace_back(b); }); };
  take();
  ASSERT_EQ(received.size(), fg::kMaxWaitingPackets);
  ASSERT_TRUE(wait_until([&] { return arrivals >= flood; }));
  take();
  ASSERT_EQ(received.size(), flood);
  for (std::size_t i = 0; i < flood; ++i) EXPECT_EQ(received[i], std::to_string(i) + "\n");
}

TEST(FlightGearUdp, LinkWithoutPortBackSendsNothing) {
  asio::io_context io;
  fg::UdpLink link({.host = "127.0.0.1", .port = free_port(io), .port_back = std::nullopt});
  EXPECT_FALSE(link.send("/controls/engines/engine/throttle=0.5\n"));
}

TEST(FlightGearUdp, AddressesAreReadOrRefusedByTheirText) {
  const auto parsed = fg::parse_address("10.0.0.2:5500,5501");
  EXPECT_EQ(parsed.host, "10.0.0.2");
  EXPECT_EQ(parsed.port, 5500);
  EXPECT_EQ(parsed.port_back, 5501);
  EXPECT_EQ(fg::parse_address("5500").host, "127.0.0.1");
  for (const char* bad : {"localhost:5500", ":5500", "1.2.3:5500", "0", "70000", "5500,0"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(fg::parse_address(bad), host::HostError);
  }
}

TEST(FlightGearUdp, APortInUseIsRefusedByName) {
  asio::io_context io;
  udp::socket holder(io, loopback(0));
  try {
    fg::UdpLink link(
        {.host = "127.0.0.1", .port = holder.local_endpoint().port(), .port_back = std::nullopt});
    FAIL() << "bound a port in use";
  } catch (const host::HostError& e) {
    EXPECT_NE(std::string(e.what()).find("UDP port"), std::string::npos) << e.what();
  }
}

}  // namespace
