/*
 * Turns remote JSON text into ad settings and replaces every time that is missing or too short
 * with the game's own, which must therefore pass HasTimes.
 */
#include "services/ads/ads_settings.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "services/json_record.h"

namespace fb {
namespace {

constexpr std::array kTimes = {&AdsRemoteSetting::NativeReloadTime, &AdsRemoteSetting::StartWaitShowFull,
                               &AdsRemoteSetting::TimeBetweenShowFull};

}  // namespace

std::optional<AdsRemoteSetting> AdsRemoteSetting::FromJson(const std::string& text,
                                                           const AdsRemoteSetting& own) {
  AdsRemoteSetting setting;
  for (const auto time : kTimes) setting.*time = own.*time;
  if (!JsonRecordReader<nlohmann::json>::Parse(text, setting)) return std::nullopt;
  for (const auto time : kTimes) {
    // With an own time of 20, a remote 0.5 becomes 20 while a remote 1 stays.
    if (!IsAdTime(setting.*time)) setting.*time = own.*time;
  }
  return setting;
}

bool AdsRemoteSetting::HasTimes() const {
  return std::ranges::all_of(kTimes, [this](const auto time) { return IsAdTime(this->*time); });
}

}  // namespace fb
