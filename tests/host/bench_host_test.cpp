// The bench's own behaviour that gauges rely on: fresh module state after a
// reload, variables handed over as floats or integer codes, gauge callbacks
// with their service codes, and safe number parsing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/module_var.h"
#include "host/core/parse.h"
#include "host/core/safe_convert.h"
#include "host_fixture.h"

namespace {

using test_support::HostTest;

class BenchHost : public HostTest {};

TEST_F(BenchHost, LookupVarHandsIntegerVariablesOverInTheLowFourBytes) {
  host.load_module("EngineSwitches");
  host.sim().set_code(23, 0x1850);
  host.sim().set(74, 4500.5);
  gauge::ModuleVar code{.token = 23}, feet{.token = 74}, none{};
  host.on_lookup_var(&code);
  host.on_lookup_var(&feet);
  host.on_lookup_var(&none);
  EXPECT_EQ(gauge::var_code(code), 0x1850u);
  EXPECT_EQ(gauge::var_f64(feet), 4500.5);
  EXPECT_EQ(gauge::var_f64(none), 0.0);
}

TEST_F(BenchHost, UnknownEventsAreLoggedNotFatal) {
  EXPECT_FALSE(host.sim().apply_event(0x1FFFF, 3));
  EXPECT_EQ(host.on_key_event(0x1FFFF, 3), 0);
  ASSERT_EQ(host_log.events().size(), 1u);
  EXPECT_EQ(host_log.events()[0].id, 0x1FFFFu);
}

// Each subscriber keeps what it heard: one log cleared takes nothing from
// another, which hears every event sent; a log gone hears no more.
TEST_F(BenchHost, ClearingOneLogLeavesTheOtherSubscribersTheirEvents) {
  host::HostLog whole(host);
  host.on_key_event(0x1FFFF, 1);
  host.on_key_event(0x1FFFF, 2);
  host_log.clear();
  EXPECT_TRUE(host_log.events().empty());
  EXPECT_TRUE(host_log.calls().empty());
  host.on_key_event(0x1FFFF, 3);
  EXPECT_EQ(whole.events().size(), 3u);
  ASSERT_EQ(host_log.events().size(), 1u);
  EXPECT_EQ(host_log.events()[0].value, 3u);
  { host::HostLog brief(host); }
  host.on_key_event(0x1FFFF, 4);  // the gone log's place is not called
  EXPECT_EQ(whole.events().size(), 4u);
}

// The host holds pointer coordinates to its bound, so that no point minus an
// area's corner overflows, whatever its caller passes.
TEST_F(BenchHost, ExtremePointerCoordinatesAreHeldNotWrapped) {
  host::GaugeInstance& controls = place("PanelViews", "Controls");
  const int extremes[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  for (const int v : extremes) {
    ASSERT_TRUE(host.press(controls, 5, 20).hit);
    host.drag_to(0, v);
    host.drag_to(v, v);
    host.repeat();
    host.release();
    EXPECT_FALSE(host.press(controls, v, 20).hit);
    EXPECT_FALSE(host.press(controls, 5, v).hit);
  }
}

TEST(SafeConvert, EveryDoubleHasADefinedInteger) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(host::to_int32_wrapping(std::nan("")), 0);
  EXPECT_EQ(host::to_int32_wrapping(inf), 0);
  EXPECT_EQ(host::to_int32_wrapping(-inf), 0);
  EXPECT_EQ(host::to_int32_wrapping(4294967296.0 + 5), 5);
  EXPECT_EQ(host::to_int32_wrapping(-1.9), -1);
  EXPECT_EQ(host::to_int32_wrapping(4294967295.0), -1);
  EXPECT_EQ(host::to_int_clamped(1e300), 2147483647);
  EXPECT_EQ(host::to_int_clamped(-1e300), -2147483647 - 1);
}

TEST(Parse, NumbersMustBeWholeAndInRange) {
  EXPECT_EQ(host::parse_integer("0x1850"), 0x1850);
  EXPECT_EQ(host::parse_integer("-5"), -5);
  EXPECT_FALSE(host::parse_integer("5x"));
  EXPECT_FALSE(host::parse_integer(""));
  EXPECT_FALSE(host::parse_integer("99999999999"));
  EXPECT_EQ(host::parse_number("29.92"), 29.92);
  EXPECT_FALSE(host::parse_number("29.92in"));
  EXPECT_TRUE(std::isnan(*host::parse_number("nan")));
}

}  // namespace
