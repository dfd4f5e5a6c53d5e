/*
 * Reads files and creates new files beside a target while refusing FIFOs, devices, folders and
 * links out of a folder. read_regular_file checks the file type by name before opening, checks it
 * again through the descriptor on POSIX, and then reads in 64 KiB chunks up to a size limit.
 * check_inside_folder and check_replaceable resolve links and compare where they lead with their
 * folder. create_new_file_beside creates a file exclusively under a random name, and
 * is_temporary_name_of recognises those names as well as the fixed name without a suffix.
 */
#include "host/core/careful_file.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "host/core/host.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryMark = ".saving";
// The suffix is a 64-bit number written as exactly 16 hex digits; is_temporary_name_of checks for
// that length.
constexpr std::size_t kSuffixDigits = 16;
// Names are random: a name taken means another save at the same moment, and
// a few more tries find a free one.
constexpr int kCreateAttempts = 16;
constexpr std::size_t kReadChunkBytes = 1 << 16;

// Names the kind of a non-regular file for error messages. Any type not listed here reads as "no
// regular file".
const char* kind_of(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "no regular file";
  }
}

HostError not_a_file(const std::string& path, const char* what, fs::file_type type) {
  return HostError(path + ": " + what + " is " + kind_of(type) + ", not a file");
}

// A bare name such as "panel.cfg" has an empty parent path, which is taken to mean the current
// folder.
fs::path folder_of(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Mixes two 32-bit draws of the random device, the steady clock times a constant, and a counter
// that changes on each call. %016llx pads the result to 16 hex digits.
std::string random_suffix() {
  static std::atomic<unsigned long long> counter{0};
  static std::random_device device;
  const auto now =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const unsigned long long n = (static_cast<unsigned long long>(device()) << 32) ^ device() ^
                               (now * 0x9E3779B97F4A7C15ull) ^ counter.fetch_add(1);
  char text[kSuffixDigits + 1];
  std::snprintf(text, sizeof text, "%016llx", n);
  return text;
}

}  // namespace

std::string read_regular_file(const std::string& path, std::size_t max_bytes, const char* what) {
  std::error_code ec;
  // Told apart before opening: opening a FIFO waits for a writer.
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) throw HostError(path + ": cannot open " + what);
  if (!fs::is_regular_file(status)) throw not_a_file(path, what, status.type());
  std::string bytes;
#ifdef _WIN32
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot open " + what);
  char buffer[kReadChunkBytes];
  // Reads while no more than max_bytes are held, so a larger file is read at most one chunk past
  // the limit, which is enough to show that it is too large.
  while (in && bytes.size() <= max_bytes) {
    in.read(buffer, sizeof buffer);
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  const bool failed = in.bad();
#else
  // Opened without waiting, and checked again through the descriptor: the
  // name may have been swapped for a FIFO since.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw HostError(path + ": cannot open " + what);
  struct stat opened {};
  // O_NONBLOCK keeps the open from waiting on a FIFO. fstat on the opened descriptor then refuses
  // anything that is not a regular file.
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    throw HostError(path + ": " + what + " is no regular file");
  }
  bool failed = false;
  char buffer[kReadChunkBytes];
  while (bytes.size() <= max_bytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried. Any other error ends the loop as a failure, and a
    // return of 0 means end of file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
#endif
  // The size is tested before the read error, so an oversized file is reported by its size.
  if (bytes.size() > max_bytes)
    throw HostError(path + ": " + what + " larger than " + std::to_string(max_bytes) + " bytes");
  if (failed) throw HostError(path + ": cannot read " + what);
  return bytes;
}

void check_inside_folder(const std::string& path, const std::string& folder, const char* what) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return;
  // weakly_canonical resolves links in the part of the path that exists, so a link is judged by
  // where it leads.
  const fs::path root = fs::weakly_canonical(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) throw HostError(folder + ": cannot find the folder of " + path);
  const fs::path real = fs::weakly_canonical(path, ec);
  if (ec) throw HostError(path + ": cannot find where " + what + " leads");
  // With root /a, a real path of /a/b gives "b" and passes, while /x gives "../x" and throws.
  // Paths on different roots give an empty result and also throw.
  const fs::path inside = real.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..")
    throw HostError(path + ": " + what + " leads out of its folder " + root.string() + " (to " +
                    real.string() + ")");
}

void check_replaceable(const std::string& path, const char* what) {
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(path, ec);
  if (!fs::exists(link)) return;
  // A link is first checked against its own folder, so a link that leads out throws even when its
  // target is a regular file.
  if (fs::is_symlink(link)) check_inside_folder(path, folder_of(path).string(), what);
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return;  // a link to nothing in the folder: replaced like a file
  if (!fs::is_regular_file(status)) throw not_a_file(path, what, status.type());
}

NewFile create_new_file_beside(const std::string& target) {
  NewFile file;
  // Only a taken name (EEXIST) is retried with a new suffix, up to 16 times. Any other error stops
  // at once, and the errno of the last open is reported.
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    file.path = target + kTemporaryMark + "-" + random_suffix();
#ifdef _WIN32
    // _O_EXCL is CREATE_NEW: nothing of that name, link or file, is opened.
    file.fd = ::_open(file.path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                      _S_IREAD | _S_IWRITE);
#else
    // O_EXCL together with O_NOFOLLOW makes the call fail rather than open any existing file or
    // link of that name.
    file.fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
#endif
    if (file.fd >= 0) return file;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  throw HostError("cannot create a file beside " + target + " (" + file.path +
                  "): " + std::strerror(error));
}

// For target "panel.cfg", both "panel.cfg.saving" and "panel.cfg.saving-" followed by exactly 16
// hex digits match. Any other length or character does not.
bool is_temporary_name_of(const std::string& name, const std::string& target_name) {
  const std::string fixed = target_name + kTemporaryMark;
  if (name == fixed) return true;
  if (name.size() != fixed.size() + 1 + kSuffixDigits ||
      name.compare(0, fixed.size(), fixed) != 0 || name[fixed.size()] != '-')
    return false;
  for (std::size_t i = fixed.size() + 1; i < name.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

}  // namespace host
