// radioMain placed on a host bench, with its elements by tree index and the
// gauge points of its click areas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace radio_test {

struct Point {
  int x, y;
};

// Tree order: the background, then each child of it before its own children.
enum RadioMainElement : std::size_t {
  kBackground = 0,
  kCom1Knob = 1,
  kCom1Digit4 = 2,  // digits 3, 2, 1 follow, each the child of the one before
  kNav1Knob = 6,
  kNav1Digit4 = 7,
  kTransponderDigit4 = 11,
  kReplyLamp = 15,
  kModeKnob = 16,
  kCom2PowerKnob = 17,
  kTransferButton = 18,
  kCom2InUse = 19,
  kCom2Standby = 20,
  kRadioMainElements = 21,
};

inline constexpr Point kRadioPopupBand{100, 200};
inline constexpr Point kCom1WholeDown{40, 80}, kCom1WholeUp{70, 80};
inline constexpr Point kCom1FractDown{100, 80}, kCom1FractUp{130, 80};
inline constexpr Point kCom1KnobDown{170, 50}, kCom1KnobUp{220, 50};
inline constexpr Point kNav1WholeDown{305, 80}, kNav1WholeUp{335, 80};
inline constexpr Point kNav1FractDown{365, 80}, kNav1FractUp{395, 80};
inline constexpr Point kNav1KnobDown{460, 60}, kNav1KnobUp{510, 60};
inline constexpr Point kModeDown{470, 460}, kModeUp{510, 460};
inline constexpr Point kSquawkDigit1Up{80, 470}, kSquawkDigit2Up{190, 470};
inline constexpr Point kSquawkDigit3Up{290, 470}, kSquawkDigit4Up{390, 470};
inline constexpr Point kStandbyWholeDown{230, 280}, kStandbyWholeUp{260, 280};
inline constexpr Point kStandbyFractDown{295, 280}, kStandbyFractUp{325, 280};
inline constexpr Point kCom2PowerOff{410, 335}, kCom2PowerOn{440, 335};
inline constexpr Point kTransfer{190, 355};

class RadioMainTest : public test_support::HostTest {
 protected:
  host::GaugeInstance& radio = place("RadioStack", "radioMain");

  host::MouseResult click(Point p) { return host.click(radio, p.x, p.y); }
  host::MouseResult press(Point p) { return host.press(radio, p.x, p.y); }
  void clicks(Point p, int n) {
    for (int i = 0; i < n; ++i) click(p);
  }

  // One update, then what an element shows.
  double shown(std::size_t element) {
    host.update(radio);
    return radio.element(element).value;
  }
  std::string text(std::size_t element) {
    host.update(radio);
    return radio.element(element).text;
  }
  // The four drums from digit 4's index, read left to right as digits.
  std::string drums(std::size_t digit4) {
    host.update(radio);
    std::string out;
    for (std::size_t i = digit4 + 4; i-- > digit4;) {
      const double d = radio.element(i).y;
      out += d >= 0 && d <= 9 ? static_cast<char>('0' + static_cast<int>(d)) : '?';
    }
    return out;
  }
  // An update at a tick count.
  double shown_at(double ticks, std::size_t element) {
    host.sim().set(1, ticks);
    return shown(element);
  }

  std::vector<std::uint32_t> event_values() const {
    std::vector<std::uint32_t> out;
    for (const host::SentEvent& e : host_log.events()) out.push_back(e.value);
    return out;
  }
};

}  // namespace radio_test
