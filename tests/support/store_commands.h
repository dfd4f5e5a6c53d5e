// For a source tested alone, without a panel: the variables its commands
// set, written to the store as the panel would.
#pragma once

#include <variant>

#include "host/core/simulator.h"
#include "host/panel/panel_command.h"

namespace test_support {

inline host::RunCommand into_store(host::Simulator& sim) {
  return [&sim](const host::PanelCommand& c) {
    if (auto* v = std::get_if<host::SetVariableCommand>(&c)) sim.set(v->token, v->value);
    if (auto* k = std::get_if<host::SetCodeCommand>(&c)) sim.set_code(k->token, k->code);
  };
}

}  // namespace test_support
