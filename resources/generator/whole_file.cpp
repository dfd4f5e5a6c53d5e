/*
 * Writes through a temporary file that is renamed over the target, so the target changes only once
 * every byte is written and closed. Any failure removes the temporary file.
 */
#include "whole_file.h"

#include <cstdio>

namespace art {

std::string write_whole_file(const std::string& path, const std::vector<unsigned char>& bytes) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return "cannot write " + tmp;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return "cannot write " + path;
  }
  return {};
}

}  // namespace art
