// The owner's and the viewer's keys: how they are compared, made, read from
// a key file, and found in a request's cookies and address.
#include "live/access_key.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "host/core/host.h"

namespace {

using live::Access;

// The owner's key is 20 characters, so the cases below can try one a character shorter, one a
// character longer, and one wrong at either end.
const live::AccessKeys kKeys{.owner = "owner-key-0123456789", .viewer = "viewer-key-0123456789"};

// Each presented string must map to exactly the access in its row; only an exact match of either
// key grants anything, and a trailing NUL byte or a 100000-character string still gives kNone.
TEST(AccessKey, OnlyTheWholeKeyLetsIn) {
  const struct {
    std::string presented;
    Access access;
  } cases[] = {
      {"owner-key-0123456789", Access::kOwner},
      {"viewer-key-0123456789", Access::kViewer},
      {"", Access::kNone},
      {"owner-key-012345678", Access::kNone},    // a prefix
      {"owner-key-01234567890", Access::kNone},  // the key and more
      {"owner-key-0123456788", Access::kNone},   // the last character wrong
      {"Owner-key-0123456789", Access::kNone},   // the first
      {"OWNER-KEY-0123456789", Access::kNone},
      {std::string("owner-key-0123456789\0", 21), Access::kNone},
      {std::string(100000, 'o'), Access::kNone},
  };
  // Only the first 30 characters are printed on failure, so the 100000-character case cannot flood
  // the output.
  for (const auto& c : cases)
    EXPECT_EQ(live::access_of(kKeys, c.presented), c.access) << c.presented.substr(0, 30);
  // Served without keys (loopback, the default) everyone works the panel.
  EXPECT_EQ(live::access_of({}, ""), Access::kOwner);
  // A viewer's key left empty lets no empty key in as a viewer.
  EXPECT_EQ(live::access_of({.owner = kKeys.owner, .viewer = ""}, ""), Access::kNone);
}

// keys_equal must agree with plain string equality, including when either side is empty or the
// lengths differ; the "\x80" case checks that a trailing byte above 127 still makes the strings
// unequal.
TEST(AccessKey, KeysEqualHasEqualitySemanticsOverEveryLength) {
  EXPECT_TRUE(live::keys_equal("", ""));
  EXPECT_FALSE(live::keys_equal("", "a"));
  EXPECT_FALSE(live::keys_equal("a", ""));
  EXPECT_TRUE(live::keys_equal("abc", "abc"));
  EXPECT_FALSE(live::keys_equal("abd", "abc"));
  EXPECT_FALSE(live::keys_equal("ab", "abc"));
  EXPECT_FALSE(live::keys_equal("abc\x80", "abc"));
}

// Every made key must be 2 * kKeyRandomBytes lowercase hex characters, two per random byte, and
// the set must end with 16 entries, so no two of the 16 calls gave the same key.
TEST(AccessKey, MadeKeysAreLongAndDiffer) {
  std::set<std::string> keys;
  for (int i = 0; i < 16; ++i) {
    const std::string key = live::random_key();
    EXPECT_EQ(key.size(), 2 * live::kKeyRandomBytes);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 16u);
}

// A row with a null error must read to the owner's key then the viewer's; the rows show that '#'
// comments, blank lines, CRLF endings and spaces or tabs around a key are skipped. Errors name the
// file and, when a single line is at fault, its 1-based number, as in keys.txt:3 for a third key.
TEST(AccessKey, KeyFilesAreReadOrRefusedNamingTheLine) {
  const std::string owner(20, 'o'), viewer(20, 'v');
  const struct {
    std::string text;
    const char* error;  // part of the error; nullptr: read
  } cases[] = {
      {owner + "\n" + viewer + "\n", nullptr},
      {"# the panel's keys\r\n\r\n" + owner + "\r\n" + viewer, nullptr},
      {"  " + owner + "\t\n" + viewer, nullptr},
      {"", "keys.txt: no key in the file"},
      {"# only a comment\n", "no key in the file"},
      {"short\n", "keys.txt:1: a key has 16 to 128 characters, this one 5"},
      {owner + "\n" + std::string(129, 'v'), "keys.txt:2: a key has 16 to 128 characters"},
      {owner + "\n" + viewer + "\n" + owner, "keys.txt:3: more than two keys"},
      {owner + " " + owner, "keys.txt:1: a key has only letters"},
      {std::string(20, 'o') + ";", "keys.txt:1: a key has only letters, digits, '-' and '_'"},
      {std::string(19, 'o') + "\xc3\xa9", "only letters"},
      {std::string(20, 'o') + std::string("\0", 1), "only letters"},
      {owner + "\n" + owner, "keys.txt: the viewer's key is the owner's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    if (!c.error) {
      const live::AccessKeys keys = live::parse_key_file(c.text, "keys.txt");
      EXPECT_EQ(keys.owner, owner);
      EXPECT_EQ(keys.viewer, viewer);
      continue;
    }
    // A try block rather than EXPECT_THROW, so the HostError's message can be searched for the
    // row's part.
    try {
      live::parse_key_file(c.text, "keys.txt");
      // Reached only when parse_key_file returned instead of throwing.
      ADD_FAILURE() << "read";
    } catch (const host::HostError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  // Only the owner's key given: the viewer's is made.
  const live::AccessKeys made = live::parse_key_file(owner, "keys.txt");
  EXPECT_EQ(made.owner, owner);
  // The made viewer's key has the length of random_key's output.
  EXPECT_EQ(made.viewer.size(), 2 * live::kKeyRandomBytes);
}

// Both a path that cannot be opened and a file one byte over kMaxKeyFileBytes must throw
// HostError, and the second's message must state the 4096-byte limit.
TEST(AccessKey, KeyFilesThatCannotBeReadOrAreTooLargeAreRefused) {
  EXPECT_THROW(live::read_key_file("/nonexistent/keys.txt"), host::HostError);
  const std::string path = ::testing::TempDir() + "large_keys.txt";
  // The file is all '#', which would read as a comment line, so only its size can cause the
  // refusal.
  std::ofstream(path) << std::string(live::kMaxKeyFileBytes + 1, '#');
  try {
    live::read_key_file(path);
    ADD_FAILURE() << "read";
  } catch (const host::HostError& e) {
    EXPECT_NE(std::string(e.what()).find("at most 4096 bytes"), std::string::npos) << e.what();
  }
  std::remove(path.c_str());
}

// Each row pairs a Cookie header with the value found for the exact name "panel_key_80". The first
// of two cookies with that name wins, and spaces around the name and value are trimmed.
// Surrounding quotes are stripped, but a lone quote is kept. A longer name, a prefixed name, or a
// name with no '=' finds nothing.
TEST(AccessKey, TheKeyIsFoundInCookiesWhateverElseTheyHold) {
  const struct {
    std::string header;
    std::optional<std::string> value;
  } cases[] = {
      {"panel_key_80=k1", "k1"},
      {"a=1; panel_key_80=k1; b=2", "k1"},
      {"a=1;panel_key_80 = k1 ;b=2", "k1"},
      {"panel_key_80=\"k1\"", "k1"},
      {"panel_key_80=", ""},
      {"panel_key_80=k1; panel_key_80=k2", "k1"},
      {"panel_key_8080=k1", std::nullopt},
      {"xpanel_key_80=k1", std::nullopt},
      {"panel_key_80", std::nullopt},
      {"", std::nullopt},
      {";;;=;", std::nullopt},
      {"=k1", std::nullopt},
      {"panel_key_80=\"", "\""},
      {std::string(10000, ';'), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto found = live::cookie_value(c.header, "panel_key_80");
    // The result is copied into std::optional<std::string> so it can be compared with the row's
    // value, nullopt included.
    EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.value)
        << c.header.substr(0, 40);
  }
}

// query_value gives the first value of the key parameter, empty for a bare name. target_without
// removes every such parameter and every empty one, and drops the '?' when no parameter is left,
// as "/?&&key=k1&&" becomes "/".
TEST(AccessKey, TheKeyIsFoundInTheAddressAndTakenOutOfIt) {
  const struct {
    const char* target;
    std::optional<std::string> key;
    const char* without;
  } cases[] = {
      {"/", std::nullopt, "/"},
      {"/?key=k1", "k1", "/"},
      {"/start?key=k1&test", "k1", "/start?test"},
      {"/window/1012?test&key=k1", "k1", "/window/1012?test"},
      {"/?a=1&key=k1&b=2&key=k2", "k1", "/?a=1&b=2"},
      {"/?key", "", "/"},
      {"/?keys=k1", std::nullopt, "/?keys=k1"},
      {"/?&&key=k1&&", "k1", "/"},
      {"/?", std::nullopt, "/"},
  };
  for (const auto& c : cases) {
    const auto found = live::query_value(c.target, live::kKeyQueryName);
    EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.key) << c.target;
    EXPECT_EQ(live::target_without(c.target, live::kKeyQueryName), c.without) << c.target;
  }
}

}  // namespace
