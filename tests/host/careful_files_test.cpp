// Files as the bench opens them: a save writes only new files of its own
// and renames them into place, whatever was planted beside the panel file;
// what it reads or replaces must be a regular file of the panel folder; and
// what a save killed half-way left is tidied up, with a note in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/arrangement.h"
#include "host/core/host.h"
#include "host/panel/panel_cfg_writer.h"
#include "host/panel/panel_config.h"
#include "host/panel/panel_files.h"
#include "test_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  return host::read_bounded_file(path.string(), 1 << 20, "test file");
}
void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CarefulFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(panel_);
    fs::create_directories(outside_);
    write(cfg_, "old file\n");
  }
  test_support::TestFolder folder_{"careful_files"};
  fs::path panel_ = folder_.path() / "panel";
  fs::path outside_ = folder_.path() / "outside";
  fs::path cfg_ = panel_ / "panel.cfg";
};

TEST_F(CarefulFiles, LeftoversOfUnfinishedSavesAreRemovedNotWrittenThrough) {
  write(outside_ / "a.txt", "outside a\n");
  write(outside_ / "b.txt", "outside b\n");
  write(outside_ / "c.txt", "outside c\n");
#ifndef _WIN32
  // The fixed names of earlier versions, planted as links to files outside.
  fs::create_symlink(outside_ / "a.txt", panel_ / "panel.cfg.saving");
  fs::create_symlink(outside_ / "b.txt", panel_ / "panel.cfg.bak.saving");
  fs::create_symlink(outside_ / "c.txt", panel_ / "panel.cfg.saving-00000000deadbeef");
#else
  write(panel_ / "panel.cfg.saving", "left\n");
  write(panel_ / "panel.cfg.bak.saving", "left\n");
  write(panel_ / "panel.cfg.saving-00000000deadbeef", "left\n");
#endif
  write(panel_ / "panel.cfg.bak.saving-0123456789abcdef", "half a save\n");
  write(panel_ / "panel.cfg.saving-notes", "someone else's\n");

  const host::SavedPanelFile saved = host::save_panel_config_file(cfg_.string(), "new file\n");

  EXPECT_EQ(
      saved.leftovers_removed,
      (std::vector<std::string>{"panel.cfg.bak.saving", "panel.cfg.bak.saving-0123456789abcdef",
                                "panel.cfg.saving", "panel.cfg.saving-00000000deadbeef"}));
  EXPECT_EQ(read(outside_ / "a.txt"), "outside a\n");
  EXPECT_EQ(read(outside_ / "b.txt"), "outside b\n");
  EXPECT_EQ(read(outside_ / "c.txt"), "outside c\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cfg_)));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(panel_ / "panel.cfg.bak")));
  EXPECT_EQ(read(cfg_), "new file\n");
  EXPECT_EQ(read(panel_ / "panel.cfg.bak"), "old file\n");
  EXPECT_EQ(names_in(panel_),
            (std::vector<std::string>{"panel.cfg", "panel.cfg.bak", "panel.cfg.saving-notes"}));
}

// Edit mode notes each leftover it removes in the log.
TEST_F(CarefulFiles, ASaveInEditModeLogsTheLeftoversItRemoves) {
  write(cfg_, "[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=10,10\nvisible=1\n");
  write(panel_ / "panel.cfg.saving", "half a save\n");
  editor::Arrangement arrangement(host::load_panel_config(cfg_.string()), cfg_.string());
  std::ostringstream log;
  arrangement.set_log(log);
  ASSERT_EQ(arrangement.apply(editor::SaveEdit{}), std::nullopt);
  EXPECT_FALSE(fs::exists(fs::symlink_status(panel_ / "panel.cfg.saving")));
  EXPECT_NE(log.str().find("removed panel.cfg.saving beside " + cfg_.string()), std::string::npos)
      << log.str();
}

#ifndef _WIN32
// What a save would replace must be a regular file in the panel folder:
// each of these is refused, naming it, and nothing is written anywhere.
TEST_F(CarefulFiles, ASaveRefusesTargetsThatAreNoFileOfTheFolder) {
  struct Case {
    const char* name;
    const char* planted;  // at this name of the panel folder
    void (*plant)(const fs::path& at, const fs::path& outside);
    const char* says;
  };
  const Case cases[] = {
      {"panel.cfg a link out", "panel.cfg",
       [](const fs::path& at, const fs::path& out) { fs::create_symlink(out / "x.cfg", at); },
       "leads out of its folder"},
      {"panel.cfg a FIFO", "panel.cfg",
       [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "is a FIFO"},
      {"panel.cfg a folder", "panel.cfg",
       [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, "is a folder"},
      {"panel.cfg a link to a device", "panel.cfg",
       [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/null", at); },
       "leads out of its folder"},
      {"the backup a link out", "panel.cfg.bak",
       [](const fs::path& at, const fs::path& out) { fs::create_symlink(out / "x.cfg", at); },
       "leads out of its folder"},
      {"the backup a FIFO", "panel.cfg.bak",
       [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "is a FIFO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(panel_);
    fs::create_directories(panel_);
    write(outside_ / "x.cfg", "outside\n");
    if (std::string(c.planted) != "panel.cfg") write(cfg_, "old file\n");
    const fs::path planted = panel_ / c.planted;
    c.plant(planted, outside_);
    try {
      host::save_panel_config_file(cfg_.string(), "new file\n");
      ADD_FAILURE() << "the save should be refused";
    } catch (const host::HostError& e) {
      EXPECT_NE(std::string(e.what()).find(planted.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(read(outside_ / "x.cfg"), "outside\n");
    EXPECT_EQ(names_in(panel_).size(), std::string(c.planted) == "panel.cfg" ? 1u : 2u)
        << "nothing new in the folder";
  }
}

// A window's background bitmap is a regular file of the panel folder: one
// that leads out of it, or is a FIFO or a folder, is refused with an error
// naming it, without waiting on the FIFO; a link within the folder is read.
TEST_F(CarefulFiles, BackgroundBitmapsMustBeRegularFilesOfThePanelFolder) {
  const fs::path wall = PANEL_FIXTURE_DIR "/arranged_panel/wall.bmp";
  struct Case {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& panel, const fs::path& outside,
                  const fs::path& wall);
    const char* says;  // empty: it loads
  };
  const Case cases[] = {
      {"a link out of the folder",
       [](const fs::path& at, const fs::path&, const fs::path& out, const fs::path& w) {
         fs::copy_file(w, out / "wall.bmp", fs::copy_options::overwrite_existing);
         fs::create_symlink(out / "wall.bmp", at);
       },
       "leads out of its folder"},
      {"a FIFO",
       [](const fs::path& at, const fs::path&, const fs::path&, const fs::path&) {
         ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
       },
       "is a FIFO"},
      {"a folder",
       [](const fs::path& at, const fs::path&, const fs::path&, const fs::path&) {
         fs::create_directory(at);
       },
       "is a folder"},
      {"a link within the folder",
       [](const fs::path& at, const fs::path& panel, const fs::path&, const fs::path& w) {
         fs::create_directories(panel / "art");
         fs::copy_file(w, panel / "art" / "wall.bmp");
         fs::create_symlink(fs::path("art") / "wall.bmp", at);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(panel_);
    fs::create_directories(panel_);
    // The window's height comes from its bitmap, so loading reads it.
    write(cfg_, "[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=200\nfile=wall.bmp\n");
    c.plant(panel_ / "wall.bmp", panel_, outside_, wall);
    if (std::string(c.says).empty()) {
      EXPECT_NO_THROW(host::load_panel_config(cfg_.string()));
      continue;
    }
    try {
      host::load_panel_config(cfg_.string());
      ADD_FAILURE() << "the bitmap should be refused";
    } catch (const host::HostError& e) {
      EXPECT_NE(std::string(e.what()).find((panel_ / "wall.bmp").string()), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST_F(CarefulFiles, APanelFileThatIsAFifoIsRefusedWithoutWaiting) {
  fs::remove(cfg_);
  ASSERT_EQ(::mkfifo(cfg_.c_str(), 0600), 0);
  try {
    host::load_panel_config(cfg_.string());
    ADD_FAILURE() << "the FIFO should be refused";
  } catch (const host::HostError& e) {
    EXPECT_NE(std::string(e.what()).find(cfg_.string() + ": panel configuration is a FIFO"),
              std::string::npos)
        << e.what();
  }
}
#endif

}  // namespace
