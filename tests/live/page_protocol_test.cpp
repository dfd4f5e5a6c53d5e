// The page's half of the protocol against the bench's: every message the
// page's builders write has the words of the bench's form of it, and the
// names and numbers both halves must agree on are the same. The page is read
// as the text the bench serves.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/core/parse.h"
#include "live/bench_messages.h"
#include "live/protocol.h"

namespace {

std::string page_file(const std::string& name) {
  std::ifstream in(std::string(PANEL_PAGE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

// The text a builder of protocol.js's `messages` returns: its first string
// (template or quoted) after `name:`, each ${...} a word of its own.
std::string builder_text(const std::string& js, const std::string& name) {
  const std::size_t at = js.find("\n  " + name + ": ");
  if (at == std::string::npos) return "";
  const std::size_t open = js.find_first_of("`'", at);
  const std::size_t end = js.find(js[open], open + 1);
  std::string text = js.substr(open + 1, end - open - 1), words;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "${") != 0) {
      words += text[i];
      continue;
    }
    int depth = 0;
    for (; i < text.size(); ++i) {
      depth += text[i] == '{';
      if (text[i] == '}' && --depth == 0) break;
    }
    words += "VALUE";
  }
  return words;
}

TEST(PageProtocol, EveryMessageThePageWritesHasTheWordsOfTheBenchsForm) {
  const std::string js = page_file("protocol.js");
  for (std::string_view form : live::message_forms()) {
    const auto form_words = host::split_words(form);
    const std::string name(form_words[0]);
    const std::string text = builder_text(js, name);
    SCOPED_TRACE(name);
    ASSERT_FALSE(text.empty()) << "protocol.js has no builder for '" << form << "'";
    const auto words = host::split_words(text);
    EXPECT_EQ(words.size(), form_words.size()) << text << " against " << form;
    EXPECT_EQ(words[0], form_words[0]) << text;
  }
  // And the page writes nothing the bench has no form for (edits have their
  // own table, edit_protocol.h).
  const std::regex builder(R"(\n  (\w+): )");
  const std::string messages = js.substr(js.find("export const messages = {"));
  const std::string body = messages.substr(0, messages.find("\n};"));
  for (std::sregex_iterator it(body.begin(), body.end(), builder), end; it != end; ++it) {
    const std::string name = (*it)[1];
    bool known = name == "edit";
    for (std::string_view form : live::message_forms())
      known = known || host::split_words(form)[0] == name;
    EXPECT_TRUE(known) << "protocol.js writes '" << name << "', which the bench does not read";
  }
}

// The constants the page keeps of the bench's.
TEST(PageProtocol, ThePagesNumbersAndNamesAreTheBenchs) {
  const std::string protocol = page_file("protocol.js"), pictures = page_file("pictures.js");
  const auto constant = [](const std::string& js, const std::string& name) {
    std::smatch m;
    const std::regex line("export const " + name + " = ([^;]+);|const " + name + " = ([^;]+);");
    if (!std::regex_search(js, m, line)) return std::string("(missing)");
    return std::string(m[1].matched ? m[1] : m[2]);
  };
  EXPECT_EQ(constant(pictures, "PICTURE_KIND"), std::to_string(live::kPictureKind));
  EXPECT_EQ(constant(pictures, "PICTURE_HEADER_BYTES"), std::to_string(live::kPictureHeaderBytes));
  EXPECT_EQ(constant(pictures, "PATCH_HEADER_BYTES"), std::to_string(live::kPatchHeaderBytes));
  EXPECT_EQ(constant(protocol, "SOCKET_PATH"), "'" + std::string(live::kSocketPath) + "'");
  EXPECT_EQ(constant(protocol, "WINDOW_SOCKET_QUERY"),
            "'?" + std::string(live::kPicturesQueryName) + "=" +
                std::string(live::kPicturesAtZoom) + "'");
  EXPECT_EQ(constant(protocol, "HEALTH_MAX_MS"), "24 * 3600 * 1000");
  EXPECT_EQ(24LL * 3600 * 1000, live::kMaxHealthMs);
  EXPECT_EQ(constant(protocol, "HEALTH_MAX_PER_SECOND"),
            std::to_string(static_cast<int>(live::kMaxPicturesPerSecond)));
}

// The page's dispatcher takes handlers of the messages the bench sends on
// the socket, and of no others.
TEST(PageProtocol, ThePageKnowsTheMessagesTheBenchSends) {
  const std::string js = page_file("protocol.js");
  const std::size_t at = js.find("export const BENCH_MESSAGES = Object.freeze([");
  ASSERT_NE(at, std::string::npos);
  const std::string list = js.substr(at, js.find("])", at) - at);
  std::vector<std::string> page_types;
  const std::regex quoted("'(\\w+)'");
  for (std::sregex_iterator it(list.begin(), list.end(), quoted), end; it != end; ++it)
    page_types.push_back((*it)[1]);
  const std::vector<std::string> bench_types(std::begin(live::kSocketMessageTypes),
                                             std::end(live::kSocketMessageTypes));
  EXPECT_EQ(page_types, bench_types);
}

}  // namespace
