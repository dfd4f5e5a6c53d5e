#include "host/panel/panel_files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/core/host.h"
#include "host/core/bitmaps.h"

namespace host {

std::string read_bounded_file(const std::string& path, std::size_t max_bytes, const char* what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot open " + what);
  std::string text;
  char buffer[1 << 14];
  while (in && text.size() <= max_bytes) {
    in.read(buffer, sizeof buffer);
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (text.size() > max_bytes)
    throw HostError(path + ": " + what + " larger than " + std::to_string(max_bytes) + " bytes");
  if (in.bad()) throw HostError(path + ": cannot read " + what);
  return text;
}

std::string panel_module_path(const PanelConfig& config, const std::string& gauges_dir,
                              const std::string& module) {
  const std::string file = module_file_name(module);
  if (auto folder = config.module_folders.find(module); folder != config.module_folders.end())
    return gauges_dir + "/" + folder->second + "/" + file;
  if (!config.folder.empty()) {
    const std::filesystem::path beside = std::filesystem::path(config.folder) / file;
    std::error_code ec;
    if (std::filesystem::is_regular_file(beside, ec)) return beside.string();
  }
  return gauges_dir + "/" + file;
}

render::Image read_panel_bitmap(const PanelConfig& config, const WindowConfig& window) {
  const std::string where = config.source + ":" + std::to_string(window.line) + ": ";
  if (config.folder.empty())
    throw HostError(where + "no panel folder to read " + window.background_file + " from");
  const std::string path = (std::filesystem::path(config.folder) / window.background_file).string();
  try {
    const std::string bytes = read_bounded_file(path, kMaxPanelBitmapBytes, "bitmap");
    return render::decode_bmp_file(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size(), path);
  } catch (const std::runtime_error& e) {  // HostError, and malformed bitmaps
    throw HostError(where + e.what());
  }
}

}  // namespace host
