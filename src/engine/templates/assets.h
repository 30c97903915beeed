#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/fields.h"

namespace fb {

class Font;
class Picture;
class Registry;
struct AudioClip;

/// The game's data files, read when first asked for and then kept. Paths are relative to the asset folder.
class Assets {
 public:
  /// `generatedFolder` holds what the build makes: object art, font, sounds and hint pictures.
  /// Throws a Fault if the project's settings or the list of sounds cannot be read.
  Assets(std::string folder, std::string generatedFolder, const Registry& registry);
  ~Assets();

  const std::string& folder() const { return folder_; }
  const std::string& generatedFolder() const { return generatedFolder_; }
  const Registry& registry() const { return registry_; }
  const std::vector<std::string>& layers() const { return layers_; }
  const Named<Color>& palette() const { return palette_; }
  const std::vector<AudioClip>& soundEffects() const { return soundEffects_; }
  const std::vector<AudioClip>& music() const { return music_; }
  Font& font();

  /// The file that a resource path names, if it exists. "UI/Home" is UI/Home.yaml, and a name that ends
  /// in a number is the folder that starts with it: "Levels/Level 12" is Levels/012-picnic/scene.yaml.
  std::optional<std::string> Locate(const std::string& resourcePath) const;
  /// The same for a path written in a file, where "./" is that file's folder. Throws a Fault if there is
  /// none.
  std::string Locate(const Node& reference) const;

  /// Throws a Fault if the file cannot be read or parsed.
  const Node& Document(const std::string& file);
  /// Stands in for a file, whether or not there is one.
  void AddDocument(const std::string& file, const std::string& yaml);

  /// "apple" is object art; "scenery/tub" and "./tub" are our own SVG files. None if there is no such
  /// picture. Throws a FileError for a file that is too large or not a regular file.
  std::shared_ptr<const Picture> FindPicture(const std::string& name, const std::string& fromFile = {});

  /// Where a record read from this file is kept.
  std::shared_ptr<const void>& RecordSlot(const std::string& key) { return records_[key]; }

 private:
  std::string folder_, generatedFolder_;
  const Registry& registry_;
  std::vector<std::string> layers_;
  Named<Color> palette_;
  std::vector<AudioClip> soundEffects_, music_;
  std::unique_ptr<Font> font_;
  std::map<std::string, Node> documents_;
  std::map<std::string, std::shared_ptr<const Picture>> pictures_;
  std::map<std::string, std::shared_ptr<const void>> records_;
};

}  // namespace fb
