// Writing an arranged panel back to panel.cfg: what was not edited stays byte
// for byte, edits land on their own lines, and a save that fails part-way
// leaves the old file whole.
#include "host/panel/panel_cfg_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "host/core/host.h"
#include "host/panel/panel_files.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using host::PanelConfig;

// Reads the shared fixture, bounded at 1 MiB; every expected text below is derived from it.
std::string fixture_text() {
  return host::read_bounded_file(PANEL_FIXTURE_DIR "/arranged_panel/panel.cfg", 1 << 20, "fixture");
}

PanelConfig parsed(const std::string& text) { return host::parse_panel_config_text(text, "t.cfg"); }

// The text with one line range replaced: what an edit may change, the rest equal.
std::string replace_once(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced; a missing fragment fails the test and leaves the text as it
  // was, so the comparison that uses it fails too.
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Turns each LF into CRLF, so that every case can be checked again with Windows line ends.
std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Each case edits a parsed copy of the fixture and expects the written text to differ from the
// fixture only in the fragments that replace_once swaps.
TEST(PanelCfgWriter, EditsChangeOnlyTheirLines) {
  const std::string text = fixture_text();
  struct Case {
    const char* what;
    std::function<void(PanelConfig&)> edit;
    std::string expected;
  };
  const Case cases[] = {
      {"nothing edited", [](PanelConfig&) {}, text},
      {"a gauge moved: only its line changes, its comment kept",
       [](PanelConfig& c) {
         // Only the coordinates change; the trailing comment and the spacing before it must
         // survive.
         c.windows[0].gauges[1].x = 240;
         c.windows[0].gauges[1].y = 30;
       },
       replace_once(text, "gauge01=FlightInstruments!Altimetro, 220, 20, 180   // altimeter",
                    "gauge01=FlightInstruments!Altimetro, 240, 30, 180   // altimeter")},
      {"a gauge resized and one removed",
       [](PanelConfig& c) {
         // After gauge00 is erased, the remaining lines keep their numbers, and the clock's single
         // size 126 becomes the pair 100, 90.
         c.windows[0].gauges.erase(c.windows[0].gauges.begin());
         c.windows[0].gauges[1].width = 100;
         c.windows[0].gauges[1].height = 90;
       },
       replace_once(text,
                    "gauge00=FlightInstruments!Asi, 20, 20, 180\n"
                    "gauge01=FlightInstruments!Altimetro, 220, 20, 180   // altimeter\n"
                    "gauge02=NavInstruments!Clock, 420, 20, 126\n",
                    "gauge01=FlightInstruments!Altimetro, 220, 20, 180   // altimeter\n"
                    "gauge02=NavInstruments!Clock, 420, 20, 100, 90\n")},
      {"gauges that no longer know their lines: the window's gauges written afresh",
       [](PanelConfig& c) {
         // A line of 0 means the gauge has no line to update, so the window's gauge lines are
         // rewritten from 00 and the comment is lost.
         for (host::GaugePlacement& g : c.windows[0].gauges) g.line = 0;
         c.windows[0].gauges.erase(c.windows[0].gauges.begin());
       },
       replace_once(text,
                    "gauge00=FlightInstruments!Asi, 20, 20, 180\n"
                    "gauge01=FlightInstruments!Altimetro, 220, 20, 180   // altimeter\n"
                    "gauge02=NavInstruments!Clock, 420, 20, 126\n",
                    "gauge00=FlightInstruments!Altimetro, 220, 20, 180\n"
                    "gauge01=NavInstruments!Clock, 420, 20, 126\n")},
      {"a gauge added to a window: after its last gauge line, with the next number",
       [](PanelConfig& c) {
         // No size is given, so the new line carries only name, x and y, and is placed after
         // gauge02 as gauge03.
         c.windows[0].gauges.push_back({.name = {"RadioStack", "RadioAdf"}, .x = 5, .y = 120});
       },
       replace_once(text, "gauge02=NavInstruments!Clock, 420, 20, 126\n",
                    "gauge02=NavInstruments!Clock, 420, 20, 126\n"
                    "gauge03=RadioStack!RadioAdf, 5, 120\n")},
      {"a gauge added at the end of a window",
       [](PanelConfig& c) {
         // The second window holds one gauge, so the new one becomes gauge01 right after it.
         c.windows[1].gauges.push_back({.name = {"RadioStack", "RadioAdf"}, .x = 5, .y = 120});
       },
       replace_once(text, "gauge00=RadioStack!radioMain, 10, 10, 360\n",
                    "gauge00=RadioStack!radioMain, 10, 10, 360\n"
                    "gauge01=RadioStack!RadioAdf, 5, 120\n")},
      {"window keys changed, added and removed; title changed",
       [](PanelConfig& c) {
         // shown writes visible=1, a position of -1 drops the position line, width changes the
         // first size_mm value, and window_pos is new, so it follows the last key; the title keeps
         // the text after it.
         c.windows[1].shown = true;
         c.windows[1].position = -1;
         c.windows[1].width = 400;
         c.windows[1].window_pos = host::ScreenFraction{0.25, 0.5};
         // An alpha of 255 is not written: the colour line keeps three values.
         c.windows[0].background = {10, 20, 30, 255};
         c.windows[0].name = "Panel";
       },
       replace_once(
           replace_once(replace_once(text, "Window00=Main panel   ;", "Window00=Panel   ;"),
                        "background_color=58,62,66", "background_color=10,20,30"),
           "size_mm=380,360\nposition=7\nvisible=0\nident=1012\n",
           "size_mm=400,360\nvisible=1\nident=1012\nwindow_pos=0.25,0.5\n")},
      {"a window bitmap given", [](PanelConfig& c) { c.windows[1].background_file = "wall.bmp"; },
       replace_once(text, "ident=1012\n", "ident=1012\nfile=wall.bmp\n")},
      {"a window added",
       [](PanelConfig& c) {
         // A new window gets a title line after the last one and a section at the end of the file,
         // including a background_color line the edit did not set.
         host::WindowConfig w;
         w.number = 2;
         w.name = "Fuel";
         w.ident = 77;
         w.width = 300;
         w.height = 150;
         w.gauges.push_back({.name = {"EngineSwitches", "Amps"}, .x = 1, .y = 2});
         c.windows.push_back(w);
       },
       replace_once(text, "Window01=Radio stack\n", "Window01=Radio stack\nWindow02=Fuel\n") +
           "\n[Window02]\nsize_mm=300,150\nbackground_color=48,52,56\nvisible=0\nident=77\n"
           "gauge00=EngineSwitches!Amps, 1, 2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case runs with both line-end styles, and CRLF input must give CRLF output.
    for (bool windows_line_ends : {false, true}) {
      const std::string in = windows_line_ends ? crlf(text) : text;
      const PanelConfig original = parsed(in);
      PanelConfig edited = original;
      c.edit(edited);
      // The writer receives the original as well as the edited config, and so tells edited values
      // from those to leave as written.
      const std::string out = host::panel_config_text(original, edited);
      EXPECT_EQ(out, windows_line_ends ? crlf(c.expected) : c.expected);
      // What was written reads back as what was edited.
      const PanelConfig back = parsed(out);
      ASSERT_EQ(back.windows.size(), edited.windows.size());
      for (std::size_t w = 0; w < back.windows.size(); ++w) {
        EXPECT_EQ(back.windows[w].name, edited.windows[w].name);
        ASSERT_EQ(back.windows[w].gauges.size(), edited.windows[w].gauges.size());
        for (std::size_t g = 0; g < back.windows[w].gauges.size(); ++g) {
          EXPECT_EQ(back.windows[w].gauges[g].x, edited.windows[w].gauges[g].x);
          EXPECT_EQ(back.windows[w].gauges[g].y, edited.windows[w].gauges[g].y);
          EXPECT_EQ(back.windows[w].gauges[g].width, edited.windows[w].gauges[g].width);
        }
      }
    }
  }
}

// size_mm=W alone takes the height from the bitmap: a window that loses its
// bitmap, or gets another, has the height it is shown at written beside it.
TEST(PanelCfgWriter, AWindowWhoseBitmapChangesHasItsSizeWrittenWhole) {
  const std::string text =
      "[Window Titles]\nWindow00=Main\n\n"
      "[Window00]\nsize_mm=400   ; as the bitmap\nfile=wall.bmp\nvisible=1\n";
  PanelConfig original = parsed(text);
  original.windows[0].height = 200;  // as resolve_window_heights finds it
  // An empty name removes the bitmap; another name replaces it.
  for (const char* bitmap : {"", "other.bmp"}) {
    PanelConfig edited = original;
    edited.windows[0].background_file = bitmap;
    const std::string out = host::panel_config_text(original, edited);
    // The file line is dropped or rewritten, and the height 200 joins size_mm ahead of its spaces
    // and comment.
    EXPECT_EQ(out, replace_once(replace_once(text, "size_mm=400 ", "size_mm=400,200 "),
                                "file=wall.bmp\n", *bitmap ? "file=other.bmp\n" : ""));
    // Reparsed, the window takes its height from size_mm alone.
    EXPECT_EQ(parsed(out).windows[0].height, 200);
  }
}

// With no final newline, both the unedited text and an edit on the last line must come back
// without one.
TEST(PanelCfgWriter, KeepsAFileWithoutItsLastLineEnd) {
  const std::string text = "[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=10,10\nvisible=1";
  const PanelConfig original = parsed(text);
  PanelConfig edited = original;
  EXPECT_EQ(host::panel_config_text(original, edited), text);
  edited.windows[0].shown = false;
  EXPECT_EQ(host::panel_config_text(original, edited),
            "[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=10,10\nvisible=0");
}

class PanelCfgSave : public ::testing::Test {
 protected:
  // Before each test, SetUp writes 'old file' to panel.cfg in the test folder.
  void SetUp() override { std::ofstream(path_, std::ios::binary) << "old file\n"; }
  std::string read(const std::string& path) {
    return host::read_bounded_file(path, 1 << 20, "saved");
  }
  // Only the files a save leaves behind.
  std::size_t files_in_folder() {
    // Counts every entry in the folder, temporary or not, by walking the directory iterator to its
    // end.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), {}));
  }
  test_support::TestFolder folder_{"panel_cfg_save"};
  std::string path_ = (folder_.path() / "panel.cfg").string();
};

// The second save turns the first save's text into the .bak, and exactly two files remain.
TEST_F(PanelCfgSave, ReplacesTheFileAndKeepsThePreviousOneAsBak) {
  host::save_panel_config_file(path_, "first save\n");
  host::save_panel_config_file(path_, "second save\n");
  EXPECT_EQ(read(path_), "second save\n");
  EXPECT_EQ(read(path_ + ".bak"), "first save\n");
  EXPECT_EQ(files_in_folder(), 2u) << "no temporary file left";
}

TEST_F(PanelCfgSave, AWriteFailingPartWayLeavesTheOldFileWhole) {
  int calls = 0;
  // The first write (the .bak) goes through; the new file's stops half-way
  // on a full disk.
  const host::WriteBytes failing = [&](int fd, const char* data, std::size_t size) -> long {
    if (++calls == 1) return ::write(fd, data, size);
    // The second call writes only half; retry or not, any call after it fails with ENOSPC, so the
    // new file is never completed.
    if (calls == 2) return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
  };
  try {
    // The text is 1000 bytes, so the short second write stores 500 of them.
    host::save_panel_config_file(path_, std::string(1000, 'x'), failing);
    FAIL() << "the save should fail";
  } catch (const host::HostError& e) {
    EXPECT_NE(std::string(e.what()).find(path_), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(std::strerror(ENOSPC)), std::string::npos) << e.what();
  }
  // The old text is still in place, beside the .bak that the first write made.
  EXPECT_EQ(read(path_), "old file\n");
  EXPECT_EQ(files_in_folder(), 2u) << "the file and its .bak, no temporary file";
}

// Folder permissions are POSIX ones: the Windows build has no such test.
#ifndef _WIN32
// What a save in a child process came to (its exit code).
enum SaveOutcome { kSaved = 0, kRefused = 1, kOtherError = 2, kNoUser = 3 };

// Saves in a child process as the unprivileged user nobody: root writes
// through folder permissions, and the suite runs as root on CI.
SaveOutcome save_as_unprivileged_user(const std::string& path, const std::string& text) {
  // The child drops to the unprivileged user only when it runs as root, then saves; its exit code
  // carries the outcome back.
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // setgroups and setgid come before setuid, because once the user id is no longer root the
    // process can no longer change its groups.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kNoUser);
    // _exit ends the child without exit handlers or static destructors, so the forked copy of the
    // test process does not tear down or report as the parent does.
    try {
      host::save_panel_config_file(path, text);
      ::_exit(kSaved);
    } catch (const host::HostError&) {
      ::_exit(kRefused);
    } catch (...) {
      ::_exit(kOtherError);
    }
  }
  int status = 0;
  // A failed fork or wait, or a child ended by a signal, counts as kOtherError.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kOtherError;
  return static_cast<SaveOutcome>(WEXITSTATUS(status));
}

TEST_F(PanelCfgSave, AReadOnlyFolderLeavesTheOldFileWhole) {
  // The same user saves into the folder while it may write there, so that the
  // refusal below comes from the folder's permissions alone.
  fs::permissions(folder_.path(), fs::perms::all);
  // With write access for all, the unprivileged user can save here, so this first save must
  // succeed.
  ASSERT_EQ(save_as_unprivileged_user(path_, "writable\n"), kSaved);
  ASSERT_EQ(read(path_), "writable\n");
  // With only the read and search bits, the file can still be read, but no file can be created,
  // renamed or removed in the folder.
  fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(save_as_unprivileged_user(path_, "new\n"), kRefused);
  // The refused save leaves the earlier text untouched.
  EXPECT_EQ(read(path_), "writable\n");
}
#endif

}  // namespace
