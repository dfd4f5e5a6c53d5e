#include "live/open_browser.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#endif

namespace live {

std::string local_page_address(const std::string& listen, int port) {
  std::string host = listen;
  if (host == "0.0.0.0") host = "127.0.0.1";
  if (host == "::") host = "::1";
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + std::to_string(port) + "/";
}

#ifdef _WIN32

bool open_in_browser(const std::string& url) {
  // The address is plain ASCII: widening it byte by byte is exact.
  const std::wstring wide(url.begin(), url.end());
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecute's old convention: above 32 is success.
  return result > 32;
}

#else

extern "C" char** environ;

bool open_in_browser(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open hands the address on and ends; it is reaped aside so that the
  // serving never waits for the browser.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

#endif

}  // namespace live
