#include "services/ads/ads_settings.h"

#include <nlohmann/json.hpp>

#include "services/json_record.h"

namespace fb {

std::optional<AdsRemoteSetting> AdsRemoteSetting::FromJson(const std::string& text) {
  AdsRemoteSetting setting;
  if (!JsonRecordReader<nlohmann::json>::Parse(text, setting)) return std::nullopt;
  return setting;
}

}  // namespace fb
