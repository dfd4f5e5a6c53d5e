/*
 * Loads every gauge module found in the listed folders once, then keeps two copies of each
 * module's writable data: as dlopen left it, and after the fixture's host loaded the modules.
 * Copying a snapshot back before an input makes every input start from the same module memory.
 * data_of finds those sections by reading the ELF section table from the file and adding the load
 * base from the link map. GaugeSession restores the loaded snapshot, resets the shared host and
 * simulator, places gauges the input picks and gathers the variable tokens they read. The free
 * helpers draw hostile values and check that string elements stay terminated.
 */
#include "fuzz/module_fixture.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

#include "frame/gauge_records.h"
#include "frame/sim_vars.h"
#include "host/core/element_kinds.h"

namespace fuzz {
namespace {

// Aborting makes the fuzzer record the failure as a crash instead of a run that tests nothing.
[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz fixture: %s\n", what.c_str());
  std::abort();
}

// The module's own data: initialised data and zeroed data. Not the
// relocation tables (read-only once loaded) and not the sanitizer coverage
// counters, which must keep counting across inputs.
bool is_module_data(std::string_view name) {
  if (name == ".data" || name == ".bss") return true;
  // This test must come before the general ".data." one below, since a name such as
  // ".data.rel.ro.local" also starts with ".data.".
  if (name.starts_with(".data.rel.ro")) return false;
  return name.starts_with(".data.") || name.starts_with(".bss.");
}

// Copies past AddressSanitizer: the sections hold the poisoned gaps it keeps
// between globals, which no instrumented copy (nor the intercepted memcpy) may
// touch. Word by word where both ends allow it, since this runs before every
// input.
__attribute__((no_sanitize("address", "undefined"))) void raw_copy(unsigned char* to,
                                                                   const unsigned char* from,
                                                                   std::size_t n) {
  // Volatile accesses keep the compiler from turning these loops back into a memcpy call.
  volatile unsigned char* t = to;
  const volatile unsigned char* f = from;
  std::size_t i = 0;
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const auto misalignment = [](const volatile unsigned char* p) {
    return reinterpret_cast<std::uintptr_t>(p) % kWord;
  };
  // Both ends can reach word alignment together only if they share the same offset within a word.
  // With both at an address ending in 3, five single bytes are copied and then whole words.
  // Otherwise every byte goes singly.
  if (misalignment(t) == misalignment(f)) {
    for (; i < n && misalignment(t + i) != 0; ++i) t[i] = f[i];
    for (; i + kWord <= n; i += kWord)
      *reinterpret_cast<volatile std::uint64_t*>(t + i) =
          *reinterpret_cast<const volatile std::uint64_t*>(f + i);
  }
  // Copies the tail bytes, or the whole range when the alignments differ.
  for (; i < n; ++i) t[i] = f[i];
}

}  // namespace

ModuleFixture& ModuleFixture::instance() {
  // A function-local static, so it is built on the first call only, whether that call comes from
  // LLVMFuzzerInitialize or a target.
  static ModuleFixture fixture;
  return fixture;
}

ModuleFixture::ModuleFixture() {
  // The list is colon-separated, and the environment overrides the built-in default.
  std::string dirs = PANEL_FUZZ_GAUGES_DIRS;
  if (const char* env = std::getenv("PANEL_FUZZ_GAUGES_DIRS")) dirs = env;
  std::size_t start = 0;
  // Using <= reads the entry after the last colon. For "a:b" the loop reads "a", sets start to 2,
  // reads "b", and stops at 4.
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    start = end + 1;
    // A missing or unreadable folder only sets ec and adds no files.
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
      if (entry.path().extension() == ".so") files.push_back(entry.path().string());
    // Sorting fixes the load order and the gauge indices, so the same input picks the same gauge
    // on every run.
    std::sort(files.begin(), files.end());
    paths_.insert(paths_.end(), files.begin(), files.end());
  }
  if (paths_.empty()) fail("no gauge modules in " + dirs);
  // Every module is snapshotted before the host loads any, so unloaded_ holds the data exactly as
  // dlopen initialised it.
  for (const std::string& path : paths_) {
    Snapshot data = data_of(path);
    unloaded_.insert(unloaded_.end(), std::make_move_iterator(data.begin()),
                     std::make_move_iterator(data.end()));
  }
  for (const std::string& path : paths_) {
    host::LoadedModule& m = host_.load_module(path);
    modules_[path] = &m;
    for (const gauge::GaugeHeader* g : m.gauges()) gauges_.push_back({path, g->name});
  }
  // The copy keeps each region's address; the next line refreshes its bytes from memory as the
  // host left it.
  loaded_ = unloaded_;
  for (Region& r : loaded_) raw_copy(r.saved.data(), r.address, r.saved.size());
}

ModuleFixture::Snapshot ModuleFixture::data_of(const std::string& path) {
  // Kept loaded for good: later loads of the same file only count
  // references, so the code and its coverage counters stay where they are.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) fail(path + ": " + dlerror());
  link_map* map = nullptr;
  // The link map's l_addr is the load base that is added to each section's sh_addr.
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) fail(path + ": no link map");

  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  Elf64_Ehdr eh;
  if (bytes.size() < sizeof eh) fail(path + ": not an ELF file");
  std::memcpy(&eh, bytes.data(), sizeof eh);
  // Each Elf64_Shdr is 64 bytes. Thirty sections at offset 0x3000 end at 0x3780, and this must not
  // pass the file's end.
  const std::size_t table_end = eh.e_shoff + std::size_t{eh.e_shnum} * sizeof(Elf64_Shdr);
  if (eh.e_shentsize != sizeof(Elf64_Shdr) || table_end > bytes.size() ||
      eh.e_shstrndx >= eh.e_shnum)
    fail(path + ": unreadable section table");
  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  std::memcpy(sections.data(), bytes.data() + eh.e_shoff, table_end - eh.e_shoff);
  const Elf64_Shdr& names = sections[eh.e_shstrndx];
  Snapshot snapshot;
  for (const Elf64_Shdr& s : sections) {
    // Only allocated, writable, non-empty sections are kept. .bss has no file bytes but does have
    // an address, so it is still saved.
    if (!(s.sh_flags & SHF_ALLOC) || !(s.sh_flags & SHF_WRITE) || s.sh_size == 0) continue;
    if (s.sh_name >= names.sh_size || names.sh_offset + names.sh_size > bytes.size()) continue;
    const char* name = bytes.data() + names.sh_offset + s.sh_name;
    // strnlen bounds the name by the end of the string table.
    if (!is_module_data(std::string_view(name, strnlen(name, names.sh_size - s.sh_name)))) continue;
    Region r{reinterpret_cast<unsigned char*>(map->l_addr + s.sh_addr),
             std::vector<unsigned char>(s.sh_size)};
    // Saves current memory rather than file bytes, so relocations already applied by dlopen are
    // part of the snapshot.
    raw_copy(r.saved.data(), r.address, r.saved.size());
    snapshot.push_back(std::move(r));
  }
  if (snapshot.empty()) fail(path + ": no data sections");
  return snapshot;
}

void ModuleFixture::restore(const Snapshot& snapshot) {
  // Writes every saved region back over the live module memory.
  for (const Region& r : snapshot) raw_copy(r.address, r.saved.data(), r.saved.size());
}

GaugeSession::GaugeSession(FuzzedDataProvider& in, int max_gauges)
    : host_(ModuleFixture::instance().host()), max_gauges_(max_gauges) {
  // Module globals are put back first, so the gauges placed below start from post-load state.
  ModuleFixture::instance().restore_loaded();
  // A copy of a fresh simulator: building one anew costs more than the copy.
  static const host::Simulator fresh;
  // Assignment from the static copy resets every simulator value left by the previous input.
  host_.sim() = fresh;
  host_.windows() = host::PanelWindows{};
  host_.failed_keys.clear();
  // Subscribed before placing, so lookups made during placement are collected too.
  host_.subscribe(looked_up_);
  // At least one gauge is placed, so pick_gauge never sees an empty list.
  const int count = in.ConsumeIntegralInRange(1, max_gauges);
  for (int i = 0; i < count; ++i) place(in);
}

GaugeSession::~GaugeSession() {
  while (!host_.gauges().empty()) host_.remove_gauge(*host_.gauges().back());
  host_.unsubscribe(looked_up_);
}

void GaugeSession::place(FuzzedDataProvider& in) {
  // Removing a picked gauge first keeps the count at or below max_gauges_.
  if (static_cast<int>(host_.gauges().size()) >= max_gauges_) host_.remove_gauge(pick_gauge(in));
  ModuleFixture& fixture = ModuleFixture::instance();
  const auto& all = fixture.gauges();
  const GaugeRef& ref = all[in.ConsumeIntegralInRange<std::size_t>(0, all.size() - 1)];
  host_.place_gauge(fixture.module(ref.module_path), ref.gauge);
  // The token list is rebuilt after every placement, so it covers the gauges placed now.
  collect_tokens();
}

host::GaugeInstance& GaugeSession::pick_gauge(FuzzedDataProvider& in) {
  auto& placed = host_.gauges();
  return *placed[in.ConsumeIntegralInRange<std::size_t>(0, placed.size() - 1)];
}

void GaugeSession::collect_tokens() {
  using namespace gauge;
  // The tick count always comes first, so tokens_ is never empty and pick_token's range stays
  // valid. Duplicates are kept and weight the picks toward variables read by several elements.
  tokens_ = {var::kTickCount};
  const auto add = [&](const ModuleVar& v) {
    if (v.token) tokens_.push_back(v.token);
  };
  for (auto& g : host_.gauges())
    for (host::ElementState& s : g->elements())
      if (const host::ElementKindOps* kind = host::find_element_kind(s.record->kind))
        for (const ModuleVar* v : kind->variables(*s.record)) add(*v);
  // Variables the modules look up themselves.
  tokens_.insert(tokens_.end(), looked_up_.tokens.begin(), looked_up_.tokens.end());
}

std::uint32_t GaugeSession::pick_token(FuzzedDataProvider& in) {
  // One pick in sixteen is a raw 32-bit token the gauges may not read.
  if (in.ConsumeIntegralInRange(0, 15) == 0) return in.ConsumeIntegral<std::uint32_t>();
  return tokens_[in.ConsumeIntegralInRange<std::size_t>(0, tokens_.size() - 1)];
}

double hostile_double(FuzzedDataProvider& in) {
  using L = std::numeric_limits<double>;
  static constexpr double kEdges[] = {0.0,
                                      -0.0,
                                      1.0,
                                      -1.0,
                                      0.5,
                                      L::quiet_NaN(),
                                      -L::quiet_NaN(),
                                      L::infinity(),
                                      -L::infinity(),
                                      L::denorm_min(),
                                      -L::denorm_min(),
                                      L::min(),
                                      L::max(),
                                      -L::max(),
                                      1e300,
                                      -1e300,
                                      1e19,
                                      -1e19,
                                      2147483647.0,
                                      2147483648.0,
                                      -2147483648.0,
                                      -2147483649.0,
                                      4294967295.0,
                                      4294967296.0,
                                      9.2233720368547758e18,
                                      65535.0,
                                      65536.0,
                                      359.999999,
                                      360.0,
                                      1e-300};
  // Four strategies with equal weight: a listed edge value, any 64 bits reinterpreted (including
  // every NaN payload), a whole number, or the provider's own double.
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return kEdges[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
    case 1: {
      const std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
      double d;
      std::memcpy(&d, &bits, sizeof d);
      return d;
    }
    case 2:
      return in.ConsumeIntegralInRange(-2000, 40000);
    default:
      return in.ConsumeFloatingPoint<double>();
  }
}

int hostile_coordinate(FuzzedDataProvider& in) {
  // One in eight is any int; the rest fall within -20 to 600.
  if (in.ConsumeIntegralInRange(0, 7) == 0) return in.ConsumeIntegral<int>();
  return in.ConsumeIntegralInRange(-20, 600);
}

void check_strings(host::Host& host) {
  for (auto& g : host.gauges())
    for (host::ElementState& s : g->elements()) {
      // Non-string elements and empty buffers are skipped.
      if (s.record->kind != gauge::kString || s.buffer.empty()) continue;
      if (!std::memchr(s.buffer.data(), '\0', s.buffer.size())) {
        std::fprintf(stderr,
                     "gauge %s: a string element's text is not terminated within %zu chars\n",
                     g->name().c_str(), s.buffer.size() - 1);
        std::abort();
      }
    }
}

}  // namespace fuzz

// The modules are loaded before the first input, so that libFuzzer counts
// their coverage from the start.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Building the fixture here loads every module before the first input.
  fuzz::ModuleFixture::instance();
  return 0;
}
