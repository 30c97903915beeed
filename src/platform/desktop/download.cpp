/*
 * Fetches a small text over http, https or file with a blocking curl transfer that a stop token
 * can cut short. PrepareDownloads has to run first, since it sets up the library that Download
 * then uses. During a transfer curl calls back into Append, which gathers the bytes, and
 * ShouldAbort, which looks at the token. Each failure reaches the caller as an exception.
 */
#include "platform/desktop/download.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include "engine/files.h"

namespace fb {
namespace {

constexpr size_t kMaxBytes = kMiB;
constexpr long kMaxRedirects = 5;

size_t Append(char* bytes, size_t /*always one*/, size_t count, void* target) {
  std::string& content = *static_cast<std::string*>(target);
  // Returning less than `count` makes curl end with CURLE_WRITE_ERROR, which Download reports as
  // too large. Exactly kMaxBytes still fits.
  if (content.size() + count > kMaxBytes) return 0;
  content.append(bytes, count);
  return count;
}

int ShouldAbort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Anything but zero ends the transfer, so a stop surfaces in Download as an exception, not as
  // partial content.
  return static_cast<std::stop_token*>(stop)->stop_requested();
}

}  // namespace

bool PrepareDownloads() {
  // The static makes later calls return the first result without initialising again.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

std::string Download(const std::string& url, std::stop_token stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  const auto set = [&](CURLoption option, auto value) {
    // The option's argument is variadic and is not converted, so numbers must be passed as long,
    // hence the L suffixes.
    const CURLcode status = curl_easy_setopt(transfer.get(), option, value);
    if (status != CURLE_OK) throw std::runtime_error(curl_easy_strerror(status));
  };
  std::string content;
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https,file");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // A server may send us neither to a local file nor off a secure line.
  set(CURLOPT_REDIR_PROTOCOLS_STR, strncasecmp(url.c_str(), "https:", 6) == 0 ? "https" : "http,https");
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::chrono::milliseconds(kDownloadLimit).count()));
  set(CURLOPT_QUICK_EXIT, 1L);  // or a name lookup that hangs would be waited for beyond the limit
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_WRITEFUNCTION, Append);
  set(CURLOPT_WRITEDATA, &content);
  set(CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  set(CURLOPT_XFERINFODATA, &stop);
  set(CURLOPT_NOPROGRESS, 0L);

  const CURLcode status = curl_easy_perform(transfer.get());
  if (status == CURLE_WRITE_ERROR)
    throw std::runtime_error(fmt::format("it is larger than {}", DescribeBytes(kMaxBytes)));
  if (status != CURLE_OK) throw std::runtime_error(curl_easy_strerror(status));
  long answer = 0;  // stays 0 for a file
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &answer);
  // Redirects have been followed by now, so this is the last server's answer; even another 2xx
  // code counts as a failure.
  if (answer != 0 && answer != 200) throw std::runtime_error("the server answered " + std::to_string(answer));
  return content;
}

}  // namespace fb
