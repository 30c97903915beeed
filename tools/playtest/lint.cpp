/*
 * Checks the templates of the chosen levels and, if the job asks for them, of the screens and
 * shared folders. The checks add to one list of faults, which is printed at the end and decides
 * the result.
 */
#include <filesystem>
#include <set>

#include "engine/templates/template_builder.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"

namespace fb::playtest {
namespace {

namespace fs = std::filesystem;

/// The templates under a folder that can stand alone: those that need no arguments.
std::set<std::string> WholeTemplates(Assets& assets, const std::string& folder, Reader& reader) {
  std::set<std::string> files;
  std::error_code absent;
  // Because an error code is passed, a folder that does not exist gives an empty walk instead of
  // an exception.
  for (const fs::path& entry : fs::recursive_directory_iterator(fs::path(assets.folder()) / folder, absent)) {
    if (entry.extension() != ".yaml") continue;
    const std::string file = entry.lexically_relative(assets.folder());
    reader.Collect([&] {
      const Node* params = assets.Document(file).Find("params");
      // A null value marks a parameter without a default, and one of those is enough to leave the
      // template out. A template with no params at all is kept.
      if (!params || !std::ranges::count(params->items, Node::Kind::Null, &Node::kind)) files.insert(file);
    });
  }
  return files;
}

void FindStrayLevels(const Job& job, Faults& faults) {
  for (GameType type : kGameTypes) {
    std::error_code absent;
    for (const fs::path& entry :
         fs::directory_iterator(fs::path(job.assets.folder()) / LevelFolder(type), absent)) {
      const std::string folder = entry.lexically_relative(job.assets.folder());
      if (!std::ranges::count(job.levels, folder, &Level::folder)) {
        faults.push_back(folder + "/scene.yaml:1: the level is not in the catalogue");
      }
    }
  }
}

}  // namespace

bool Lint(const Job& job) {
  Faults faults;
  Reader reader(job.assets, faults);
  Scene scene(job.assets, job.stage.size, job.stage.seed);
  for (const Level& level : job.levels) {
    reader.Collect([&] {
      if (level.folder.empty()) {
        // The array's order has to match the numeric values of GameType, since the type is the
        // subscript.
        const Node& line =
            *job.assets.Document("catalogue.yaml")
                 .Find(std::array{"levels", "extraLevels", "challengeLevels"}[static_cast<int>(level.type)]);
        line.items[level.index].Fail("there is no folder for " + level.path);
      }
      const std::string file = level.folder + "/scene.yaml";
      TemplateBuilder::Check(scene, file, faults);
      if (const Node& root = job.assets.Document(file); !root.Find("LevelController") && !root.Find("use")) {
        root.Fail("the root has no LevelController");
      }
      // Constructed only for the reading that this entails; the object is dropped at once.
      Solution(job.assets, level);
    });
  }
  // Only then does job.levels hold the whole catalogue. With a selection, the folder of each level
  // that was not chosen would be reported as stray.
  if (job.everything) FindStrayLevels(job, faults);
  if (job.screens) {
    TemplateBuilder::Check(scene, "main.yaml", faults);
    for (const char* folder : {"UI", "ads", "effects", "scenery", "widgets"}) {
      for (const std::string& file : WholeTemplates(job.assets, folder, reader)) {
        // As a child of something the size of a picture, since some act on their parent or cover it.
        job.assets.AddDocument("user.yaml", fmt::format("{{size: 200, children: [{{use: {}}}]}}",
                                                        file.substr(0, file.rfind('.'))));
        TemplateBuilder::Check(scene, "user.yaml", faults);
      }
    }
  }
  // The set sorts the faults and prints equal ones once, as when several levels meet the same
  // fault in a template they share.
  for (const std::string& fault : std::set(faults.begin(), faults.end())) fmt::print("{}\n", fault);
  return faults.empty();
}

}  // namespace fb::playtest
