// The frame as the host sees it: the exported tables, gauge headers and the
// seven element-list routines, through a loaded module.
#include <gtest/gtest.h>

#include <cstdint>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

// Adds nothing to HostTest; each test uses the fixture's host and host_log and loads
// EngineSwitches through the host.
class ModuleFrame : public HostTest {};

// Pins the fixed identifier and version words of both exported tables and requires their unused
// words to be zero.
TEST_F(ModuleFrame, TablesCarryTheirIdentifiersAndTheHostServices) {
  host::LoadedModule& m = host.load_module("EngineSwitches");
  EXPECT_EQ(m.import_table()->services_id, 0x0Fu);
  EXPECT_NE(m.import_table()->services, nullptr);
  EXPECT_EQ(m.import_table()->end0, 0u);
  EXPECT_EQ(m.import_table()->end1, 0u);
  const gauge::LinkageTable* l = m.linkage();
  EXPECT_EQ(l->id, 0x13u);
  EXPECT_EQ(l->version, 0x800u);
  EXPECT_EQ(l->reserved0, 0u);
  EXPECT_EQ(l->reserved1, 0u);
  ASSERT_NE(l->init, nullptr);
  ASSERT_NE(l->deinit, nullptr);
  l->init();  // does nothing, any number of times
  l->deinit();
}

// All gauges must share the first gauge's seven routine pointers and header version, with every
// reserved word zero.
TEST_F(ModuleFrame, EveryHeaderSharesOneSetOfRoutinesAndZeroesItsReservedWords) {
  host::LoadedModule& m = host.load_module("EngineSwitches");
  const auto gauges = m.gauges();
  ASSERT_FALSE(gauges.empty());
  const gauge::GaugeHeader* first = gauges.front();
  for (const gauge::GaugeHeader* g : gauges) {
    SCOPED_TRACE(g->name);
    EXPECT_EQ(g->version, 0x320u);
    EXPECT_EQ(g->query, first->query);
    EXPECT_EQ(g->install, first->install);
    EXPECT_EQ(g->initialize, first->initialize);
    EXPECT_EQ(g->update, first->update);
    EXPECT_EQ(g->generate, first->generate);
    EXPECT_EQ(g->draw, first->draw);
    EXPECT_EQ(g->kill, first->kill);
    EXPECT_EQ(g->reserved_a, 0u);
    EXPECT_EQ(g->size2, 0u);
    for (std::uint32_t w : g->reserved_b) EXPECT_EQ(w, 0u);
    for (std::uint32_t w : g->reserved_c) EXPECT_EQ(w, 0u);
    ASSERT_NE(g->elements, nullptr);
    ASSERT_NE(g->elements[0], nullptr);
    // The element list ends at a null entry, so a null second slot means exactly one root, which
    // must point back at its own header.
    EXPECT_EQ(g->elements[1], nullptr) << "exactly one root";
    EXPECT_EQ(g->elements[0]->kind, gauge::kStaticImage);
    EXPECT_EQ(g->elements[0]->gauge, g);
  }
}

// The routines are shared, so calling them through the last gauge must still reach the host with
// the first gauge's root element; this test fixes that behaviour.
TEST_F(ModuleFrame, RoutinesOfTheLastGaugeActOnTheFirstGaugesRoot) {
  host::LoadedModule& m = host.load_module("EngineSwitches");
  const auto gauges = m.gauges();
  const gauge::GaugeHeader* last = gauges.back();
  // The root's address, widened to 64 bits, is what the host log records as the first argument.
  const auto first_root =
      static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(gauges.front()->elements[0]));
  struct Case {
    const char* service;
    std::int32_t (*call)(const gauge::GaugeHeader*, std::uint32_t);
    bool passes_value;
  } const cases[] = {
      {"element_list_query", [](const gauge::GaugeHeader* g, std::uint32_t) { return g->query(); }, false},
      {"element_list_install", [](const gauge::GaugeHeader* g, std::uint32_t v) { return g->install(v); }, true},
      {"element_list_initialize", [](const gauge::GaugeHeader* g, std::uint32_t) { return g->initialize(); }, false},
      {"element_list_update", [](const gauge::GaugeHeader* g, std::uint32_t) { return g->update(); }, false},
      {"element_list_generate", [](const gauge::GaugeHeader* g, std::uint32_t v) { return g->generate(v); }, true},
      {"element_list_plot", [](const gauge::GaugeHeader* g, std::uint32_t) { return g->draw(); }, false},
      {"element_list_kill", [](const gauge::GaugeHeader* g, std::uint32_t) { return g->kill(); }, false},
  };
  // Each routine must return whatever the host service returned, checked for zero, a negative and
  // a large positive result.
  for (std::int32_t host_result : {0, -1, 0x7EADBEEF}) {
    host.element_list_service_result = host_result;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.service);
      // Cleared per case so that exactly one logged call, the routine's own, is seen.
      host_log.clear();
      EXPECT_EQ(c.call(last, 0xFEDCBA98u), host_result);
      ASSERT_EQ(host_log.calls().size(), 1u);
      EXPECT_EQ(host_log.calls()[0].service, c.service);
      EXPECT_EQ(host_log.calls()[0].arg0, first_root);
      // Only install and generate forward the value they are given; the other five log zero as the
      // second argument.
      EXPECT_EQ(host_log.calls()[0].arg1, c.passes_value ? 0xFEDCBA98 : 0);
    }
  }
}

}  // namespace
