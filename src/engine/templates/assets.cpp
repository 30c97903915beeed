/*
 * Finds, reads and caches the data files, pictures, font and sound lists. The constructor loads
 * the project settings and the sound index at once; the rest waits until it is asked for. A
 * reference goes through Locate to a file name and through Document to its parsed tree, and
 * records built from that tree sit in records_ under the file name plus the type name. AddDocument
 * replaces a tree and drops the records made from it.
 */
#include "engine/templates/assets.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/files.h"
#include "engine/render/font.h"
#include "engine/render/picture.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

// The error code keeps a missing or unreadable path from throwing; it counts as no file.
bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

/// A picture keeps its text, and is drawn from it at each size that it is shown at.
constexpr size_t kMaxPictureBytes = 4 * kMiB;

/// `name` is how faults name the file.
std::string ReadTemplate(const fs::path& path, const std::string& name) {
  try {
    if (std::optional<std::string> yaml = ReadFile(path, kMaxTemplateBytes)) return *std::move(yaml);
  } catch (const FileError& failure) {
    throw Fault(fmt::format("{}:1: {}", name, failure.what()));
  }
  throw Fault(fmt::format("{}:1: cannot be read", name));
}

// "./tub" written in "UI/Home.yaml" becomes "UI/tub"; other paths pass unchanged.
std::string Anchored(const std::string& path, const std::string& fromFile) {
  return path.starts_with("./") ? (fs::path(fromFile).parent_path() / path.substr(2)).string() : path;
}

struct ProjectSettings {
  std::vector<std::string> layers;
  Named<Color> palette;

  // Also catches a file without the layers key, which leaves the list empty. The palette may be
  // left out.
  void Validate(Checker& check) const {
    check.That(!layers.empty() && layers.size() <= Layer::kMaxCount, layers, "needs 1 to 16 names");
  }
  RECORD(layers, palette)
};

struct SoundIndex {
  std::vector<AudioClip> effects, music;
  RECORD(effects, music)
};

}  // namespace

Assets::Assets(std::string folder, std::string generatedFolder, const Registry& registry)
    : folder_(std::move(folder)), generatedFolder_(std::move(generatedFolder)), registry_(registry) {
  Faults faults;
  // The reader sees this object half built: palette_ stays empty until the settings are moved in
  // below, so a colour of the palette cannot refer to another by name.
  Reader reader(*this, faults);
  ProjectSettings settings;
  Read(Document("project.yaml"), settings, reader);
  const fs::path sounds = fs::path(generatedFolder_) / "sounds";
  const std::string indexFile = sounds / "index.yaml";
  SoundIndex index;
  // Parsed directly, since Document looks only in the asset folder.
  Read(Node::Parse(ReadTemplate(indexFile, indexFile), indexFile), index, reader);
  if (!faults.empty()) throw Fault(faults.front());

  layers_ = std::move(settings.layers);
  palette_ = std::move(settings.palette);
  soundEffects_ = std::move(index.effects);
  music_ = std::move(index.music);
  for (AudioClip& clip : soundEffects_) clip.file = sounds / (clip.name + ".wav");
  for (AudioClip& clip : music_) {
    clip.file = sounds / (clip.name + ".wav");
    clip.streamed = true;
  }
}

// Defined here, where Font is a complete type, as unique_ptr needs to delete it.
Assets::~Assets() = default;

Font& Assets::font() {
  if (!font_) font_ = std::make_unique<Font>(fs::path(generatedFolder_) / "font.woff");
  return *font_;
}

std::optional<std::string> Assets::Locate(const std::string& resourcePath) const {
  const std::string plain = resourcePath + ".yaml";
  // Documents are asked first, so one given to AddDocument is found without a file on disk.
  if (documents_.contains(plain) || IsFile(fs::path(folder_) / plain)) return plain;

  const size_t space = resourcePath.rfind(' ');
  if (space == std::string::npos) return std::nullopt;
  // For "Levels/Level 12" the prefix is "012-", looked for among the entries of "Levels". If that
  // folder cannot be opened, the loop does not run and nothing is found.
  const std::string prefix = fmt::format("{:0>3}-", resourcePath.substr(space + 1));
  const fs::path line = fs::path(resourcePath).parent_path();
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / line, ignored)) {
    const fs::path name = entry.path().filename();
    if (name.string().starts_with(prefix)) return line / name / "scene.yaml";
  }
  return std::nullopt;
}

std::string Assets::Locate(const Node& reference) const {
  const std::optional<std::string> file = Locate(Anchored(reference.AsScalar(), *reference.file));
  if (!file) reference.Fail(fmt::format("there is no file \"{}.yaml\"", reference.text));
  return *file;
}

const Node& Assets::Document(const std::string& file) {
  // Not through AddDocument, which would drop the slot of the record that is being read from this file.
  if (!documents_.contains(file))
    documents_[file] = Node::Parse(ReadTemplate(fs::path(folder_) / file, file), file);
  return documents_.at(file);
}

// The text is parsed before anything changes, so a Fault leaves the old document and its records
// in place. Whoever already holds a record keeps the old one alive through its shared pointer.
void Assets::AddDocument(const std::string& file, const std::string& yaml) {
  documents_[file] = Node::Parse(yaml, file);
  std::erase_if(records_, [&](const auto& record) { return record.first.starts_with(file); });
}

std::shared_ptr<const Picture> Assets::FindPicture(const std::string& name, const std::string& fromFile) {
  const bool objectArt = name.find('/') == std::string::npos;
  const std::string path = objectArt ? fmt::format("{}/art/{}.svg", generatedFolder_, name)
                                     : fmt::format("{}/{}.svg", folder_, Anchored(name, fromFile));
  // A picture that is not found leaves a null entry, so the next call tries the file again.
  std::shared_ptr<const Picture>& picture = pictures_[path];
  if (picture) return picture;
  if (const std::optional<std::string> svg = ReadFile(path, kMaxPictureBytes))
    picture = Picture::FromSvg(*svg);
  return picture;
}

}  // namespace fb
