/*
 * Checks which typed addresses the browser accepts. http and https addresses, file paths and
 * about:blank become URLs with the scheme and host lower-cased and spaces and non-ASCII characters
 * percent-encoded. Empty input, every other scheme and incomplete URLs give none.
 */
#include <gtest/gtest.h>

#include "platform/WebAddress.h"
#include "support/QtPrinters.h"

namespace orvax {
namespace {

TEST(BrowsableAddress, OnlyWebFileAndBlankAddressesPass) {
  const struct {
    const char* typed;
    const char* address;  // "" for none
  } cases[] = {
      {"127.0.0.1:8000/a.html", "http://127.0.0.1:8000/a.html"},
      {"  example.org/x  ", "http://example.org/x"},
      {"https://example.org/a b", "https://example.org/a%20b"},
      {"HTTP://Example.org/", "http://example.org/"},
      {"/x/a page.html", "file:///x/a%20page.html"},
      {"file:///x/a.html", "file:///x/a.html"},
      {"about:blank", "about:blank"},
      {"http://example.org/caf\u00e9?q=\u00fc", "http://example.org/caf%C3%A9?q=%C3%BC"},
      {"", ""},
      {"   ", ""},
      {"javascript:alert(1)", ""},
      {" JavaScript:alert(1)", ""},
      {"data:text/html,<b>x</b>", ""},
      {"view-source:http://example.org/", ""},
      {"about:config", ""},
      {"ftp://example.org/", ""},
      {"http://", ""},
      {"file:", ""},
  };
  for (const auto& c : cases) {
    const std::optional<QUrl> url = BrowsableAddress(QString::fromUtf8(c.typed));
    // StoredAddress turns an accepted URL back into text, while a refused address compares as an
    // empty string.
    EXPECT_EQ(url ? StoredAddress(*url) : QString(), QString::fromUtf8(c.address)) << c.typed;
  }
}

}  // namespace
}  // namespace orvax
