// Damages the shipped levels at random. Round N always does the same, so a long search is
//   FIDDLEBOX_DAMAGE_ROUNDS=20000 build-sanitize/runtime_tests --gtest_filter='Damaged*'
// which names each round as it begins, and FIDDLEBOX_DAMAGE_FIRST=N goes back to one.

#include <regex>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/templates/registry.h"
#include "engine/templates/template_builder.h"
#include "platform/desktop/files.h"
#include "playtest/monkey.h"
#include "playtest/solution.h"
#include "runtime/game_manager.h"
#include "support/test_game.h"

namespace fb {
namespace {

// Upper limit for the random part of play; the loop in PlayAtRandom ends sooner if the game no
// longer has a level.
constexpr int kFramesPlayed = 300;
/// A round that takes this long hangs, and the alarm ends the program.
constexpr int kSecondsAllowed = 60;

// Kept as text, because Vandal pastes them into the YAML as they stand.
constexpr std::array kAbsurdNumbers = {"0",     "-1",    "1",  "2",       "-7",
                                       "1e-30", "0.001", "99", "9999999", "-9999999"};
constexpr std::array kAbsurdValues = {"[]",       "{}",   "~",     ".",      "..",      "[.]",
                                      "[., .]",   "true", "false", "[0, 0]", "[5, -5]", "[9999999, 9999999]",
                                      "[-1, -1]", "[{}]", "[0]",   "[[]]"};

// "hidden: true" stands here twice, so an even pick gives it two times in six.
constexpr std::array kAbsurdKeys = {"hidden: true",   "hidden: true", "scale: 0",
                                    "scale: 9999999", "scale: -1",    "repeat: {count: [2, 1]}"};

// Gives the fallback only if the variable is not set. Text that does not start with a number
// counts as 0, as atoi has it.
int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// Makes small changes to the text of a template.
class Vandal {
 public:
  // Takes its own copy of the text but only refers to the generator, which must outlive it.
  // Sharing the generator with the rest of the round lets one seed settle both the damage and the
  // play.
  Vandal(std::string yaml, Random& random) : yaml_(std::move(yaml)), random_(random) {}

  const std::string& yaml() const { return yaml_; }
  /// What has been done so far.
  const std::string& deeds() const { return deeds_; }

  // Makes at most one change. It works on the text and not on parsed YAML, so the result may be
  // malformed as well as absurd. If the chosen pattern matches nowhere, the text stays as it was.
  void Strike() {
    // '.' stops at a line end but [^] does not, so kBytes can join two lines. kField takes the ",
    // " after the value with it, so what is left in the braces still parses. In kComponent group 1
    // is the class, and group 2 is the line break and indent before the first field. For "Image:
    // {" group 2 is empty and the match ends behind the brace.
    static const std::regex kLine(".+\n"), kBytes("[^]{1,12}"), kList(R"(\[[^\[\]]*\])"),
        kNumber(R"(-?\b\d[\d.]*\b)"), kField(R"(\b[a-z]\w*: (\[[^\[\]]*\]|[^\[{,}\n]+), )"),
        kWord(R"([a-z][\w/*]*(?=[\],}\n]))"), kComponent(R"(\b([A-Z]\w+):(?:\s+\{|(\n +)(?=[a-z])))"),
        kName(R"(name: (\w+))");
    // Drawn in each strike, also when the case below has no use for it. It is empty if the file
    // names nothing.
    const std::string name = Pick(kName).str(1);

    // Several labels on one case are weights: numbers have three, added keys two. The default
    // takes all that is above 10, which makes SetField the most frequent blow.
    switch (random_.Int(0, 20)) {
      case 0:
        return Replace(Pick(kLine), "");
      case 1:
        return Replace(Pick(kBytes), "");
      case 2:
        return Replace(Pick(kField), "");
      case 3:
        return Replace(Pick(kList), random_.Pick(kAbsurdValues));
      case 4:
        // A word from elsewhere in the same file usually keeps the YAML well formed but makes a
        // field refer to the wrong thing.
        return Replace(Pick(kWord), Pick(kWord).str());
      case 5:
        return Replace(Pick(kWord), name);
      case 6:
      case 7:
      case 8:
        return Replace(Pick(kNumber), random_.Pick(kAbsurdNumbers));
      case 9:
      case 10:
        return AddKey(AnyRareComponent(kComponent), random_.Pick(kAbsurdKeys));
      default:
        return SetField(AnyRareComponent(kComponent), name);
    }
  }

 private:
  using Target = std::smatch;

  /// A match that has failed, which unlike a new one may be read.
  static Target Nothing() {
    // Static because a match keeps iterators into the string that was searched, and this one is
    // returned to the caller.
    static const std::string kEmpty;
    Target none;
    std::regex_search(kEmpty, none, std::regex("."));
    return none;
  }

  // The matches point into yaml_ and are good only until the next Splice. That holds because a
  // strike splices once, as its last act.
  std::vector<Target> All(const std::regex& pattern) const {
    return {std::sregex_iterator(yaml_.begin(), yaml_.end(), pattern), std::sregex_iterator()};
  }
  Target Pick(const std::regex& pattern) {
    const std::vector<Target> all = All(pattern);
    return all.empty() ? Nothing() : random_.Pick(all);
  }
  /// Each class is as likely as any other, or pictures would take nearly every blow.
  Target AnyRareComponent(const std::regex& pattern) {
    // The shuffle decides which match of a class is stored last and so stays in the map. With
    // fifty Images and one Button, the Button is still hit half of the time, and each Image is as
    // likely as the next.
    std::vector<Target> all = All(pattern);
    random_.Shuffle(all);
    std::map<std::string, Target> byClass;
    for (const Target& each : all) byClass[each.str(1)] = each;
    return all.empty() ? Nothing() : std::next(byClass.begin(), random_.Int(0, byClass.size()))->second;
  }

  /// Gives any field of the class a value, also one that the level leaves at its default.
  void SetField(const Target& component, const std::string& name) {
    // kComponent takes any capitalised key, so one that the registry does not know is passed over.
    const ComponentType* type = ShippedAssets().registry().Find(component.str(1));
    if (!type) return;
    // Made only because listFields needs an instance to list the fields of; the level never sees
    // it.
    const std::unique_ptr<Component> sample = type->create();
    FieldList fields;
    type->listFields(*sample, fields);
    const std::string key = std::string(random_.Pick(fields.all()).name) + ": ";
    // The chances multiply: a number in 50% of cases, an absurd value in 0.5 * 0.6 = 30%, and the
    // name, bare or in a list, in 10% each.
    const std::string value = random_.Chance(0.5f)   ? random_.Pick(kAbsurdNumbers)
                              : random_.Chance(0.6f) ? random_.Pick(kAbsurdValues)
                              : random_.Chance(0.5f) ? name
                                                     : "[" + name + "]";
    // Just behind the brace, or at the first key if the fields have lines of their own.
    const size_t open = component.position() + component.length();
    const std::string lineStart = component.str(2);  // empty unless each field has a line of its own
    // Starts before `open` by the length of the line start, or the first field of a block could
    // not be found: its line break lies before `open`.
    const size_t given = yaml_.find(lineStart + key, open - lineStart.size());
    // Where the component is taken to end. A key found beyond this belongs to something else.
    const size_t limit = lineStart.empty() ? yaml_.find('}', open) : yaml_.find("\n  -", open);
    // Not given, so it goes in front of the first field: "Image: {sprite: egg}" becomes "Image:
    // {color: 0, sprite: egg}". If both searches fail, both are npos and this branch is still the
    // one taken.
    if (given >= limit) return Splice(open, 0, key + value + (lineStart.empty() ? ", " : lineStart));
    const size_t from = given + lineStart.size() + key.size();
    // The old value goes up to the line end, through its closing bracket, or up to the next comma
    // or brace. If none is found, the length below is too large and std::string cuts it to the
    // rest of the text.
    const size_t end = !lineStart.empty()   ? yaml_.find('\n', from)
                       : yaml_[from] == '[' ? yaml_.find(']', from) + 1
                                            : yaml_.find_first_of(",}", from);
    Splice(from, end - from, value);
  }

  /// Gives the component's object one more key.
  void AddKey(const Target& component, const std::string& key) {
    if (component.empty()) return;
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const size_t at = component.position(), line = yaml_.rfind('\n', at) + 1;
    // True if only indent and list dashes come before the class. Then "  - Image: {}" gets the key
    // behind the dash, and Image moves to a new line with four spaces, which keeps both keys in
    // the same object. Otherwise they share a line and a comma parts them.
    const bool ownLine = yaml_.find_first_not_of(" -", line) == at;
    Splice(at, 0, key + (ownLine ? "\n" + std::string(at - line, ' ') : ", "));
  }

  void Replace(const Target& target, const std::string& text) {
    if (!target.empty()) Splice(target.position(), target.length(), text);
  }
  // All damage ends here. The deed is written down before the text changes, with up to 40
  // characters before it to show the place.
  void Splice(size_t at, size_t length, const std::string& text) {
    const size_t context = std::min<size_t>(at, 40);
    deeds_ +=
        fmt::format(" | {}<{} => {}>", yaml_.substr(at - context, context), yaml_.substr(at, length), text);
    // Keeps the deeds of a round on one line of output.
    std::ranges::replace(deeds_, '\n', ' ');
    yaml_.replace(at, length, text);
  }

  std::string yaml_, deeds_;
  Random& random_;
};

// Leaves the damaged document in the assets, where PlayAtRandom then finds it. The caller has to
// put the whole one back.
Faults FaultsOf(Assets& assets, const std::string& file, const std::string& yaml) {
  Scene scene(assets, {720, 1280}, 1);
  Faults faults;
  Reader(assets, faults).Collect([&] {
    assets.AddDocument(file, yaml);
    TemplateBuilder::Check(scene, file, faults);
  });
  return faults;
}

/// Gives the errors that the game logs meanwhile.
std::vector<std::string> PlayAtRandom(Assets& assets, const playtest::Level& level, Random& random) {
  Stage stage(assets);
  // Errors are expected here and handed to the caller instead.
  stage.failOnError = false;
  Player player(stage);
  playtest::RandomFingers fingers(stage, random, [&] { return PointInLevel(player, random); });
  stage.StartLevel(level);
  // Part of a real solution brings the level into states that random fingers would seldom reach.
  if (random.Chance(0.6f))
    playtest::Solution(assets, level).PlayPart(player, random.Int(0, 4 * kFramesPlayed));
  for (int frame = 0; frame < kFramesPlayed && GameManager::Ins->level(); ++frame) fingers.Step();
  return stage.log().Lines(log::Level::Error);
}

// Each round checks a damaged level and plays it only if the check finds no fault. Errors logged
// during play do not fail the test; a crash, a hang, a fault without a file and line, or too few
// levels played do.
TEST(DamagedTemplatesTest, GiveErrorsAndNeverCrash) {
  const int first = Setting("FIDDLEBOX_DAMAGE_FIRST", 0), rounds = Setting("FIDDLEBOX_DAMAGE_ROUNDS", 150);
  const bool verbose = std::getenv("FIDDLEBOX_DAMAGE_ROUNDS");
  const std::unique_ptr<Assets> assets = OpenAssets();
  const std::vector<playtest::Level> levels = playtest::ReadCatalogue(*assets);
  int played = 0;
  for (int round = first; round < first + rounds; ++round) {
    // The level, the damage and the play all draw from this generator, so one more draw anywhere
    // changes what the later ones give.
    Random random(round);
    const playtest::Level& level = random.Pick(levels);
    const std::string file = level.folder + "/scene.yaml";
    const std::string whole = ReadFile(assets->folder() + "/" + file).value();
    Vandal vandal(whole, random);
    // At least one blow; three rounds in four get exactly one.
    do vandal.Strike();
    while (random.Chance(0.25f));
    const std::string what = fmt::format("round {}, {}{}", round, level.name(), vandal.deeds());
    SCOPED_TRACE(what);
    // Printed before the risky part, since a trace would be lost if the program ended there.
    if (verbose) fmt::print(stderr, "{}\n", what);

    // Each call replaces the alarm before it, so the limit is for one round and not for the whole
    // run.
    alarm(kSecondsAllowed);
    const Faults faults = FaultsOf(*assets, file, vandal.yaml());
    EXPECT_THAT(faults, testing::Each(testing::ContainsRegex("^[^:]+\\.yaml:[0-9]+: .")));
    if (faults.empty()) {
      ++played;
      // The game survives such a level, but a check at load would have told its author more.
      for (const std::string& error : PlayAtRandom(*assets, level, random)) {
        if (verbose) fmt::print(stderr, "  unchecked, in {}: {}\n", what, error);
      }
    }
    assets->AddDocument(file, whole);  // another level may use it
  }
  // Calls off the last round's alarm, which would otherwise end the program during a later test.
  alarm(0);
  // Of the usual 150 rounds 15 must get past the check. With fewer than ten rounds the division
  // gives 0 and nothing is asked.
  EXPECT_GE(played, rounds / 10) << "the damage is too crude to reach the game";
}

}  // namespace
}  // namespace fb
