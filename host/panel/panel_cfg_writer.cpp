#include "host/panel/panel_cfg_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "host/core/careful_file.h"
#include "host/core/host.h"
#include "host/panel/panel_files.h"
#include "host/panel/window_keys.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace host {
namespace {

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The number of a lower-case "windowNN"/"gaugeNN" name; -1 when not one.
long long numbered(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 ||
      name.substr(0, prefix.size()) != prefix)
    return -1;
  long long n = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

using Value = std::optional<std::string>;

// A window's keys as the file would hold them, in the order a new window
// section lists them; nullopt where the key is left out.
std::vector<std::pair<std::string, Value>> window_values(const WindowConfig& w) {
  std::vector<std::pair<std::string, Value>> values;
  for (const WindowKeyRow& row : window_keys()) values.emplace_back(row.name, row.value(w));
  return values;
}

bool same_gauges(const std::vector<GaugePlacement>& a, const std::vector<GaugePlacement>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const GaugePlacement &p = a[i], &q = b[i];
    if (p.name != q.name || p.x != q.x || p.y != q.y || p.width != q.width || p.height != q.height)
      return false;
  }
  return true;
}

// Where a line's comment starts (with the blanks before it), or its end
// without trailing blanks: what a changed value keeps from its line.
std::size_t tail_start(const std::string& text) {
  std::size_t end = text.size();
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ';' || (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/')) {
      end = i;
      break;
    }
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  return end;
}

// The line with its value replaced; the key as written and the comment kept.
std::string with_value(const std::string& text, const std::string& value) {
  const auto eq = text.find('=');
  return text.substr(0, eq + 1) + value + text.substr(tail_start(text));
}

class Writer {
 public:
  Writer(const PanelConfig& original, const PanelConfig& edited)
      : original_(original), edited_(edited) {
    for (const IniSection& s : original.file.sections)
      for (const IniLine& l : s.lines)
        if (!l.text.empty() && l.text.back() == '\r') cr_ = "\r";
    if (!original.file.sections.empty() && original.file.sections.front().header_text.size() &&
        original.file.sections.front().header_text.back() == '\r')
      cr_ = "\r";
  }

  std::string text() {
    std::set<int> listed;
    for (const WindowConfig& w : original_.windows) listed.insert(w.number);
    for (const IniSection& s : original_.file.sections) {
      if (s.line > 0) out_.push_back(s.header_text);
      const std::string name = lower_case(s.name);
      const long long n = numbered(name, "window");
      if (name == "window titles")
        write_titles(s);
      else if (s.line > 0 && n >= 0 && listed.count(static_cast<int>(n)))
        write_window(s, *original_window(static_cast<int>(n)), *edited_window(static_cast<int>(n)));
      else
        keep(s);
    }
    bool ends_with_newline = original_.file.ends_with_newline;
    for (const WindowConfig& w : edited_.windows) {
      if (original_window(w.number)) continue;
      if (original_.file.find("Window" + two_digits(w.number)))
        throw HostError(original_.source + ": a section [Window" + two_digits(w.number) +
                        "] is already there");
      if (!out_.empty() && !out_.back().empty() && out_.back() != "\r") out_.push_back(cr_);
      out_.push_back("[Window" + two_digits(w.number) + "]" + cr_);
      for (const auto& [key, value] : window_values(w))
        if (value) out_.push_back(key + "=" + *value + cr_);
      for (std::size_t i = 0; i < w.gauges.size(); ++i)
        out_.push_back(gauge_line(w.gauges[i], i, nullptr));
      ends_with_newline = true;
    }
    std::string text;
    for (std::size_t i = 0; i < out_.size(); ++i) {
      text += out_[i];
      if (i + 1 < out_.size() || ends_with_newline) text += '\n';
    }
    return text;
  }

 private:
  const WindowConfig* original_window(int number) const {
    for (const WindowConfig& w : original_.windows)
      if (w.number == number) return &w;
    return nullptr;
  }
  const WindowConfig* edited_window(int number) const {
    for (const WindowConfig& w : edited_.windows)
      if (w.number == number) return &w;
    throw HostError(original_.source + ": Window" + two_digits(number) + " was removed");
  }

  void keep(const IniSection& s) {
    for (const IniLine& l : s.lines) out_.push_back(l.text);
  }

  void write_titles(const IniSection& s) {
    std::size_t last_keyed = 0;  // new titles go after the last WindowNN line
    for (const IniLine& l : s.lines) {
      const long long n = numbered(l.key, "window");
      const WindowConfig* before = n >= 0 ? original_window(static_cast<int>(n)) : nullptr;
      const WindowConfig* now = before ? edited_window(before->number) : nullptr;
      out_.push_back(now && now->name != before->name ? with_value(l.text, now->name) : l.text);
      if (n >= 0) last_keyed = out_.size();
    }
    if (last_keyed == 0) last_keyed = out_.size();
    std::vector<std::string> added;
    for (const WindowConfig& w : edited_.windows)
      if (!original_window(w.number))
        added.push_back("Window" + two_digits(w.number) + "=" + w.name + cr_);
    out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(last_keyed), added.begin(), added.end());
  }

  static std::string gauge_value(const GaugePlacement& g) {
    std::string value =
        format_gauge_name(g.name) + ", " + std::to_string(g.x) + ", " + std::to_string(g.y);
    if (g.width > 0 || g.height > 0) value += ", " + std::to_string(g.width);
    if (g.height > 0) value += ", " + std::to_string(g.height);
    return value;
  }

  std::string gauge_line(const GaugePlacement& g, std::size_t index, const IniSection* s) const {
    const std::string line = "gauge" + two_digits(static_cast<int>(index)) + "=" + gauge_value(g);
    // A gauge that was in the file keeps its line's comment.
    if (s && g.line > 0)
      for (const IniLine& l : s->lines)
        if (l.number == g.line) return line + l.text.substr(tail_start(l.text));
    return line + cr_;
  }

  // How a window's gauge lines change where only the edited ones need to: a
  // gauge that keeps its file order keeps its line (rewritten if moved or
  // resized, dropped if removed), and added gauges follow the last gauge line
  // with the next free numbers.
  struct GaugeLinePlan {
    std::map<int, const GaugePlacement*> was;   // file line -> gauge as read
    std::map<int, const GaugePlacement*> kept;  // file line -> gauge as edited
    std::vector<const GaugePlacement*> added;
    long long last_number = -1;  // the highest gaugeNN of the section
    std::size_t last_gauge = 0;  // index of its last gauge line; lines.size() if none
  };

  // Null where the edited order cannot be said that way (gauges that lost
  // their lines, as after a save, or gauges reordered): then the gauge lines
  // are written afresh.
  static std::optional<GaugeLinePlan> plan_gauge_lines(const IniSection& s,
                                                       const WindowConfig& before,
                                                       const WindowConfig& now) {
    GaugeLinePlan plan;
    plan.last_gauge = s.lines.size();
    for (const GaugePlacement& g : before.gauges) plan.was[g.line] = &g;
    int last_line = 0;
    for (const GaugePlacement& g : now.gauges) {
      if (g.line == 0) {
        plan.added.push_back(&g);
        continue;
      }
      if (!plan.added.empty() || g.line <= last_line || !plan.was.count(g.line))
        return std::nullopt;
      last_line = g.line;
      plan.kept[g.line] = &g;
    }
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
      const long long n = numbered(s.lines[i].key, "gauge");
      if (n < 0) continue;
      plan.last_number = std::max(plan.last_number, n);
      plan.last_gauge = i;
    }
    if (plan.kept.empty() && plan.last_gauge != s.lines.size()) return std::nullopt;
    if (plan.last_number + static_cast<long long>(plan.added.size()) > kMaxGaugeNumber)
      return std::nullopt;
    return plan;
  }

  void write_added_gauges(GaugeLinePlan& plan) {
    for (const GaugePlacement* g : plan.added)
      out_.push_back("gauge" + two_digits(static_cast<int>(++plan.last_number)) + "=" +
                     gauge_value(*g) + cr_);
  }

  void write_window(const IniSection& s, const WindowConfig& before, const WindowConfig& now) {
    const auto old_values = window_values(before), new_values = window_values(now);
    std::map<std::string, Value> changed;
    for (std::size_t i = 0; i < old_values.size(); ++i)
      if (old_values[i].second != new_values[i].second)
        changed[new_values[i].first] = new_values[i].second;
    // A window's height may come from its bitmap (size_mm=W alone): with
    // another bitmap, or none, the size is written whole.
    if (changed.count("file"))
      for (const auto& [key, value] : new_values)
        if (key == "size_mm") changed[key] = value;
    const bool gauges_changed = !same_gauges(before.gauges, now.gauges);
    if (changed.empty() && !gauges_changed) return keep(s);
    std::optional<GaugeLinePlan> plan;
    if (gauges_changed) plan = plan_gauge_lines(s, before, now);
    const bool rewrite_gauges = gauges_changed && !plan;

    // Keys the window gains go before its first gauge, else after its last key.
    std::size_t insert_at = s.lines.size();
    for (std::size_t i = s.lines.size(); i-- > 0;)
      if (!s.lines[i].key.empty()) {
        insert_at = i + 1;
        break;
      }
    for (std::size_t i = 0; i < s.lines.size(); ++i)
      if (numbered(s.lines[i].key, "gauge") >= 0) {
        insert_at = i;
        break;
      }

    std::set<std::string> present;
    for (const IniLine& l : s.lines) present.insert(l.key);
    bool gauges_written = false;
    auto insert_new = [&] {
      for (const auto& [key, value] : new_values)
        if (changed.count(key) && value && !present.count(key))
          out_.push_back(key + "=" + *value + cr_);
      if (rewrite_gauges && !gauges_written) {
        for (std::size_t i = 0; i < now.gauges.size(); ++i)
          out_.push_back(gauge_line(now.gauges[i], i, &s));
        gauges_written = true;
      }
    };
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
      if (i == insert_at) insert_new();
      const IniLine& l = s.lines[i];
      if (numbered(l.key, "gauge") >= 0) {
        if (plan) {
          if (const auto it = plan->kept.find(l.number); it != plan->kept.end())
            out_.push_back(same_gauges({*it->second}, {*plan->was.at(l.number)})
                               ? l.text
                               : with_value(l.text, gauge_value(*it->second)));
          if (i == plan->last_gauge) write_added_gauges(*plan);
        } else if (!rewrite_gauges) {
          out_.push_back(l.text);
        }
        continue;
      }
      const auto c = changed.find(l.key);
      if (c == changed.end()) {
        out_.push_back(l.text);
      } else if (c->second) {
        out_.push_back(with_value(l.text, *c->second));
      }
    }
    if (insert_at == s.lines.size()) insert_new();
    if (plan && plan->last_gauge == s.lines.size()) write_added_gauges(*plan);
  }

  const PanelConfig& original_;
  const PanelConfig& edited_;
  std::string cr_;  // "\r" in a file of CR LF line ends
  std::vector<std::string> out_;
};

// --- Files ---

constexpr const char* kBackupSuffix = ".bak";

std::string errno_text(int error) { return std::strerror(error); }

#ifdef _WIN32
long plain_write(int fd, const char* data, std::size_t size) {
  return _write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
int flush_to_disk(int fd) { return _commit(fd); }
int close_file(int fd) { return _close(fd); }
bool replace_file(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
void flush_folder(const std::string&) {}
#else
long plain_write(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
int flush_to_disk(int fd) { return ::fsync(fd); }
int close_file(int fd) { return ::close(fd); }
bool replace_file(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}
// The rename itself is on disk only once its folder is.
void flush_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

// Writes `path` whole through a new file beside it, of a name of its own.
void replace_whole(const std::string& path, const std::string& bytes, const WriteBytes& write) {
  NewFile file;
  try {
    file = create_new_file_beside(path);
  } catch (const HostError& e) {
    throw HostError("cannot save " + path + ": " + e.what());
  }
  const int fd = file.fd;
  const std::string& temporary = file.path;
  auto fail = [&](const std::string& step, int error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return HostError("cannot save " + path + ": " + step + ": " + errno_text(error));
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const long n = write ? write(fd, bytes.data() + done, bytes.size() - done)
                         : plain_write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 && errno ? errno : EIO;
      close_file(fd);
      throw fail("writing " + temporary, error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (flush_to_disk(fd) != 0) {
    const int error = errno;
    close_file(fd);
    throw fail("flushing " + temporary, error);
  }
  if (close_file(fd) != 0) throw fail("closing " + temporary, errno);
  if (!replace_file(temporary, path)) throw fail("renaming " + temporary, errno);
  std::string folder = std::filesystem::path(path).parent_path().string();
  flush_folder(folder.empty() ? "." : folder);
}

}  // namespace

std::string panel_config_text(const PanelConfig& original, const PanelConfig& edited) {
  return Writer(original, edited).text();
}

std::vector<std::string> remove_save_leftovers(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string names[] = {target.filename().string(),
                               target.filename().string() + kBackupSuffix};
  std::vector<std::string> removed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string& of : names)
      // A link is removed itself, never what it points at.
      if (is_temporary_name_of(name, of) && fs::remove(it->path(), ec)) removed.push_back(name);
  }
  std::sort(removed.begin(), removed.end());
  return removed;
}

SavedPanelFile save_panel_config_file(const std::string& path, const std::string& text,
                                      const WriteBytes& write_bytes) {
  const std::string backup = path + kBackupSuffix;
  // Both files are replaced by renames, which never write through a link;
  // still, a name that leads out of the folder, or that holds a FIFO, a
  // device or a folder, is no panel file to replace.
  check_replaceable(path, "panel configuration");
  check_replaceable(backup, "panel configuration backup");
  SavedPanelFile saved{.leftovers_removed = remove_save_leftovers(path)};
  std::error_code error;
  if (std::filesystem::exists(path, error))
    replace_whole(backup, read_bounded_file(path, kMaxIniFileBytes, "panel configuration"),
                  write_bytes);
  replace_whole(path, text, write_bytes);
  return saved;
}

}  // namespace host
