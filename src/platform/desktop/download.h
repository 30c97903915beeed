#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace fb {

/// Gets the transfer library ready, on the main thread; false if it cannot run.
bool PrepareDownloads();

constexpr std::chrono::seconds kDownloadLimit{5};

/// The content of an http, https or file URL, within kDownloadLimit and 1 MiB and with certificates checked.
/// It blocks, and throws with the reason on any failure. The reason leaves out the URL, which may hold a key.
std::string Download(const std::string& url, std::stop_token stop);

}  // namespace fb
