/*
 * Passes a link to the platform's own Launch only if its scheme is on a short list.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"

namespace fb {
namespace {

bool IsWebOrStoreLink(std::string url) {
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  std::ranges::transform(url, url.begin(), [](unsigned char c) { return std::tolower(c); });
  return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
}

}  // namespace

void Links::Open(const std::string& url) {
  if (IsWebOrStoreLink(url)) {
    Launch(url);
  } else {
    log::Warn("A link was not opened, because it is neither a web link nor a store link.");
  }
}

}  // namespace fb
