/*
 * Checks how texts, the save, small preferences and the installation token reach the disk and come
 * back, using real files in the test's data folder. Storage operations are queued and awaited; a
 * write that is cut short can leave a temporary file and a journal beside its target, which the
 * next read settles. The save service works on that storage through a service context, and the
 * token provider on the secure store. Faults come from file systems that override some operations,
 * and damage from shell commands. Results are mostly read through a newly opened storage or by
 * gzip, so that they show the disk and not what an object remembers.
 */
#include <fmt/format.h>

#include <atomic>

#include "framework/registry/ServiceLocatorContext.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/identity/Uuid7.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/AndroidSecureStorage.h"
#include "shell/storage/PersistentStorage.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"

namespace {

using namespace Quillfen::Storage::Persistent;
using namespace Quillfen::Storage::Persistent::API;
using namespace Quillfen::Identity;
using Feature::SaveFile::SaveFileService;
using Quillfen::Storage::Secure::AndroidSecureStorage;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kNormal = OperationPriority::Normal;

/// Makes the n-th operation fail, after writing half of its bytes. A crash fails every later one too.
class FaultyFiles final : public Platform::FileSystem {
 public:
  FaultyFiles(int faultAt, bool crashes) : _left(faultAt), _crashes(crashes) {}

  // Tells whether the fault was reached at all; the loops that move it along end once it was not.
  bool HasFailed() const { return _left < 0; }

  bool Exists(const Path& file) override { return Step(), FileSystem::Exists(file); }
  std::string Read(const Path& file) override { return Step(), FileSystem::Read(file); }
  void Rename(const Path& from, const Path& to) override { Step(), FileSystem::Rename(from, to); }
  void Remove(const Path& file) override { Step(), FileSystem::Remove(file); }
  void SyncFolder(const Path& folder) override { Step(), FileSystem::SyncFolder(folder); }
  void Write(const Path& file, std::string_view bytes) override {
    // Zero means that this call is the one to fail: half of the bytes go to the disk, and then
    // Step throws before the full write.
    if (_left == 0) FileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
    Step(), FileSystem::Write(file, bytes);
  }
  void Append(const Path& file, std::string_view bytes) override {
    if (_left == 0) FileSystem::Append(file, bytes.substr(0, bytes.size() / 2));
    Step(), FileSystem::Append(file, bytes);
  }

 private:
  void Step() {
    // With faultAt 2, two calls bring the count to 0 and pass, and the third brings it to -1 and
    // throws. Later calls find it below zero: they throw too after a crash, and pass otherwise.
    if (--_left == -1 || (_left < 0 && _crashes)) throw Engine::IoError("the disk has failed");
  }

  int _left;
  bool _crashes;
};

class Storage : public Testing::EngineTest {
 protected:
  // Each call makes a separate storage on the same folder, as a restart of the game would.
  static std::shared_ptr<PersistentStorage> Open(
      std::shared_ptr<Platform::FileSystem> files = std::make_shared<Platform::FileSystem>()) {
    auto storage = std::make_shared<PersistentStorage>(true, std::move(files));
    storage->Initialize();
    return storage;
  }

  // Reads through a storage of its own, so that the answer comes from the files, after any repair
  // that opening and reading them brings.
  std::string ReadText(const std::string& key) {
    const auto storage = Open();
    return Await(storage->ReadAsync(key, kNormal)).Content;
  }

  /// Runs a command in the data folder.
  void Shell(const std::string& command) {
    ASSERT_EQ(std::system(fmt::format("cd '{}' && {}", DataFolder().string(), command).c_str()), 0) << command;
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder())) names.push_back(file.path().filename());
    std::ranges::sort(names);
    return names;
  }

  // The context gets the storage before the service is built on it. Each call replaces the
  // service, so a reference from an earlier call must not be used afterwards.
  SaveFileService& LoadSave(std::shared_ptr<PersistentStorage> storage = Open()) {
    _context.Set<PersistentStorage>(std::move(storage));
    Await(_save.emplace(_context).Initialize());
    return *_save;
  }

  Quillfen::LocatorContext::ServiceLocatorContext _context;
  // Declared after the context it was built with, and so destroyed first.
  std::optional<SaveFileService> _save;
};

TEST_F(Storage, TextsAreGzipFilesThatOtherToolsRead) {
  const auto storage = Open();
  for (const std::string text : {"", "robot \U0001F916 \u20AC"}) {
    EXPECT_TRUE(Await(storage->WriteAsync("k", text, kNormal)).IsCompleted);
    Shell("test \"$(gzip -dc < k)\" = '" + text + "'");
    EXPECT_EQ(ReadText("k"), text);
  }
  // A finished write leaves neither its journal nor its temporary file behind.
  EXPECT_THAT(Files(), ElementsAre("k"));

  EXPECT_TRUE(Await(storage->DeleteAsync("k", kNormal)).IsCompleted);
  // Deleting a key that is already gone counts as completed, whereas reading it does not.
  EXPECT_TRUE(Await(storage->DeleteAsync("k", kNormal)).IsCompleted);
  const OperationResult missing = Await(storage->ReadAsync("k", kNormal));
  EXPECT_FALSE(missing.IsCompleted);
  EXPECT_EQ(missing.Content, "");
}

TEST_F(Storage, AReadFinishesOrDropsAWriteThatWasCutShort) {
  // The journal's contentHash is the MD5 of the plain text, and its fileHash that of the
  // compressed bytes in k.pertmp.
  const std::string content = "echo contentHash:$(printf new | md5sum | cut -c1-32) >> k.per";
  const std::string file = "echo fileHash:$(md5sum < k.pertmp | cut -c1-32) >> k.per";
  // The new text wins if its content hash fits, even without a file hash, and a later line of the
  // journal outdoes an earlier one. A wrong file hash, a shortened temporary file, one older than
  // the target, or a journal that is useless or absent leaves the old text.
  const std::pair<std::string, std::string> cases[] = {
      {content + " && " + file, "new"},
      {content, "new"},
      {"echo contentHash:0 > k.per && " + content, "new"},
      {content + " && echo fileHash:0 >> k.per", "old"},
      {content + " && truncate -s 15 k.pertmp", "old"},
      {content + " && truncate -s 0 k.pertmp", "old"},
      {content + " && touch -d '2 hours ago' k.pertmp", "old"},
      {"echo nothing > k.per", "old"},
      {"true", "old"},
  };
  for (const auto& [damage, text] : cases) {
    // The target is dated an hour back so that the temporary file counts as newer, except in the
    // case that dates that file two hours back.
    Shell("printf old | gzip > k && touch -d '1 hour ago' k && printf new | gzip > k.pertmp && " + damage);
    EXPECT_EQ(ReadText("k"), text) << damage;
    EXPECT_THAT(Files(), ElementsAre("k")) << damage;
  }
}

TEST_F(Storage, WhereverAWriteFailsOrDiesOneWholeTextRemains) {
  for (const bool crashes : {false, true}) {
    // The fault moves one file operation further each round until the write gets through without
    // meeting it, so the test covers each step without knowing how many there are.
    for (int faultAt = 0;; ++faultAt) {
      Shell("rm -f k* && printf old | gzip > k && touch -d '1 hour ago' k");
      const auto files = std::make_shared<FaultyFiles>(faultAt, crashes);
      const auto storage = Open(files);
      const bool isCompleted = Await(storage->WriteAsync("k", "new", kNormal)).IsCompleted;
      // The caller must be told of failure exactly when a fault was met, even if the new text
      // already stands on the disk.
      EXPECT_EQ(isCompleted, !files->HasFailed()) << faultAt;
      if (isCompleted) {
        EXPECT_EQ(ReadText("k"), "new");
        break;
      }
      // The check uses a file system without faults, as after a restart; either text will do, but
      // not a mixture or half of one.
      EXPECT_THAT(ReadText("k"), testing::AnyOf("old", "new")) << faultAt;
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the disk has failed")));
    }
  }
}

TEST_F(Storage, WhereverAReplaceFailsTheFileIsWholeAndNothingIsLeftBesideIt) {
  for (int faultAt = 0;; ++faultAt) {
    Shell("rm -f f* && printf old > f");
    // The fault strikes once and does not last, since removing the temporary file after a failure
    // takes a working disk.
    FaultyFiles files(faultAt, false);
    try {
      files.Replace(DataFolder() / "f", "new");
    } catch (const Engine::IoError&) {
      EXPECT_THAT(Files(), ElementsAre("f")) << faultAt;
      EXPECT_THAT(Platform::FileSystem().Read(DataFolder() / "f"), testing::AnyOf("old", "new")) << faultAt;
      continue;
    }
    Shell("test $(cat f) = new");
    break;
  }
}

TEST_F(Storage, OperationsRunByPriorityAndThenInOrderEvenIfTheirWaitIsCancelled) {
  Testing::LoggedLines log;
  // The storage is not initialized yet, so the operations below gather in the queue before the
  // first of them can run.
  PersistentStorage storage(true);
  const Engine::CancellationSource cancellation;
  storage.WriteAsync("k", "first", kNormal).Forget();
  const auto second = storage.WriteAsync("k", "second", kNormal, cancellation.Token());
  storage.WriteAsync("urgent", "", OperationPriority::High).Forget();
  // Cancelling ends the wait of the caller, but the queued write still runs, which is why the read
  // below finds "second".
  cancellation.Cancel();
  ASSERT_TRUE(second.HasFailed());
  EXPECT_THROW(second.GetResult(), Engine::OperationCanceledError);
  storage.Initialize();

  EXPECT_EQ(Await(storage.ReadAsync("k", kNormal)).Content, "second");
  EXPECT_THAT(log.Take().at(2), HasSubstr("Write operation for key: urgent"));
}

TEST_F(Storage, AKeyCannotLeaveTheFolder) {
  const auto storage = Open();
  // The keys name a file in the parent folder, an absolute path, nothing, and the folder itself.
  // The absolute path is refused even though it points into the data folder.
  for (const std::string& key :
       {std::string("../out"), (DataFolder() / "k").string(), std::string(), std::string(".")}) {
    EXPECT_FALSE(Await(storage->WriteAsync(key, "x", kNormal)).IsCompleted) << key;
    EXPECT_FALSE(Await(storage->DeleteAsync(key, kNormal)).IsCompleted) << key;
    // A refused read carries the reason in its content, where the text would otherwise be.
    EXPECT_THAT(ReadText(key), HasSubstr("does not name a file"));
  }
  EXPECT_THAT(Files(), testing::IsEmpty());
  TakeErrors();
}

TEST_F(Storage, ACommitIsASnapshotThatOutlastsTheClosingOfTheWindow) {
  Shell(R"(printf '{"Inventory":{"Money":5,"Future":1}}' | gzip > GameProgress.json)");
  SaveFileService& save = LoadSave();
  // The file says nothing of this setting, so it has its default, and the unknown field "Future"
  // does not stop the load.
  EXPECT_TRUE(save.SaveData().AppSettings.IsMusicEnabled);
  save.SaveData().Inventory.Money += 1;
  save.Commit().Forget();
  // This change comes after the commit and must not reach the disk: 5 + 1 = 6 is saved, not 0.
  save.SaveData().Inventory.Money = 0;
  // The commit was not awaited, so closing has to see the write through.
  GetRuntime().Close();
  Shell(R"(gzip -dc < GameProgress.json | grep -q '"Inventory":{"Money":6,"IntelligencePoints":0,')");
}

TEST_F(Storage, ADamagedSaveIsKeptAsideOnceAndOneReadInPartNeverLeavesItsPlace) {
  /// Notes whether the save was ever missing, once it has been there.
  struct Watched final : Platform::FileSystem {
    explicit Watched(Path save) : save(std::move(save)) {}
    // Looks right after each rename or removal, since a gap between two steps would no longer show
    // at the end.
    void Rename(const Path& from, const Path& to) override { FileSystem::Rename(from, to), Look(); }
    void Remove(const Path& file) override { FileSystem::Remove(file), Look(); }
    void Look() { wasMissing = wasMissing || !FileSystem::Exists(save); }

    Path save;
    bool wasMissing = false;
  };
  // In the first three cases nothing can be used, and the game starts with no money; in the last
  // two the list entries are lost but the money, 5, is kept.
  const std::pair<std::string, bool> cases[] = {
      // The damage, and whether the game goes on with what could be read of it.
      {"printf junk", false},
      {"printf '{\"Inv' | gzip", false},
      {"printf '[]' | gzip", false},
      {R"(printf '{"Inventory":{"Money":5,"Items":[{"Shade":"teal"}]}}' | gzip)", true},
      {R"(printf '{"Inventory":{"Money":5,"Items":[{}],"RobotSkills":[{}]}}' | gzip)", true},
  };
  for (const auto& [damage, isReadInPart] : cases) {
    Shell(damage + " > GameProgress.json");
    const auto files = std::make_shared<Watched>(DataFolder() / SaveFileService::SaveFileName);
    LoadSave(Open(files));
    // Exactly one error may be logged for each damaged save, and the second load below must find
    // nothing more to report.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as GameProgress.json.damaged"))) << damage;
    // What was read replaces the save at once, so that the next start has nothing to keep aside.
    EXPECT_EQ(files->wasMissing, !isReadInPart) << damage;
    // The second load stands for the next start, and finds the amount that the first one went on
    // with.
    EXPECT_EQ(LoadSave().SaveData().Inventory.Money, isReadInPart ? 5 : 0) << damage;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << damage;
  }
  // The first copy still holds the first damage, so the four later ones took numbered names
  // instead of replacing it.
  Shell("test $(cat GameProgress.json.damaged) = junk");
  EXPECT_THAT(Files(),
              ElementsAre("GameProgress.json", "GameProgress.json.damaged", "GameProgress.json.damaged2",
                          "GameProgress.json.damaged3", "GameProgress.json.damaged4", "GameProgress.json.damaged5"));
}

TEST_F(Storage, ADamagedSaveThatCannotBeKeptIsNotOverwrittenUntilItIsKeptOnce) {
  struct Immovable final : Platform::FileSystem {
    void Rename(const Path& from, const Path& to) override {
      // Blocks just the step that sets the damaged save aside; other renames go through, so an
      // ordinary write would succeed if it were tried.
      if (isStuck && to.extension() == ".damaged") throw Engine::IoError("stuck");
      FileSystem::Rename(from, to);
    }
    // Atomic because the test clears it while the storage that reads it is still open.
    std::atomic<bool> isStuck = true;
  };
  const auto files = std::make_shared<Immovable>();
  Shell("printf junk > GameProgress.json");
  SaveFileService& save = LoadSave(Open(files));
  // The commit comes to an end although it saves nothing: the damaged file is still the one copy
  // of the player's data.
  Await(save.Commit());
  Shell("test $(cat GameProgress.json) = junk");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing is saved until it can be")));

  // However many commits are on their way when it can be, it is kept once, and the last of them is saved.
  files->isStuck = false;
  save.SaveData().Inventory.Money = 1;
  save.Commit().Forget();
  save.SaveData().Inventory.Money = 2;
  Await(save.Commit());
  Shell("test $(cat GameProgress.json.damaged) = junk");
  // A second copy would mean that one of the two commits had set aside a save that the other had
  // just written.
  EXPECT_THAT(Files(), ElementsAre("GameProgress.json", "GameProgress.json.damaged"));
  EXPECT_EQ(LoadSave().SaveData().Inventory.Money, 2);
}

TEST_F(Storage, TheSecureStoreLimitsValuesAndKeepsThemPrivate) {
  AndroidSecureStorage store(true);
  // Before the store is initialized a read finds nothing, while a write is refused.
  EXPECT_EQ(store.Get("k"), std::nullopt);
  EXPECT_THROW(store.Set("k", ""), Engine::InvalidOperationError);
  store.Initialize();
  store.Set("empty", "");
  // 1024 characters are the most that a value may hold; one more is refused.
  store.Set("k", std::string(1024, 'x'));
  EXPECT_THROW(store.Set("k", std::string(1025, 'x')), Engine::ArgumentError);
  EXPECT_THROW(store.Get(""), Engine::ArgumentError);
  store.Remove("k");

  // Initializing again reads the file back, where an empty value has to stay distinct from a
  // removed one.
  store.Initialize();
  EXPECT_EQ(store.Get("empty"), "");
  EXPECT_FALSE(store.Contains("k"));
  // Mode 600 lets the owner read and write the file, and nobody else.
  Shell("test $(stat -c %a preferences/SecureStorage.json) = 600");
}

TEST_F(Storage, TheInstallationTokenIsMendedOrMadeAndThenStays) {
  // Each call is one start of the game, with a store and a provider that share nothing with the
  // last call but the file.
  const auto start = [] {
    AndroidSecureStorage store(true);
    store.Initialize();
    InstallationTokenProvider provider(&store);
    EXPECT_THROW(provider.GetToken(), Engine::InvalidOperationError);
    provider.Initialize();
    return provider.GetToken().Token;
  };
  // That is 12 + 1 + 3 + 1 + 15 = 32 hex digits without hyphens, with the version 7 and the
  // variant digit in the places where a UUID has them.
  const std::string fresh = "[0-9a-f]{12}7[0-9a-f]{3}[89ab][0-9a-f]{15}";
  const std::pair<std::string, std::string> cases[] = {
      {R"({"InstallationToken":"ab-cd"})", "abcd"}, {R"({"InstallationToken":""})", fresh}, {"{broken", fresh}};
  for (const auto& [preferences, pattern] : cases) {
    Shell("mkdir -p preferences && echo '" + preferences + "' > preferences/SecureStorage.json");
    const std::string token = start();
    EXPECT_THAT(token, testing::MatchesRegex(pattern));
    // The next start must find the token on the disk, or each start would look like another
    // installation.
    EXPECT_EQ(start(), token);
  }
}

TEST(Uuid7, HoldsTheTimeAndASequenceThatStopsAtItsEnd) {
  constexpr std::int64_t kTime = 24'000'000'060;  // One and a half periods, and one unit.
  EXPECT_EQ(Uuid7::String(0), "00000000-0000-0000-0000-000000000000");
  // A period is 16'000'000'000 and a unit is its 2^28th part, about 59.6. The whole period gives 1
  // in the first group, the half gives 8000 in the second, and the remaining 60 gives the 001
  // after the version digit 7.
  EXPECT_THAT(Uuid7::String(kTime), testing::StartsWith("00000001-8000-7001-8000-"));
  // A call without a time in between does not reset the sequence for kTime, which goes on from
  // 8000 to 8001.
  Uuid7::Guid();
  EXPECT_THAT(Uuid7::String(kTime), testing::StartsWith("00000001-8000-7001-8001-"));
  // The sequence has 14 bits below the two variant bits, so it ends at 16'383, written bfff.
  // 17'000 calls go past that, and it must stay there and not wrap round to 8000.
  for (int i = 0; i < 17'000; ++i) Uuid7::Guid(kTime);
  EXPECT_THAT(Uuid7::String(kTime), testing::StartsWith("00000001-8000-7001-bfff-"));
}

}  // namespace
