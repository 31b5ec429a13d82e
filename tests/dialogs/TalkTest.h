/*
 * Plays robot conversations in a running game against a chat server on the same machine, so that a
 * test controls what the service answers and can inspect what it was sent. TalkTest puts the
 * server's URL and key into the environment, then starts the game and brings it to its gameplay
 * state. A test prepares replies, launches a conversation and drives it with taps and typed text.
 * Handlers and test code share the reply queue and the request list, so both are reached under one
 * mutex.
 */
#pragma once

#include <deque>
#include <future>
#include <mutex>

#include "gmock/gmock.h"

#include "dialogs/DialogLauncher.h"
#include "dialogs/chat/ChatGPTService.h"
#include "dialogs/model/DialogService.h"
#include "engine/core/Json.h"
#include "playtest/Playtest.h"
#include "shell/savefile/SaveFileService.h"
#include "support/Interface.h"
#include "support/LoggedLines.h"
#include "support/Serving.h"

namespace Feature::Dialogs {

/// A chat service on the loopback interface, which gives the prepared replies in turn and then hangs.
class ChatServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
  };

  // Dumping the content as JSON quotes and escapes it, so a reply may hold quotes or line breaks
  // without breaking the body around it.
  static Reply Saying(std::string content) {
    return {R"({"created": 9000000000, "choices": [{"message": {"content": )" + Engine::Json(content).Dump() + "}}]}"};
  }

  ChatServer() {
    _server.Post("/chat", [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); });
    _serving.emplace(_server);
  }
  // Releases the handlers that hang in Serve() before any member is destroyed; otherwise they
  // would wait on.
  ~ChatServer() { _closing.set_value(); }

  std::string Url() const { return _serving->Url("/chat"); }
  void Prepare(Reply reply) {
    const std::scoped_lock lock(_mutex);
    _replies.push_back(std::move(reply));
  }
  std::vector<httplib::Request> Requests() {
    const std::scoped_lock lock(_mutex);
    return _requests;
  }
  // Needs at least one recorded request, since back() of an empty list is undefined.
  std::string LastPrompt() {
    return *Engine::Json::Parse(Requests().back().body)["messages"].AsArray()->at(0)["content"].AsString();
  }

 private:
  void Serve(const httplib::Request& in, httplib::Response& out) {
    std::unique_lock lock(_mutex);
    _requests.push_back(in);
    if (_replies.empty()) {
      // Waiting with the lock held would block Prepare() and Requests() until the server closes. A
      // reply prepared from here on goes to a later request, not to this one.
      lock.unlock();
      return _closed.wait();
    }
    out.status = _replies.front().status;
    out.body = _replies.front().body;
    _replies.pop_front();
  }

  std::mutex _mutex;
  std::deque<Reply> _replies;
  std::vector<httplib::Request> _requests;
  std::promise<void> _closing;
  std::shared_future<void> _closed = _closing.get_future();
  httplib::Server _server;
  // Declared last and so destroyed first, while the server it refers to still exists.
  std::optional<Testing::Serving> _serving;
};

/// The whole game with the shipped conversations and a chat server.
class TalkTest : public testing::Test {
 protected:
  static constexpr char kKey[] = "a-secret-key";

  struct Ending final : Main::API::IDialogScreenCompletionHandler {
    void OnDialogFinished() override { ++count; }

    int count = 0;
  };

  TalkTest() {
    setenv("COGSPIRE_CHAT_URL", server.Url().c_str(), 1);
    setenv("COGSPIRE_CHAT_KEY", kKey, 1);
    Restart();
  }

  void TearDown() override {
    game->Close();
    EXPECT_EQ(game->UnhandledExceptionCount(), 0) << testing::PrintToString(game->TakeErrors());
  }

  // The data folder outlives the game, so files written there are still present for the next one.
  // The log and the ending start afresh, and the config is changed again because the game is new.
  void Restart(Engine::Vector2Int size = {1280, 720}) {
    log.reset();
    game.reset();
    game.emplace(Testing::HostSetup{.dataFolder = folder.Path(), .size = size});
    game->Until("GameplayState");
    log.emplace();
    ending = std::make_shared<Ending>();
    Everyday().ForcedOfflineChance = 0;
  }

  DialogService& Talk() { return game->Service<DialogService>(); }
  DialogCharacterConfig& Robot() { return Talk().Config().Characters.Robot->Character; }
  DialogConversationTypeConfig& Everyday() {
    return Talk().Config().Conversations.AfterBattleSuccess->ConversationType;
  }
  SaveFile::SaveFileService& Save() { return game->Service<SaveFile::SaveFileService>(); }
  int& TutorialsShown() { return Save().SaveData().DialogData.TutorialRobotDialogsShown; }

  void Launch() {
    game->Service<DialogLauncher>().LaunchBattleSuccessRobotConversation(game->Navigation(), ending, 3, 5);
    game->Until("DialogScreenState");
  }
  void LaunchEveryday() {
    // Must come before Launch(), so that the count is in place when the conversation is chosen.
    TutorialsShown() = 99;
    Launch();
  }

  /// Lets the robot think and its next line appear.
  void Listen() { game->Wait(3); }
  void Type(const std::string& answer) {
    game->Run("tap TextField\ntype " + answer + "\nkey Return");
    Listen();
  }
  void Choose(const std::string& button) {
    game->Run("tap " + button);
    Listen();
  }
  void ExpectToEnd() {
    // Checking for 0 first shows that the ending comes from this tap and not earlier.
    EXPECT_EQ(ending->count, 0);
    Choose("Continue");
    EXPECT_EQ(ending->count, 1);
  }
  static bool IsShown(const std::string& text) { return std::ranges::count(Testing::VisibleTexts(), text) > 0; }

  ChatServer server;
  Testing::TempFolder folder;
  std::optional<Testing::Playtest> game;
  std::optional<Testing::LoggedLines> log;
  std::shared_ptr<Ending> ending;
};

}  // namespace Feature::Dialogs
