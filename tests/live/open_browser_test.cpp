// The address `serve --open` hands the browser: a bench listening on every
// address is opened through the loopback one.
#include "live/open_browser.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenBrowser, PageAddressForABrowserOnThisMachine) {
  const struct {
    const char* listen;
    const char* address;
  } cases[] = {
      {"127.0.0.1", "http://127.0.0.1:8080/"},
      {"0.0.0.0", "http://127.0.0.1:8080/"},
      {"::", "http://[::1]:8080/"},
      {"::1", "http://[::1]:8080/"},
      {"192.168.1.20", "http://192.168.1.20:8080/"},
  };
  for (const auto& c : cases) EXPECT_EQ(live::local_page_address(c.listen, 8080), c.address);
}

}  // namespace
