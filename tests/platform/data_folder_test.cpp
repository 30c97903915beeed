/*
 * Checks which folder is used for a user's data under various settings of XDG_DATA_HOME and HOME.
 * Each case sets both variables through guard objects that put the old environment back, so no
 * case leaks into the next.
 */
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or unsets it, for as long as this object lives.
class Setting {
 public:
  Setting(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied, because a later setenv or unsetenv may change the text that getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~Setting() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object, as the string literals below
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, IsTheDesktopsDataFolderAndWithoutHomeTheAccountsOwn) {
  // The record may be overwritten by a later getpwuid, so the paths made from it are copied into
  // the cases before UserDataFolder is called.
  const passwd* account = getpwuid(getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const TempFolder folder;
  const std::string home = folder.path() / "home";
  const std::string data = folder.path() / "data";
  const struct {
    std::optional<std::string> dataHome, home;
    fs::path expected;
  } cases[] = {
      {std::nullopt, home, home + "/.local/share/fiddlebox"},
      {data, home, data + "/fiddlebox"},
      // A relative one would be read from wherever the game was started.
      {"data", home, home + "/.local/share/fiddlebox"},
      {std::nullopt, std::nullopt, fs::path(account->pw_dir) / ".local/share/fiddlebox"},
      {std::nullopt, "", fs::path(account->pw_dir) / ".local/share/fiddlebox"},
  };
  for (const auto& [dataHome, home, expected] : cases) {
    const Setting one("XDG_DATA_HOME", dataHome), other("HOME", home);
    EXPECT_EQ(UserDataFolder(), expected) << dataHome.value_or("(unset)") << ", " << home.value_or("(unset)");
  }
}

}  // namespace
}  // namespace fb
