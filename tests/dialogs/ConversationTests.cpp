/*
 * Plays whole conversations through the running game against a local chat server whose replies are
 * prepared in advance. A talk is launched, the question is listened to, an answer is chosen or
 * typed, and the end is checked along with the prompts sent and the data saved. When the service
 * fails or is skipped, the talk falls back on configured offline texts. A reply has to be prepared
 * before the step that sends its request, and a save committed before a restart that should find
 * it.
 */
#include "dialogs/TalkTest.h"
#include "framework/statemachine/StateBase.h"
#include "shell/storage/Codecs.h"

namespace Feature::Dialogs {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The colour tags must survive both on screen and in later prompts.
constexpr char kQuestion[] =
    R"({"question": "Do you like <color=#ff0000>tea</color>?", "answer1": "Yes", "answer2": "No",
                                 "response1": "Splendid.", "response2": "Barbarian.", "mood2": 3})";

class Conversation : public TalkTest {
 protected:
  // The reply is prepared before the launch because the request goes out as frames run, without
  // the player doing anything.
  void AskAboutTea() {
    server.Prepare(ChatServer::Saying(kQuestion));
    LaunchEveryday();
    Listen();
  }

  // Finds the talk by its question on screen, or gives nullptr if none is shown. The pointer leads
  // into the configuration's own list, so it lasts only while that list is unchanged.
  const DialogConversationOffline* ShownOffline() {
    for (const auto& offline : Everyday().OfflineConversations) {
      if (IsShown(offline.Question)) return &offline;
    }
    return nullptr;
  }

  void ExpectAnOfflineTalk() {
    LaunchEveryday();
    Listen();
    const auto* offline = ShownOffline();
    // An ASSERT leaves only this helper, not the test that called it, but it does keep the null
    // pointer from being read below.
    ASSERT_TRUE(offline);
    // An offline talk offers ready answers only, so there must be no text field to tap.
    EXPECT_FALSE(Testing::Tap(*game, "TextField"));
    Choose("Answer2");
    EXPECT_TRUE(IsShown(offline->Option2.FinalMessage));
    ExpectToEnd();
  }
};

TEST_F(Conversation, ATypedAnswerGetsItsReplyAndIsRememberedAfterARestart) {
  AskAboutTea();
  EXPECT_THAT(server.LastPrompt(), HasSubstr("destroyed 3 enemies and you destroyed 5"));
  EXPECT_TRUE(IsShown("Do you like <color=#ff0000>tea</color>?"));
  Choose("Send");  // A blank answer is ignored.
  // Queued before typing, since sending the answer makes the second request at once.
  server.Prepare(ChatServer::Saying(R"({"response": "Noted.", "mood": 1, "memory": "The pilot drinks cocoa."})"));
  // The braces check that typed text enters the prompt as it is and is not taken for a
  // placeholder.
  Type("Only {cocoa}");
  EXPECT_THAT(server.LastPrompt(), HasSubstr("\"Only {cocoa}\""));
  EXPECT_TRUE(IsShown("Noted."));
  ExpectToEnd();

  // The restart reads the save file, so the memory must be written out first.
  game->Await(Save().Commit());
  EXPECT_THAT(folder.Read(SaveFile::SaveFileService::SaveFileName), Not(HasSubstr(kKey)));
  Restart();
  AskAboutTea();
  EXPECT_THAT(server.LastPrompt(), HasSubstr("\nThe pilot drinks cocoa.\n\n"));
  // The question of the first talk is in the second prompt too, so phrases already asked survive
  // the restart as memories do.
  EXPECT_THAT(server.LastPrompt(), HasSubstr("\nDo you like <color"));
}

TEST_F(Conversation, WhateverTheRobotRemembersTheSaveStillLoads) {
  AskAboutTea();
  // Holds what could break a save format: a quote, closing brackets, a backslash, a zero
  // character, a control character, a surrogate pair and great length.
  const std::string memory = R"(\"}]\\ \u0000 \u001b \ud83e\udd16 )" + std::string(200'000, 'x');
  server.Prepare(ChatServer::Saying(R"({"response": "Noted.", "memory": ")" + memory + "\"}"));
  // The last byte is not valid UTF-8, so the request must cope with that as well.
  Type("\"Cocoa\" \\ \xff");
  ExpectToEnd();
  // A copy, not a reference, because the restart replaces the data that it is compared with.
  const auto remembered = Talk().GetCharacterData(Robot()).Memories;
  ASSERT_THAT(remembered, testing::ElementsAre(HasSubstr("🤖")));

  game->Await(Save().Commit());
  Restart();
  EXPECT_EQ(Talk().GetCharacterData(Robot()).Memories, remembered);
}

TEST_F(Conversation, TheKeyIsNeitherShownNorKeptWhenAReplyRepeatsIt) {
  // The key as a reply's body writes it. The reply's own text is JSON inside the body's JSON, and either may spell the
  // key, or some of it, in escapes.
  const std::string spellings[] = {
      kKey,
      R"(\u0061\u002d\u0073\u0065\u0063\u0072\u0065\u0074\u002d\u006b\u0065\u0079)",
      R"(\\u0061\\u002d\\u0073\\u0065\\u0063\\u0072\\u0065\\u0074\\u002d\\u006b\\u0065\\u0079)",
      R"(a-\\u0073ecr\u0065t\\u002D\u006bey)",
      // Escapes that only the body's decoding makes.
      R"(\u005cu0061-secret-\\\u0075006bey)",
  };
  // KEY is replaced in the finished body, after Saying has built it. Put into the content
  // beforehand, the backslashes would be escaped once more and spell something else.
  const auto saying = [](const std::string& content, const std::string& spelling) {
    ChatServer::Reply reply = ChatServer::Saying(content);
    // The search resumes behind the inserted spelling, so inserted text is never searched again.
    for (auto at = reply.body.find("KEY"); at != std::string::npos; at = reply.body.find("KEY", at + spelling.size())) {
      reply.body.replace(at, 3, spelling);
    }
    return reply;
  };
  for (const std::string& spelling : spellings) {
    SCOPED_TRACE(spelling);
    Restart();
    server.Prepare(saying(R"({"question": "Is KEY your key?", "answer1": "It is KEY", "answer2": "No",
                              "response1": "Fine.", "response2": "Fine."})",
                          spelling));
    LaunchEveryday();
    Listen();
    EXPECT_TRUE(IsShown("Is *** your key?"));
    EXPECT_TRUE(IsShown("It is ***"));
    server.Prepare(saying(R"({"response": "I keep KEY.", "memory": "The key is KEY."})", spelling));
    Type("What is it?");
    EXPECT_TRUE(IsShown("I keep ***."));
    ExpectToEnd();

    const auto& robot = Talk().GetCharacterData(Robot());
    // Exactly one entry, though each round after the first loads the save of the one before: a
    // text already remembered is not added again.
    EXPECT_THAT(robot.Memories, ElementsAre("The key is ***."));
    EXPECT_THAT(robot.PreviousPhrases, Contains("Is *** your key?"));
    game->Await(Save().Commit());
    // The save is compressed, so it has to be unpacked before its text can be searched.
    EXPECT_THAT(Quillfen::Storage::Persistent::Gunzip(folder.Read(SaveFile::SaveFileService::SaveFileName)),
                Not(HasSubstr(kKey)));
  }
}

TEST_F(Conversation, TypingAReadyAnswerNeedsNoSecondRequest) {
  AskAboutTea();
  // This matches the question's second answer, so the response that came with it is used. The one
  // request counted below is the one for the question.
  Type("No");
  EXPECT_TRUE(IsShown("Barbarian."));
  EXPECT_EQ(server.Requests().size(), 1u);
  ExpectToEnd();
}

TEST_F(Conversation, EveryFailureOfTheServiceEndsInAnOfflineTalk) {
  // One reply fails by its status; the other arrives well but its content is not the JSON that a
  // question needs.
  for (const ChatServer::Reply& reply :
       {ChatServer::Reply{"busy", 503}, ChatServer::Saying("Sure! Here is a question.")}) {
    server.Prepare(reply);
    ExpectAnOfflineTalk();
    Restart();
  }
  // No reply is prepared for this talk, and the request is given only 50 milliseconds.
  ChatGPTConfig impatient;
  impatient.RequestTimeoutSeconds = 0.05f;
  dynamic_cast<ChatGPTService&>(game->Service<ILLMService>()).Init(impatient);
  ExpectAnOfflineTalk();
  for (const char* url : {"http://127.0.0.1:1/chat", ""}) {
    // The address changes before the restart, so that the new game starts with it.
    setenv("COGSPIRE_CHAT_URL", url, 1);
    Restart();
    ExpectAnOfflineTalk();
  }
}

TEST_F(Conversation, AFailedReplyToATypedAnswerBorrowsAnOfflineOne) {
  // With a single offline talk in the list, the borrowed message is certain. Only its second
  // option is filled in.
  Everyday().OfflineConversations = {{.Question = "Well?", .Option2 = {"Hm", "If you say so."}}};
  AskAboutTea();
  server.Prepare({"", 500});
  // Neither "Yes" nor "No", so a second request is needed, and that is the one that fails.
  Type("Perhaps");
  EXPECT_TRUE(IsShown("If you say so."));
  ExpectToEnd();
}

TEST_F(Conversation, WithNothingToFallBackOnItStillEnds) {
  Everyday().OfflineConversations.clear();
  // A chance of 1 calls for an offline talk although the list is empty, and the reply of 500
  // closes the other way too. The talk must then end without any choice by the player.
  Everyday().ForcedOfflineChance = 1;
  server.Prepare({"", 500});
  LaunchEveryday();
  Listen();
  EXPECT_EQ(ending->count, 1);
  EXPECT_THAT(log->Take(), Contains(HasSubstr("there are no offline conversations!")));
}

TEST_F(Conversation, AForcedOfflineTalkAsksNoServiceAndRepeatsNoQuestion) {
  const auto& all = Everyday().OfflineConversations;
  // Marks every question but the first as asked, which leaves one candidate and makes the choice
  // predictable.
  for (std::size_t i = 1; i < all.size(); ++i) Talk().OnCharacterAskedSomething(Robot(), all[i].Question);
  Everyday().ForcedOfflineChance = 1;
  LaunchEveryday();
  Listen();
  // Compares addresses, which works because both sides point into the same configured list.
  EXPECT_EQ(ShownOffline(), &all[0]);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Conversation, TheTutorialsPlayInOrderAndCountOnlyOnceFinished) {
  const auto tutorial = [&](int index) {
    return Talk().Config().Conversations.RobotTutorialConversations.at(index)->ConversationType;
  };
  const auto begin = [&](int index) {
    Restart();
    Launch();
    Listen();
    EXPECT_TRUE(IsShown(tutorial(index).PredefinedQuestion)) << index;
  };
  // Begun twice: the first time it is heard but left unfinished, and even a committed save must
  // not count it as shown.
  begin(0);
  game->Await(Save().Commit());
  begin(0);
  Choose("Answer1");
  EXPECT_TRUE(IsShown(tutorial(0).PredefinedOption1.FinalMessage));
  ExpectToEnd();

  begin(1);
  // No reply is prepared here, since this tutorial answers typed text with a message of its own.
  Type("Trust me");
  EXPECT_TRUE(IsShown(tutorial(1).CustomAnswerPredefinedFinalMessage));
  ExpectToEnd();

  begin(2);
  // This tutorial has no ready answers, so typing is the only way on. Its request fails, which
  // brings up the fallback message.
  EXPECT_FALSE(Testing::Tap(*game, "Answer1"));
  server.Prepare({"", 500});
  game->Run("tap TextField\ntype Jam");
  Choose("Send");
  EXPECT_TRUE(IsShown(tutorial(2).CustomAnswerFallbackFinalMessage));
  ExpectToEnd();
  EXPECT_EQ(TutorialsShown(), 3);
}

TEST_F(Conversation, ATalkThatNobodyWaitsForEndsInTheMainMenu) {
  // A null ending means that nobody is told when the talk is over, so the dialog itself has to
  // lead on to the main menu.
  game->Service<DialogLauncher>().LaunchBattleSuccessRobotConversation(game->Navigation(), nullptr, -1, -1);
  game->Until("DialogScreenState");
  Listen();
  Choose("Answer1");
  Choose("Continue");
  EXPECT_EQ(game->State(), "MainMenuState");
  EXPECT_EQ(TutorialsShown(), 1);
}

TEST_F(Conversation, LeavingAndClosingDuringARequestEndItSilently) {
  for (const bool leavesFirst : {true, false}) {
    Restart();
    // Beyond the number of tutorials, so that none of them is played and the service is asked.
    TutorialsShown() = 99;
    game->Service<DialogLauncher>().LaunchBattleSuccessRobotConversation(game->Navigation(), ending, 0, 0);
    // Frames must run on while the request is open; otherwise it would be finished before the
    // state is left or the game closed.
    game->SetWaitsForBackgroundWork(false);
    // Counted anew in each round, because the server keeps the requests of the round before.
    const std::size_t earlier = server.Requests().size();
    while (server.Requests().size() == earlier) game->RunFrame();
    if (leavesFirst) {
      // Frames after the disposal give a late reply the chance to show itself as an ending or an
      // error.
      game->RunningState()->Dispose();
      Listen();
    }
    game->Close();
    EXPECT_EQ(ending->count, 0);
    EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace Feature::Dialogs
