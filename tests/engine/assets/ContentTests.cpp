/*
 * Checks how JSON content files become assets and object templates, how mistakes in them are
 * reported, and how stored JSON is read leniently. The Content fixture writes small files into a
 * temporary folder and starts a host on it; Load() throws on faulty content, whereas Check()
 * returns the faults of the whole folder. Tuning, Limb and Brain are made-up types whose
 * Describe() methods name their fields for reading and writing alike. The StoredJson test needs no
 * host: FromJson() fills an existing value and returns what it had to skip.
 */
#include <map>
#include <optional>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Content files write the names, while stored JSON holds the numbers 0 and 1, so a new order of
// the names would change what stored data means.
enum class Mood { Calm, Angry };

struct Tuning final : Asset {
  struct Range {
    // The check comes after both fields, since it compares the values just read. It judges the
    // merged result: Min 4 alone fits the default Max of 9, but over Soft, whose Max is 3, it is a
    // fault.
    void Describe(Fields& fields) {
      fields("Min", Min);
      fields("Max", Max);
      fields.Check(Min <= Max, "Min is above Max");
    }

    int Min = 0;
    int Max = 9;
  };

  void Describe(Fields& fields) override {
    fields("range", range);
    fields("mood", mood);
  }

  Range range;
  Mood mood = Mood::Calm;
};

// Its fields cover the kinds of reference that content can hold: links to other objects by path, a
// shared asset by key, and a template that must have a Limb on its root.
struct Limb final : Component {
  void Describe(Fields& fields) override {
    fields("muscleForce", muscleForce);
    fields("links", links);
    fields("tuning", tuning);
    fields("spare", spare);
  }
  // Counts the links that are already set at this moment, which shows whether references are wired
  // before OnCreate() runs.
  void OnCreate() override { linksAtCreation = std::ranges::count_if(links, &Ref<Limb>::operator bool); }

  float muscleForce = 1;
  std::vector<Ref<Limb>> links;
  std::shared_ptr<Tuning> tuning;
  Template<Limb> spare;
  long linksAtCreation = 0;
};

struct Brain final : Component {
  // An unset limb is filled from the Limb on the same object, and only if there is none is the
  // required field a fault. That is why Arm can write an empty Brain, while a Brain on an object
  // without a Limb is refused.
  void Describe(Fields& fields) override { fields("limb", limb).OrFromSameObject().Required(); }

  Ref<Limb> limb;
};

class Content : public testing::Test {
 protected:
  // Soft has the range 2 to 3, which the expected values below build on. Arm links its root to
  // Hand and Hand back to the root, so a copy with wrong wiring would show in either direction.
  Content() {
    _folder.Write("Soft.json", R"({"type": "Tuning", "range": {"Min": 2, "Max": 3}})");
    _folder.Write("rigs/Arm.json", R"({"Limb": {"links": ["Hand"], "tuning": "Soft"}, "Brain": {},
                                       "children": {"Hand": {"Limb": {"muscleForce": 5, "links": [".."]}}}})");
  }

  // Each call overwrites Gunner.json and replaces the host, so the library starts anew and keeps
  // nothing from an earlier call. The file is written first, so that it is there when the new host
  // starts.
  std::shared_ptr<Asset> Load(std::string_view json) {
    _folder.Write("fighters/Gunner.json", json);
    _host.emplace(Testing::HostSetup{.registerTypes = RegisterTypes, .contentFolder = _folder.Path()});
    return AssetLibrary::Current().Load("Gunner");
  }

  // The type names in the JSON, and those suggested for a misspelt one, are the ones added here.
  static void RegisterTypes(TypeRegistry& types) {
    types.Add<Tuning>();
    types.Add<Limb>();
    types.Add<Brain>();
  }

  // Declared before the host, so that the folder is removed only after the host is gone.
  Testing::TempFolder _folder;
  std::optional<Testing::VirtualHost> _host;
};

TEST_F(Content, NestedTemplatesAndVariantsKeepTheirOwnWiring) {
  // Gunner is a variant of Arm that also holds a second Arm as its child Left. Index 0 puts Left
  // before the inherited Hand, whose link now leads into Left. The Hand inside Left changes only
  // its force and keeps the link that Arm gave it.
  const auto gunner = std::dynamic_pointer_cast<ObjectTemplate>(Load(R"({"base": "Arm", "children": {
      "Hand": {"Limb": {"links": ["Left/Hand"]}},
      "Left": {"base": "Arm", "index": 0, "children": {"Hand": {"Limb": {"muscleForce": 8}}}}}})"));
  const auto first = Instantiate<Limb>(gunner);
  // The second copy is the one examined, since wiring that leads to the first copy or to the
  // template would show there.
  const auto second = Instantiate<Limb>(gunner, Vector2{3, 4}, 0.0f);
  const auto limbAt = [&](std::string_view path) { return second->GetSceneObject().Find(path)->GetComponent<Limb>(); };

  EXPECT_EQ(second->Name(), "Gunner");
  EXPECT_EQ(second->GetTransform().Position(), (Vector2{3, 4}));
  EXPECT_EQ(second->GetSceneObject().Child(0).Name(), "Left");
  // The root's link to Hand was set before OnCreate() ran.
  EXPECT_EQ(second->linksAtCreation, 1);
  EXPECT_EQ(second->GetComponent<Brain>()->limb, second);
  // Assets are shared between copies, while objects and their references belong to one copy each.
  EXPECT_EQ(second->tuning, first->tuning);
  EXPECT_EQ(limbAt("Hand")->muscleForce, 5);
  EXPECT_EQ(limbAt("Hand")->links.at(0), limbAt("Left/Hand"));
  EXPECT_EQ(limbAt("Left/Hand")->muscleForce, 8);
  // The inherited ".." leads to Left, the root of the nested Arm, and not to Gunner's own root.
  EXPECT_EQ(limbAt("Left/Hand")->links.at(0), limbAt("Left"));
}

TEST_F(Content, AVariantOfAnAssetStatesOnlyItsDifferences) {
  const auto tuning =
      std::dynamic_pointer_cast<Tuning>(Load(R"({"base": "Soft", "range": {"Max": 7}, "mood": "Angry"})"));
  // Min stays at the 2 of Soft, and Angry is written as its number, 1. The type need not be
  // stated, as it comes from the base.
  EXPECT_EQ(ToJson(*tuning).Dump(), R"({"range":{"Min":2,"Max":7},"mood":1})");
}

TEST_F(Content, AnAssetWrittenInPlaceChangesTheBasesOneOrTakesABaseOfItsOwn) {
  // Over Arm, an object written in place starts from the tuning Arm already has, even when it
  // names the type; with a "base" it starts from that asset. Without an inherited tuning it starts
  // from the defaults, so only the last case has Min 0.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"base": "Arm", "Limb": {"tuning": {"range": {"Max": 7}}}})", R"({"range":{"Min":2,"Max":7},"mood":0})"},
      {R"({"base": "Arm", "Limb": {"tuning": {"base": "Soft", "mood": "Angry"}}})",
       R"({"range":{"Min":2,"Max":3},"mood":1})"},
      {R"({"base": "Arm", "Limb": {"tuning": {"type": "Tuning", "mood": "Angry"}}})",
       R"({"range":{"Min":2,"Max":3},"mood":1})"},
      {R"({"Limb": {"tuning": {"range": {"Max": 7}}}})", R"({"range":{"Min":0,"Max":7},"mood":0})"},
  };
  for (const auto& [json, tuning] : cases) {
    const auto gunner = Instantiate<Limb>(std::dynamic_pointer_cast<ObjectTemplate>(Load(json)));
    EXPECT_EQ(ToJson(*gunner->tuning).Dump(), tuning) << json;
    // Changing an asset in place must work on a copy. If it wrote to the shared Soft, every other
    // user of it would change too.
    EXPECT_EQ(ToJson(*AssetLibrary::Current().Load<Tuning>("Soft")).Dump(), R"({"range":{"Min":2,"Max":3},"mood":0})");
  }
}

TEST_F(Content, AMistakeIsRefusedWithItsFilePlaceAndReason) {
  // Each complaint gives the place within the file, then the reason. In "links[1]" the item before
  // it, "/", was resolved, so only the second is at fault. Taking Hand out of Arm breaks a link
  // that Gunner never wrote, and the fault is still told under Gunner, because the removal is
  // written there.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"children": {"Rig": {"children": {"Torso": {"Limb": {"muscleForse": 1}}}}}})",
       R"(Rig/Torso: Limb has no field "muscleForse" (did you mean "muscleForce"?))"},
      {R"({"Lim": {}})", R"(there is no component "Lim" (did you mean "Limb"?))"},
      {R"({"Limb": {"muscleForce": "strong"}})", R"(Limb: muscleForce: expected a number, not "strong")"},
      {R"({"Limb": {"links": ["/", "Leg"]}})", R"(Limb: links[1]: there is no object "Leg")"},
      {R"({"Limb": {"tuning": "Sift"}})", R"(Limb: tuning: there is no asset "Sift" (did you mean "Soft"?))"},
      {R"({"Limb": {"tuning": "Arm"}})", R"(Limb: tuning: expected a Tuning, not "Arm")"},
      {R"({"Limb": {"spare": {}}})", "Limb: spare: expected a template with a Limb on its root"},
      {R"({"Brain": {}})", R"(Brain: "limb" must be set)"},
      {R"({"base": "Arm", "children": {"Hand": null}})",
       "Limb: links: an item refers to something that has been removed"},
      {R"({"children": {"Again": {"base": "Gunner"}}})", "a cycle: Gunner -> Gunner"},
      {R"({"base": "Soft", "range": {"Min": 4}})", "range: Min is above Max"},
      {R"({"type": "Tuning", "mood": "Glad"})", R"(mood: expected one of Calm, Angry, not "Glad")"},
      {R"({"type": })", "parse error at line 1"},
  };
  for (const auto& [json, complaint] : cases) {
    // The text is copied into the capture, so the matcher can call the lambda without arguments.
    const auto load = [this, text = json] { Load(text); };
    // Only a part of the message has to match, but that part starts with the full path of the
    // file.
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                          HasSubstr((_folder.Path() / "fighters/Gunner.json: ").string() + std::string(complaint))));
  }
}

TEST_F(Content, EveryFaultOfATemplateIsToldOnItsOwnLine) {
  // The lists are exact in number and order. In the third case Head's missing limb comes last
  // although the other faults lie in Brain and Hand: fields are read throughout before the rules
  // are judged.
  const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
      {R"({"Limb": {"muscleForce": "strong", "links": 5}, "children": {"Hand": {"Limb": {"muscleForce": "weak"}}}})",
       {R"(Limb: muscleForce: expected a number, not "strong")", "Limb: links: expected a list, not 5",
        R"(Hand: Limb: muscleForce: expected a number, not "weak")"}},
      {R"({"Limb": {"links": ["Leg", "Arm"]}})",
       {R"(Limb: links[0]: there is no object "Leg")", R"(Limb: links[1]: there is no object "Arm")"}},
      // A component that does not read is not judged by its rules; the others are.
      {R"({"Brain": {"limb": 5}, "children": {"Head": {"Brain": {}}, "Hand": {"Limb": {}, "Limb#2": {"spare": 1}}}})",
       {"Brain: limb: expected a text, not 5", R"(Hand: Limb#2: spare: expected a text, not 1)",
        R"(Head: Brain: "limb" must be set)"}},
      // Fields may refer to any object, so none is read while one cannot be made; nor is what is written below it.
      {R"({"Lim": {}, "active": 1, "children": {"Left": {"base": "Arn", "Limb": 1}, "Left/Hand": {"Limb": {}},
          "Right": {"base": "Arm", "Limb": {"muscleForce": "strong"}}}})",
       {R"(there is no component "Lim" (did you mean "Limb"?))", "active: expected true or false, not 1",
        R"(children.Left.base: there is no asset "Arn" (did you mean "Arm"?))"}},
  };
  for (const auto& [json, complaints] : cases) {
    std::vector<std::string> expected;
    for (const std::string_view complaint : complaints) {
      expected.push_back((_folder.Path() / "fighters/Gunner.json: ").string() + std::string(complaint));
    }
    std::vector<std::string> told;
    // If Load() does not throw, nothing is collected and the comparison below fails, so no
    // separate check for the exception is needed.
    try {
      Load(json);
    } catch (const ContentError& error) {
      for (const ContentFault& fault : error.Faults()) told.push_back(fault.Text());
    }
    EXPECT_THAT(told, testing::ElementsAreArray(expected)) << json;
  }
}

TEST_F(Content, AFaultIsToldOnceUnderTheFileWhereItIsWritten) {
  // A base whose rule is broken, and one that leaves a required field to what is built on it.
  const std::pair<std::string, std::string> stiff{
      "rigs/Stiff.json", R"({"Limb": {"tuning": {"type": "Tuning", "range": {"Min": 5, "Max": 1}}}})"};
  // Eye has a Brain but no Limb, so the required field stays empty until something built on Head
  // adds a Limb to Eye.
  const std::pair<std::string, std::string> head{"rigs/Head.json", R"({"children": {"Eye": {"Brain": {}}}})"};
  // Each case lists files to add beside Soft and Arm, and the complete faults of the folder in
  // order of path. A fault inherited by several templates is listed once, under the base that
  // wrote it. An empty required field goes to the base if everything built on it leaves it empty,
  // and to the user that left it empty if another one fills it. So Head is blamed in the last
  // case, but Left/Eye of Gunner when only Right adds a Limb.
  const struct {
    const char* what;
    std::map<std::string, std::string> files;
    std::vector<std::string> faults;
  } cases[] = {
      {"a broken rule of a base that children, a root and an asset written in place build on",
       {stiff,
        {"fighters/Gunner.json",
         R"({"children": {"Left": {"base": "Stiff"}, "Right": {"base": "Stiff", "Limb": {"muscleForce": 2}}}})"},
        {"fighters/Pilot.json", R"({"base": "Stiff", "Brain": {}})"},
        {"fighters/Soft2.json", R"({"type": "Tuning", "base": "Soft", "range": {"Min": 4}})"},
        {"fighters/Welder.json", R"({"Limb": {"tuning": {"base": "Soft2"}}})"}},
       {"fighters/Soft2.json: range: Min is above Max", "rigs/Stiff.json: Limb: tuning: range: Min is above Max"}},
      // What is built on it is read all the same, but for the rules of the component that did not read.
      {"a wrong field of a base, beside the faults of the templates built on it",
       {{"rigs/Loose.json", R"({"Brain": {"limb": 5}})"},
        {"fighters/Gunner.json",
         R"({"children": {"Left": {"base": "Loose", "Limb": {"muscleForce": "strong"}}, "Right": {"base": "Loose"}}})"},
        {"fighters/Pilot.json", R"({"base": "Loose", "Limb": {"links": 5}})"}},
       {R"(fighters/Gunner.json: Left: Limb: muscleForce: expected a number, not "strong")",
        "fighters/Pilot.json: Limb: links: expected a list, not 5",
        "rigs/Loose.json: Brain: limb: expected a text, not 5"}},
      {"a wrong field of a base asset, beside those of a variant and of an asset written in place built on it",
       {{"Hard.json", R"({"type": "Tuning", "mood": "Glad"})"},
        {"fighters/Soft2.json", R"({"base": "Hard", "range": {"Min": "low"}})"},
        {"fighters/Welder.json", R"({"Limb": {"tuning": {"base": "Hard", "range": {"Max": "high"}}}})"}},
       {R"(Hard.json: mood: expected one of Calm, Angry, not "Glad")",
        R"(fighters/Soft2.json: range.Min: expected a whole number from -2147483648 to 2147483647, not "low")",
        R"(fighters/Welder.json: Limb: tuning.range.Max: expected a whole number from -2147483648 to 2147483647, )"
        R"(not "high")"}},
      {"a required field that one child of a base leaves empty, and another fills",
       {head,
        {"fighters/Gunner.json",
         R"({"Limb": {}, "children": {"Left": {"base": "Head"}, "Right": {"base": "Head", "children": {"Eye": {"Limb": {}}}}}})"}},
       {R"(fighters/Gunner.json: Left/Eye: Brain: "limb" must be set)"}},
      {"a required field that a base leaves to what is built on it, which leaves it to a template that fills it",
       {head,
        {"rigs/Face.json", R"({"children": {"Head": {"base": "Head"}}})"},
        {"fighters/Gunner.json", R"({"base": "Face", "children": {"Head/Eye": {"Limb": {}}}})"}},
       {}},
      {"a required field that every child of a base leaves empty",
       {head, {"fighters/Gunner.json", R"({"children": {"Left": {"base": "Head"}, "Right": {"base": "Head"}}})"}},
       {R"(rigs/Head.json: Eye: Brain: "limb" must be set)"}},
  };
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.what);
    for (const auto& [file, json] : broken.files) _folder.Write(file, json);
    // The host starts after the files are written, so that it finds them.
    _host.emplace(Testing::HostSetup{.registerTypes = RegisterTypes, .contentFolder = _folder.Path()});
    std::vector<std::string> told;
    for (const ContentFault& fault : AssetLibrary::Current().Check()) told.push_back(fault.Text());
    std::vector<std::string> expected;
    // Built from the folder's path and written with forward slashes on each platform, to match how
    // the faults name their files.
    for (const std::string& fault : broken.faults) expected.push_back((_folder.Path() / fault).generic_string());
    EXPECT_THAT(told, testing::ElementsAreArray(expected));
    // The host goes before the files do, and they are removed so that the next case sees only its
    // own beside Soft and Arm.
    _host.reset();
    for (const auto& [file, json] : broken.files) std::filesystem::remove(_folder.Path() / file);
  }
}

TEST_F(Content, AFileThatDoesNotReadStillNamesTheKeysWrittenInIt) {
  _folder.Write("Hard.json", R"({"type": "Tuning"})");
  _folder.Write("fighters/Gunner.json", R"({"Limb": {"tuning": "H\u0061rd", "links": [}})");
  _host.emplace(Testing::HostSetup{.registerTypes = RegisterTypes, .contentFolder = _folder.Path()});
  const std::vector<ContentFault> faults = AssetLibrary::Current().Check();
  // Stops the test here if the count is wrong, since the next line reads the first fault.
  ASSERT_EQ(faults.size(), 1U);
  EXPECT_THAT(faults[0].Text(), HasSubstr("Gunner.json: parse error"));
  EXPECT_TRUE(AssetLibrary::Current().ReferencedKeys().contains("Hard"));
}

TEST_F(Content, AHandleHoldsItsAssetUntilItIsReleased) {
  // Only starts the host: the returned asset is dropped at once, which is why Gunner is not among
  // the loaded keys below.
  Load("{}");
  const AssetHandle handle = AssetHandle::Load("rigs/Arm");
  // Loading goes on in the background; the asset is there only once Completion() has been awaited.
  EXPECT_FALSE(handle.IsDone());
  _host->Await(handle.Completion());
  // The key is the file's name without its folder, although the handle was asked for by path. Soft
  // is loaded because Arm's tuning refers to it, and it goes again when Arm is released.
  EXPECT_THAT(AssetLibrary::Current().LoadedKeys(), testing::ElementsAre("Arm", "Soft"));
  handle.Release();
  EXPECT_THAT(AssetLibrary::Current().LoadedKeys(), testing::IsEmpty());
  // A missing asset is reported to whoever awaits the handle.
  EXPECT_THROW(_host->Await(AssetHandle::Load("Nothing").Completion()), ContentError);
}

/// What `FromJson` answers, as it is told.
std::vector<std::string> Told(const std::vector<SkippedValue>& skipped) {
  std::vector<std::string> texts;
  for (const SkippedValue& value : skipped) texts.push_back(value.Text());
  return texts;
}

TEST(StoredJson, WhatDoesNotFitKeepsItsDefaultAndIsToldWithItsPlace) {
  // Starts with the defaults 0, 9 and Calm. Min does not fit an int and keeps its 0, Max becomes
  // 4, and the mood stays Calm because stored JSON takes the number, not the name. The unknown
  // member is passed over without a report.
  Tuning tuning;
  const auto skipped =
      FromJson(Json::Parse(R"({"unknown": 1, "range": {"Min": 99999999999, "Max": 4}, "mood": "Angry"})"), tuning, "T");
  EXPECT_EQ(ToJson(tuning).Dump(), R"({"range":{"Min":0,"Max":4},"mood":0})");
  EXPECT_THAT(Told(skipped), testing::ElementsAre("T: range.Min: expected a whole number from -2147483648 to "
                                                  "2147483647, not 99999999999",
                                                  "T: mood: expected one of 0, 1, not \"Angry\""));

  /// Known by its name and its mood, as a record of a save is by its key.
  struct Keyed {
    void Describe(Fields& fields) {
      // An empty name counts as missing, so such an item is dropped. A mood of 0 counts as given,
      // as the kept entry "y" of the map shows.
      fields("name", name).Required();
      fields("mood", mood).Required();
      // Not required: an item with an unfit count stays and keeps the default 0.
      fields("count", count);
    }

    std::string name;
    Mood mood = Mood::Calm;
    int count = 0;
  };
  // One field for each kind of container or value, with defaults chosen so that a kept default can
  // be told from a value that was read.
  struct Stored {
    void Describe(Fields& fields) {
      fields("counts", counts);
      fields("best", best);
      fields("pair", pair);
      fields("moods", moods);
      fields("ranges", ranges);
      fields("spans", spans);
      fields("whole", whole);
      fields("blank", blank);
      fields("left", left);
      fields("keyed", keyed);
      fields("named", named);
    }

    // The entry "b" holds a text instead of a number and is left out, while "a" stays.
    std::map<std::string, int> counts;
    // Starts filled, so that reading null visibly empties it.
    std::optional<int> best = 3;
    // 1e39 is beyond the largest float, so the second number is told and keeps its 0; the length
    // of an array is fixed, so nothing is dropped.
    std::array<float, 2> pair{};
    std::vector<Mood> moods;
    // Four items are given and one is kept: its Min of 1.5 is not whole and stays 0, while Max
    // becomes 2. Null is refused here, although the items are pointers.
    std::vector<std::shared_ptr<Tuning::Range>> ranges;
    std::map<std::string, Tuning::Range> spans;
    // Set to other values than Range's own defaults, which shows that a refused object leaves the
    // field as it was instead of resetting it. The field below is given an empty object and keeps
    // its values without a report.
    Tuning::Range whole{.Min = 1, .Max = 2};
    Tuning::Range blank{.Min = 1, .Max = 2};
    // Absent from the JSON, so it stays true and nothing is told.
    bool left = true;
    // Of six items only the one named "c" survives. The others lack a usable name or mood, and
    // where such a value is present but of the wrong kind, both the field and the dropped item are
    // told.
    std::vector<std::shared_ptr<Keyed>> keyed;
    std::map<std::string, Keyed> named;
  } stored;
  // Null is the stored form of an absent optional value, and nothing else; a member that is left out is no fault, and
  // neither is a field that holds an empty object. An object whose members are none of its record's fields is of
  // another kind, and so is an empty object among items, which a record's stored form never is.
  EXPECT_THAT(Told(FromJson(Json::Parse(R"({"counts": {"a": 1, "b": "2"}, "best": null, "pair": [1, 1e39],
                                           "moods": [1, 7], "ranges": [null, {"Min": 1.5, "Max": 2}, {"Shade": "teal"},
                                           {}], "spans": {"x": {"a": 1}, "y": {"Max": 5}, "z": {}}, "whole": {"a": 1},
                                           "blank": {}, "keyed": [{"mood": 1, "count": 2}, {"name": "", "mood": 1},
                                           {"name": 5, "mood": 1}, {"name": "a", "mood": 7}, {"name": "b", "count": 2},
                                           {"name": "c", "mood": 1, "count": "x"}], "named": {"x": {"count": 1}, "y":
                                           {"name": "y", "mood": 0}}})"),
                            stored)),
              testing::ElementsAre(
                  HasSubstr("counts.b: expected a whole number"), HasSubstr("pair[1]: expected a number, not 1e+39"),
                  HasSubstr("moods[1]: expected one of 0, 1, not 7"),
                  HasSubstr("ranges[0]: expected an object with the fields of"),
                  HasSubstr("ranges[1].Min: expected a whole number"),
                  HasSubstr(R"(ranges[2]: expected an object with the fields of Range, not {"Shade")"),
                  HasSubstr("ranges[3]: expected an object with the fields of Range, not {}"),
                  HasSubstr("spans.x: expected an object with the fields of Range"),
                  HasSubstr("spans.z: expected an object with the fields of Range, not {}"),
                  R"(whole: expected an object with the fields of Range, not {"a":1})",
                  HasSubstr(R"(keyed[0]: expected an object with the fields of Keyed and a usable "name")"),
                  HasSubstr(R"(keyed[1]: expected an object with the fields of Keyed and a usable "name")"),
                  HasSubstr("keyed[2].name: expected a text, not 5"),
                  HasSubstr(R"(keyed[2]: expected an object with the fields of Keyed and a usable "name")"),
                  HasSubstr("keyed[3].mood: expected one of 0, 1, not 7"),
                  HasSubstr(R"(keyed[3]: expected an object with the fields of Keyed and a usable "mood")"),
                  HasSubstr(R"(keyed[4]: expected an object with the fields of Keyed and a usable "mood")"),
                  HasSubstr("keyed[5].count: expected a whole number"),
                  HasSubstr(R"(named.x: expected an object with the fields of Keyed and a usable "name")")));
  // An item of a list or a map that is not of its kind, or has no usable key, is left out; one with another unfit field
  // inside keeps the rest.
  EXPECT_EQ(ToJson(stored).Dump(),
            R"({"counts":{"a":1},"best":null,"pair":[1.0,0.0],"moods":[1],"ranges":[{"Min":0,"Max":2}],)"
            R"("spans":{"y":{"Min":0,"Max":5}},"whole":{"Min":1,"Max":2},"blank":{"Min":1,"Max":2},"left":true,)"
            R"("keyed":[{"name":"c","mood":1,"count":0}],"named":{"y":{"name":"y","mood":0,"count":0}}})");
}

}  // namespace
}  // namespace Engine
