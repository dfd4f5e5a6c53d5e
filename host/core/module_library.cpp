/*
 * Loads a gauge module through the platform loader, finds its exported ImportTable and Linkage
 * symbols, and keeps the library only when both exist and carry their expected ids. A LoadedModule
 * owns the handle for its whole life: destruction calls the module's deinit through Linkage, then
 * unloads. The gauge list, name lookup, module name and bitmap folder are all read from Linkage or
 * derived from the stored path.
 */
#include "host/core/module_library.h"

#include <cstring>

#include "host/core/host.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host {

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
#if defined(_WIN32)
  HMODULE h = LoadLibraryA(path.c_str());
  if (!h)
    throw HostError(path + ": cannot load module (error " + std::to_string(GetLastError()) + ")");
  handle_ = reinterpret_cast<void*>(h);
  import_ = reinterpret_cast<gauge::ImportTable*>(GetProcAddress(h, "ImportTable"));
  linkage_ = reinterpret_cast<gauge::LinkageTable*>(GetProcAddress(h, "Linkage"));
#else
  // RTLD_NOW resolves every symbol the module needs while loading, so a missing one fails here
  // with dlerror's text. RTLD_LOCAL keeps its symbols out of later lookups in other libraries.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* err = dlerror();
    throw HostError(path + ": cannot load module (" + (err ? err : "unknown error") + ")");
  }
  import_ = static_cast<gauge::ImportTable*>(dlsym(handle_, "ImportTable"));
  linkage_ = static_cast<gauge::LinkageTable*>(dlsym(handle_, "Linkage"));
#endif
  if (!import_ || !linkage_ || import_->services_id != gauge::kImportTableId ||
      linkage_->id != gauge::kLinkageId) {
#if defined(_WIN32)
    // The library is freed before throwing, because no constructed object exists yet whose
    // destructor would free it.
    FreeLibrary(reinterpret_cast<HMODULE>(handle_));
#else
    dlclose(handle_);
#endif
    throw HostError(path + ": not a gauge module (no ImportTable and Linkage tables)");
  }
}

LoadedModule::~LoadedModule() {
  // deinit runs before the unload because its code lives in the library.
  if (linkage_ && linkage_->deinit) linkage_->deinit();
#if defined(_WIN32)
  FreeLibrary(reinterpret_cast<HMODULE>(handle_));
#else
  dlclose(handle_);
#endif
}

std::string LoadedModule::name() const {
  std::string n = path_;
  // For "mods/fuel.v2.dll" the folder is removed first, giving "fuel.v2.dll", and then the last
  // extension, giving "fuel.v2".
  if (auto slash = n.find_last_of("/\\"); slash != std::string::npos) n = n.substr(slash + 1);
  if (auto dot = n.find_last_of('.'); dot != std::string::npos) n = n.substr(0, dot);
  return n;
}

std::vector<const gauge::GaugeHeader*> LoadedModule::gauges() const {
  std::vector<const gauge::GaugeHeader*> list;
  // Stops at the first null entry, so gauges listed after a null are not returned.
  for (const gauge::GaugeHeader* g : linkage_->gauges) {
    if (!g) break;
    list.push_back(g);
  }
  return list;
}

const gauge::GaugeHeader* LoadedModule::find_gauge(const std::string& name) const {
  for (const gauge::GaugeHeader* g : gauges())
    if (g->name && name == g->name) return g;
  return nullptr;
}

std::string LoadedModule::bitmap_dir() const {
  std::string base = path_;
  // With no slash, npos + 1 wraps to 0 and the test becomes dot > 0. Only a dot after the first
  // character of the file name counts as an extension: "mods/gauge.dll" gives
  // "mods/gauge_bitmaps", while "a.b/c" gives "a.b/c_bitmaps".
  if (auto dot = base.find_last_of('.');
      dot != std::string::npos && dot > base.find_last_of("/\\") + 1)
    base = base.substr(0, dot);
  return base + "_bitmaps";
}

}  // namespace host
