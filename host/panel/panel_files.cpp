/*
 * Finds the files a panel names: module files and background bitmaps. Modules come from
 * module_folders first, then the panel folder, then the gauges folder. Bitmaps are read only from
 * the panel folder, bounded in size, and decoded as BMP; errors come back as HostError naming the
 * source and window line.
 */
#include "host/panel/panel_files.h"

#include <filesystem>
#include <stdexcept>

#include "host/core/bitmaps.h"
#include "host/core/careful_file.h"
#include "host/core/host.h"

namespace host {

std::string read_bounded_file(const std::string& path, std::size_t max_bytes, const char* what) {
  return read_regular_file(path, max_bytes, what);
}

std::string panel_module_path(const PanelConfig& config, const std::string& gauges_dir,
                              const std::string& module) {
  const std::string file = module_file_name(module);
  // An entry here wins even if the panel folder holds a file of that name.
  if (auto folder = config.module_folders.find(module); folder != config.module_folders.end())
    return gauges_dir + "/" + folder->second + "/" + file;
  if (!config.folder.empty()) {
    const std::filesystem::path beside = std::filesystem::path(config.folder) / file;
    // The error_code form makes a failed check count as "not there", falling through to the gauges
    // folder instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(beside, ec)) return beside.string();
  }
  return gauges_dir + "/" + file;
}

render::Image read_panel_bitmap(const PanelConfig& config, const WindowConfig& window) {
  // window.line is the section header's line, after read_window set it.
  const std::string where = config.source + ":" + std::to_string(window.line) + ": ";
  if (config.folder.empty())
    throw HostError(where + "no panel folder to read " + window.background_file + " from");
  const std::string path = (std::filesystem::path(config.folder) / window.background_file).string();
  try {
    // A bitmap is the panel folder's own: a link that leads out of it is not.
    check_inside_folder(path, config.folder, "bitmap");
    const std::string bytes = read_bounded_file(path, kMaxPanelBitmapBytes, "bitmap");
    return host::decode_bmp_file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                 path);
  } catch (const std::runtime_error& e) {  // HostError, and malformed bitmaps
    throw HostError(where + e.what());
  }
}

}  // namespace host
