/*
 * Adds an option whose text is parsed and range-checked as the command line is read; if it is not
 * given, the caller's optional is left alone.
 */
#pragma once

#include <cstdio>
#include <optional>

#include <CLI/CLI.hpp>

#include "engine/math.h"

namespace fb {

/// Adds "--size WxH".
inline void AddSizeOption(CLI::App& app, std::optional<Vec2i>& size, const std::string& description) {
  const auto parse = [&size](const std::string& text) {
    Vec2i& pixels = size.emplace(0);
    char extra = 0;
    // The final %c catches leftovers: "720x1280" reads two items and passes, "720x1280p" reads
    // three and is refused.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &pixels.x, &pixels.y, &extra) == 2;
    if (!read || pixels != glm::clamp(pixels, 64, 8192)) {
      throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, as in 720x1280");
    }
  };
  app.add_option_function<std::string>("--size", parse, description)->type_name("WxH");
}

}  // namespace fb
