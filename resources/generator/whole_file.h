// Files the generator writes appear whole or not at all: a run stopped part-way
// leaves no half bitmap for the module build to take.
#pragma once

#include <string>
#include <vector>

namespace art {

// Writes the bytes to a temporary file beside PATH, then renames it to PATH.
// Returns an error text, empty on success.
std::string write_whole_file(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace art
