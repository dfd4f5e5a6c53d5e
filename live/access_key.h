// The owner's key to the live panel on the network: a random secret the
// bench makes at start (or reads from a key file), shown to the owner once,
// and checked on every request. A second, viewer's key shows the panel but
// presses nothing. On loopback without --listen no key is asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace live {

// What a request may do: nothing, watch, or work the panel.
enum class Access { kNone, kViewer, kOwner };

// The query parameter that brings the key on the first visit.
inline constexpr std::string_view kKeyQueryName = "key";
// Random bytes of a key the bench makes (written as hex).
inline constexpr std::size_t kKeyRandomBytes = 20;
// A key file's key: its characters and length.
inline constexpr std::size_t kMinKeyChars = 16;
inline constexpr std::size_t kMaxKeyChars = 128;
inline constexpr std::size_t kMaxKeyFileBytes = 4096;
// How long a browser keeps the key's cookie (browsers cap it at 400 days).
inline constexpr long kKeyCookieMaxAgeSeconds = 400L * 24 * 3600;

struct AccessKeys {
  std::string owner;   // empty: no key needed, everyone is the owner
  std::string viewer;  // empty: no viewer's key
  bool required() const { return !owner.empty(); }
};

// A fresh key from the operating system's random source; throws
// host::HostError when there is none.
std::string random_key();

// Keys from a file: its first line the owner's key, an optional second line
// the viewer's (otherwise one is made at random). Blank lines and lines
// starting with '#' are skipped. Throws host::HostError naming the file, the
// line and what is wrong.
AccessKeys read_key_file(const std::string& path);
// The same from a file's text (`name` names it in errors).
AccessKeys parse_key_file(std::string_view text, const std::string& name);

// Whether a presented key equals a secret one, in a time that depends only
// on the secret's length, not on where they differ.
bool keys_equal(std::string_view presented, std::string_view secret);

// The access a presented key gives (an empty one none, when keys are needed).
Access access_of(const AccessKeys& keys, std::string_view presented);

// The value of a cookie in a Cookie header ("a=1; b=2"); nullopt when absent.
std::optional<std::string_view> cookie_value(std::string_view cookie_header, std::string_view name);
// The value of a query parameter of a request target ("/p?a=1&b=2"), as
// written (no percent decoding: keys use none); nullopt when absent.
std::optional<std::string_view> query_value(std::string_view target, std::string_view name);
// The target with every `name` parameter taken out of its query ("?" gone
// when nothing is left).
std::string target_without(std::string_view target, std::string_view name);

// The cookie that carries the key after the first visit: one a port, as
// browsers keep cookies by host alone and two benches may share a machine.
std::string key_cookie_name(int port);
// The Set-Cookie value that keeps a key in the browser: HttpOnly, SameSite
// Strict, for every path of the panel.
std::string key_cookie(std::string_view name, std::string_view key);

}  // namespace live
