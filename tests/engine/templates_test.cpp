/*
 * Feeds template text to the loader and checks both what it refuses and what it builds. The fault
 * tests compare messages, which carry file, line and problem, and they cover limits on size, depth
 * and growth as well as plain mistakes. The scene tests check that a failed load leaves the scene
 * empty and that a used template takes parameters, overrides and extra children.
 */
#include <fstream>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/render/text.h"
#include "engine/widgets/slider.h"
#include "platform/desktop/temp_folder.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(TemplateFaultsTest, EachNamesItsFileAndLine) {
  // Pairs one faulty object with a part of the message it must give. The long entries are built
  // from the limits themselves, such as one character more than kMaxTemplateText, so they stay
  // just past a limit that is changed.
  const std::pair<std::string, const char*> cases[] = {
      {"{Imago: {}}", "unknown component"},
      {"{nmae: a}", "nmae: unknown key"},
      {"{Text: {txet: a}}", "txet: unknown key"},
      {"{angle: steep}", "is not a number"},
      {"{angle: nan}", "out of range"},
      {"{at: [1, 2, 3]}", "expected a list of 2"},
      {"{name: a, name: b}", "given twice"},
      {"{at: [1, 2}", ""},
      {"{layer: Attic}", "none of the layers"},
      {"{Text: {color: mauve}}", "is not a colour"},
      {"{Text: {align: Askew}}", "none of Center, Left, Right"},
      {"{Image: {sprite: no-such-thing}}", "there is no picture"},
      {"{PlaySoundEffectController: {sfxId: yodel}}", "there is no sound"},
      {"{LevelController: {levelSteps: [{animationClip: jig}]}}", "has a clip \"jig\""},
      {"{Slider: {}}", "handle must be set"},
      {"{Slider: {handle: nobody}}", "nothing is named"},
      {"{Slider: {handle: twin}}", "ambiguous"},
      {"{Slider: {handle: ., fill: .}}", "has no Image"},
      {"{Rigidbody: {mass: 0}}", "mass: must be above 0"},
      {"{use: nowhere}", "there is no file"},
      {"{use: widgets/prompt, with: {flavour: 1}}", "no such parameter"},
      {"{use: test}", "uses itself"},
      {"{repeat: {count: [100, 100]}}", "too many objects"},
      {"{size: [10, -5]}", "size: must not be below 0"},
      {"{anchors: [[0, 0], [1, 0]], size: [-10, -5]}", "size: must not be below 0"},
      {"{name: " + std::string(kMaxTemplateText + 1, 'x') + "}", "the value is too long"},
      {"{at: " + std::string(100, '[') + std::string(100, ']') + "}", "nested too deeply"},
      {"{at: " + std::string(2000, '[') + std::string(2000, ']') + "}", "nested too deeply"},
      {fmt::format("{{at: [{}]}}", fmt::join(std::vector<std::string>(kMaxTemplateValues, "x"), ",")),
       "the file is too large, past 200000 values"},
  };
  for (const auto& [object, problem] : cases) {
    EXPECT_THAT(FaultsIn(fmt::format("children:\n  - {{name: twin}}\n  - {{name: twin}}\n  - {}", object)),
                AllOf(StartsWith("test.yaml:4: "), HasSubstr(problem)));
  }
}

TEST(TemplateFaultsTest, AllAreReportedAndASharedOneOnlyOnce) {
  EXPECT_EQ(FaultsIn("templates:\n  bad: {angel: 1}\nchildren:\n  - use: bad\n  - use: bad\n  - {sise: 1}"),
            "test.yaml:2: angel: unknown key\ntest.yaml:6: sise: unknown key");
}

TEST(TemplateFaultsTest, AnEmptyTemplateIsRefusedWhereItIsUsed) {
  EXPECT_EQ(FaultsIn("templates:\n  blank:\nchildren:\n  - {name: a}\n  - use: blank"),
            "test.yaml:5: use: the template is empty");
  EXPECT_EQ(FaultsIn(""), "test.yaml:1: the template is empty");
}

TEST(TemplateFaultsTest, WhatATemplateGrowsToIsBounded) {
  // Each line holds ten of the one before, by aliases or by uses.
  std::string aliases = "templates:\n  t0: &t0 [x, x, x, x, x, x, x, x, x, x]\n";
  std::string uses = "templates:\n  t0: {}\n";
  // Nine rounds of ten make t9 stand for ten billion values by aliases, or a billion objects by
  // uses, out of a few short lines. The limit has to stop the growth while it happens; counting
  // afterwards would exhaust memory first.
  for (int i = 1; i <= 9; ++i) {
    aliases +=
        fmt::format("  t{}: &t{} [{}]\n", i, i, fmt::join(std::vector(10, fmt::format("*t{}", i - 1)), ", "));
    uses += fmt::format("  t{}: {{children: [{}]}}\n", i,
                        fmt::join(std::vector(10, fmt::format("{{use: t{}}}", i - 1)), ", "));
  }
  // Declaring the templates builds nothing, so the root has to use the last one to set the growth
  // off.
  uses += "use: t9\n";
  for (const std::string& yaml : {aliases, uses}) {
    EXPECT_THAT(FaultsIn(yaml), AllOf(StartsWith("test.yaml:"), HasSubstr("grows too large"))) << yaml;
  }
}

TEST(TemplateFaultsTest, AFileThatIsTooLargeOrNotAFileIsRefused) {
  const TempFolder folder;
  fs::copy_file(ShippedAssets().folder() + "/project.yaml", folder.path() / "project.yaml");
  // The padding alone is as long as the limit, so the lines around it push the file past. The text
  // is otherwise sound YAML, which leaves size as the one reason to refuse it.
  std::ofstream(folder.path() / "large.yaml") << "children:\n"
                                              << std::string(kMaxTemplateBytes, ' ') << "[]\n";
  // Opening a pipe for reading normally blocks until somebody writes to it, so a loader that
  // opened this one without looking would hang the test.
  mkfifo((folder.path() / "pipe.yaml").c_str(), 0600);
  // The link leads to a device that never runs out of zeros. The kind of file has to be judged by
  // what the link points at, and reading to the end would never finish.
  fs::create_symlink("/dev/zero", folder.path() / "endless.yaml");
  const std::unique_ptr<Assets> assets = OpenAssets(folder.path());
  for (const auto& [file, problem] : {std::pair{"large.yaml", "is larger than 256 KiB"},
                                      {"pipe.yaml", "is not a regular file"},
                                      {"endless.yaml", "is not a regular file"}}) {
    EXPECT_THAT([&] { assets->Document(file); },
                testing::ThrowsMessage<Fault>(fmt::format("{}:1: {}", file, problem)));
  }
}

class TemplatesTest : public BareSceneTest {};

TEST_F(TemplatesTest, AFaultyTemplateLeavesNothingBehind) {
  // A sound sibling comes before the faulty slider, so the load has to take back more than the
  // object that failed.
  EXPECT_THROW(Load("children: [{name: fine}, {Slider: {}}]"), Fault);
  // Sound on paper, but it shows and hides itself as it wakes.
  EXPECT_THROW(Load("TurnOnOffEffectController: {autoPlayOnStart: true, turnOffTargets: [.]}"), Fault);
  EXPECT_TRUE(scene.root().children().empty());
}

TEST_F(TemplatesTest, UseFillsInParametersOverridesFieldsAndFindsTheNearestName) {
  Load(R"(
    templates:
      tag:
        params: {who: ~, size: 30}
        Text: {text: "Hello $who", size: $size, outline: 2}
        Slider: {handle: knob}
        children: [{name: knob}]
    children:
      - {use: tag, name: first, with: {who: Ann}}
      - {use: tag, name: second, with: {who: Bo, size: 50}, Text: {outline: 4}, children: [{name: extra}]})");
  // Bo and 50 come from the parameters given at the use, and outline 4 replaces the template's 2.
  // The first use gives no size and so keeps the default of 30.
  const Text& second = Find<Text>("second");
  EXPECT_EQ(fmt::format("{} {} {}", second.text, second.size, second.outline), "Hello Bo 50 4");
  EXPECT_EQ(Find<Text>("first").size, 30);
  // Children written at the use are added after those of the template: knob first, then extra.
  ASSERT_EQ(Find("second").children().size(), 2);
  // Both uses bring a child named knob. The handle must be the one inside its own copy, although
  // the name occurs twice in the scene.
  EXPECT_EQ(Find<Slider>("second").handle, Find("second").children()[0]);
}

}  // namespace
}  // namespace fb
