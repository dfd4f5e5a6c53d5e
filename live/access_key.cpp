/*
 * Makes, reads and checks the keys that guard the live panel, and finds a key where a request
 * carries it. Random keys come from the system's cryptographic source and are written as lowercase
 * hex. Key files, Cookie headers and query strings are all split by each_part. keys_equal compares
 * in a time that does not depend on where two keys differ, and access_of always compares against
 * both keys before it answers.
 */
#ifdef _WIN32
#define _CRT_RAND_S  // rand_s: the system's cryptographic random source
#include <stdlib.h>
#else
#include <sys/random.h>
#endif

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/core/host.h"
#include "live/access_key.h"

namespace live {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Fills all `count` bytes or throws. On Windows each byte takes the low eight bits of one rand_s
// value. getrandom may return fewer bytes than asked for, so the loop asks again for the rest. An
// EINTR interruption is retried, and any other failure or a zero return throws.
void fill_random(unsigned char* bytes, std::size_t count) {
#ifdef _WIN32
  for (std::size_t i = 0; i < count; ++i) {
    unsigned int value = 0;
    if (rand_s(&value) != 0) throw host::HostError("no random numbers from the system for a key");
    bytes[i] = static_cast<unsigned char>(value);
  }
#else
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = getrandom(bytes + done, count - done, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw host::HostError("no random numbers from the system for a key");
    done += static_cast<std::size_t>(got);
  }
#endif
}

bool key_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// A '\r' is dropped only at the end, so CRLF and LF key files read the same.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The parts of `text` between separators, each trimmed.
template <typename Visit>
bool each_part(std::string_view text, char separator, Visit visit) {
  // A visitor returning true stops the walk, and then each_part returns true. A text without the
  // separator, even an empty one, is one part, so the visitor runs at least once.
  while (true) {
    const std::size_t end = text.find(separator);
    if (visit(trimmed(text.substr(0, end)))) return true;
    if (end == std::string_view::npos) return false;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::string random_key() {
  std::array<unsigned char, kKeyRandomBytes> bytes{};
  fill_random(bytes.data(), bytes.size());
  std::string key;
  for (unsigned char b : bytes) {
    key += kHexDigits[b >> 4];
    key += kHexDigits[b & 0xF];
  }
  return key;
}

AccessKeys parse_key_file(std::string_view text, const std::string& name) {
  std::vector<std::string> keys;
  int line_number = 0;
  each_part(text, '\n', [&](std::string_view line) {
    // Blank and '#' lines are counted too, so errors name the file's real line.
    ++line_number;
    if (line.empty() || line.front() == '#') return false;
    const std::string where = name + ":" + std::to_string(line_number) + ": ";
    // A third key line is refused before its own checks run. Blank and '#' lines after two keys
    // still pass.
    if (keys.size() == 2)
      throw host::HostError(where + "more than two keys (the owner's, then the viewer's)");
    // The length is that of the trimmed line: a 40-character hex key passes, and a 10-character
    // one is refused.
    if (line.size() < kMinKeyChars || line.size() > kMaxKeyChars)
      throw host::HostError(where + "a key has " + std::to_string(kMinKeyChars) + " to " +
                            std::to_string(kMaxKeyChars) + " characters, this one " +
                            std::to_string(line.size()));
    for (char c : line)
      if (!key_char(c))
        throw host::HostError(where + "a key has only letters, digits, '-' and '_'");
    keys.emplace_back(line);
    return false;
  });
  if (keys.empty()) throw host::HostError(name + ": no key in the file");
  if (keys.size() == 2 && keys[0] == keys[1])
    throw host::HostError(name + ": the viewer's key is the owner's");
  // With one key in the file, the viewer's key is a fresh random one each time the file is read.
  return {.owner = keys[0], .viewer = keys.size() == 2 ? keys[1] : random_key()};
}

AccessKeys read_key_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw host::HostError("cannot read key file " + path);
  // Asks for one byte more than the limit, so an oversized file is found without reading all of
  // it. A 4096-byte file fits, and a 4097-byte one throws. An empty file fails in parse_key_file
  // with "no key".
  std::string text(kMaxKeyFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxKeyFileBytes)
    throw host::HostError(path + ": a key file is at most " + std::to_string(kMaxKeyFileBytes) +
                          " bytes");
  return parse_key_file(text, path);
}

bool keys_equal(std::string_view presented, std::string_view secret) {
  // Every byte of the secret is looked at whatever the presented key holds;
  // only the secret's length shows in the time taken.
  unsigned difference = presented.size() == secret.size() ? 0u : 1u;
  // A presented key shorter than the secret is padded with zero bytes. For example, "abc" against
  // "abd" has equal lengths, but 'c' ^ 'd' is nonzero, so the keys differ.
  for (std::size_t i = 0; i < secret.size(); ++i) {
    const unsigned char p = i < presented.size() ? static_cast<unsigned char>(presented[i]) : 0;
    difference |= p ^ static_cast<unsigned char>(secret[i]);
  }
  return difference == 0;
}

Access access_of(const AccessKeys& keys, std::string_view presented) {
  // No owner's key means every request is the owner, even one with no key.
  if (!keys.required()) return Access::kOwner;
  // Both compared, so that which one matched does not show either.
  const bool owner = keys_equal(presented, keys.owner);
  // An empty viewer's key never matches, not even an empty presented key.
  const bool viewer = !keys.viewer.empty() && keys_equal(presented, keys.viewer);
  if (owner) return Access::kOwner;
  if (viewer) return Access::kViewer;
  return Access::kNone;
}

std::optional<std::string_view> cookie_value(std::string_view cookie_header,
                                             std::string_view name) {
  std::optional<std::string_view> found;
  each_part(cookie_header, ';', [&](std::string_view part) {
    const std::size_t equals = part.find('=');
    // The name is compared after trimming, so "a=1;  b=2" finds b. A part without '=' is skipped.
    if (equals == std::string_view::npos || trimmed(part.substr(0, equals)) != name) return false;
    std::string_view value = trimmed(part.substr(equals + 1));
    // A quoted value such as "xyz" loses its quotes. The result points into cookie_header and is
    // valid only while that text is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    found = value;
    return true;
  });
  return found;
}

std::optional<std::string_view> query_value(std::string_view target, std::string_view name) {
  const std::size_t question = target.find('?');
  if (question == std::string_view::npos) return std::nullopt;
  std::optional<std::string_view> found;
  each_part(target.substr(question + 1), '&', [&](std::string_view part) {
    const std::size_t equals = part.find('=');
    if (part.substr(0, equals) != name) return false;
    // A bare "?key" is present with an empty value, not nullopt.
    found = equals == std::string_view::npos ? std::string_view{} : part.substr(equals + 1);
    return true;
  });
  return found;
}

// Rebuilds the query from the other parameters in their order. For example, "/p?key=abc&b=2" gives
// "/p?b=2" and "/p?key=abc" gives "/p". Empty parts go too, so "a=1&&b=2" becomes "a=1&b=2". Parts
// are not trimmed here.
std::string target_without(std::string_view target, std::string_view name) {
  const std::size_t question = target.find('?');
  std::string out(target.substr(0, question));
  if (question == std::string_view::npos) return out;
  std::string query;
  std::string_view rest = target.substr(question + 1);
  while (true) {
    const std::size_t end = rest.find('&');
    const std::string_view part = rest.substr(0, end);
    if (!part.empty() && part.substr(0, part.find('=')) != name)
      query += (query.empty() ? "" : "&") + std::string(part);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return query.empty() ? out : out + "?" + query;
}

std::string key_cookie_name(int port) { return "panel_key_" + std::to_string(port); }

std::string key_cookie(std::string_view name, std::string_view key) {
  // Max-Age is 400 days, 34,560,000 seconds. The key is written unescaped, which holds for
  // key_char's characters.
  return std::string(name) + "=" + std::string(key) +
         "; HttpOnly; SameSite=Strict; Path=/; Max-Age=" + std::to_string(kKeyCookieMaxAgeSeconds);
}

}  // namespace live
