// Files as a careful program opens them. What the bench reads must be a
// regular file: a FIFO would stop the frame loop until something writes to
// it, a device may never end, and a folder is no file; each is refused before
// it is opened. What it writes goes to a new file of a name nobody else
// chose, created exclusively and never through a link, that is then renamed
// over the target.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// The whole regular file at `path`, of at most max_bytes. Throws HostError
// naming the path and what it is (`what`: "bitmap", "panel configuration")
// when it is missing, no regular file, larger, or cannot be read.
std::string read_regular_file(const std::string& path, std::size_t max_bytes, const char* what);

// Throws HostError naming the path when it leads out of `folder`: a link to
// a place outside it, or a name that climbs out of it. A path that does not
// exist passes (reading it fails on its own).
void check_inside_folder(const std::string& path, const std::string& folder, const char* what);

// Throws HostError naming the path when something is there that a save
// cannot replace: no regular file (a FIFO, a device, a folder), or a link
// out of the folder it is in. Nothing there passes.
void check_replaceable(const std::string& path, const char* what);

// A file created new beside `target` for writing it: named TARGET.saving-
// and a random suffix, created exclusively (an existing file or link of that
// name is never opened) with the permissions a new panel file gets.
struct NewFile {
  int fd = -1;
  std::string path;
};
// Throws HostError naming the target when no such file can be created.
NewFile create_new_file_beside(const std::string& target);

// Whether a file name is one that create_new_file_beside gives for `target`'s
// name, or the fixed TARGET.saving of earlier versions.
bool is_temporary_name_of(const std::string& name, const std::string& target_name);

}  // namespace host
