// One loaded gauge module: the shared object or DLL and its two tables.
#pragma once

#include <string>
#include <vector>

#include "frame/gauge_records.h"

namespace host {

class LoadedModule {
 public:
  // Loads the file and finds ImportTable and Linkage; throws HostError.
  explicit LoadedModule(const std::string& path);
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  const std::string& path() const { return path_; }
  std::string name() const;  // file name without folder and extension
  gauge::ImportTable* import_table() const { return import_; }
  gauge::LinkageTable* linkage() const { return linkage_; }
  std::vector<const gauge::GaugeHeader*> gauges() const;
  const gauge::GaugeHeader* find_gauge(const std::string& name) const;  // null if none
  void* handle() const { return handle_; }
  // Natively the module's bitmaps lie beside it in <name>_bitmaps/.
  std::string bitmap_dir() const;

 private:
  std::string path_;
  void* handle_ = nullptr;
  gauge::ImportTable* import_ = nullptr;
  gauge::LinkageTable* linkage_ = nullptr;
};

}  // namespace host
