/*
 * Checks the parts beneath the conversations: what a character remembers, how prompts are put
 * together, how the chat service sends a request and logs its failures, and how replies are parsed
 * and trimmed. Memory and chat tests use the running game's services, while the parsers are called
 * directly. A failed request or an unfit reply comes back as an empty optional, with the reason
 * for a failed request in the log.
 */
#include "dialogs/TalkTest.h"
#include "dialogs/model/DialogReplyFormats.h"
#include "dialogs/model/DialogText.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Dialogs {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Memory = TalkTest;

TEST_F(Memory, KeepsTheNewestTextsOnceEach) {
  DialogCharacterConfig character{.CharacterId = "Kettle"};
  // No record limit is set yet, so nothing is stored, and not even an entry for the character is
  // made.
  Talk().OnCharacterAskedSomething(character, "A");
  EXPECT_FALSE(Talk().TryToFindCharacterData(character));

  character.MaxPreviousPhrasesRecords = 3;
  // With a limit of 3, a repeated phrase is skipped and keeps its place. A, B, C fill the list,
  // the second A changes nothing, D pushes out the oldest and leaves B, C, D, and the last B is
  // already there.
  for (const char* phrase : {"A", "B", "C", "A", "D", "B"}) Talk().OnCharacterAskedSomething(character, phrase);
  EXPECT_THAT(Talk().GetCharacterData(character).PreviousPhrases, ElementsAre("B", "C", "D"));
}

TEST_F(Memory, GoesIntoPromptsAsItIsWhenTheyAreBuilt) {
  const DialogCharacterConfig character{.CharacterId = "Kettle", .CharacterDescription = "Who", .MaxMemoryRecords = 2};
  // Built before any memory exists, yet the second prompt below contains M1 and M2, so the builder
  // reads memories at each call.
  const DialogPromptBuilder builder(Talk(), {"World"}, {"Ask", "{q}", "Known:", "Said:", "{0}/{1}", "Reply", "{r}"},
                                    character, {.ConversationDescription = "Where", .ConversationContext = "{0}:{1}"});
  // Without arguments the placeholders stay as written, and a section with nothing to list is left
  // out together with its heading.
  EXPECT_EQ(builder.BuildQuestionPrompt({}), "World\n\nWho\n\nWhere\n\n{0}:{1}\n\nAsk\n\n{q}\n\n");

  Talk().AddToCharacterMemory(character, "M1");
  Talk().AddToCharacterMemory(character, "M2");
  // Typed text that looks like a placeholder must not be filled in again: "{0}/{1}" with "Q" and
  // "{1}" gives "Q/{1}".
  EXPECT_EQ(builder.BuildCustomAnswerPrompt("Q", "{1}"),
            "World\n\nWho\n\nKnown:\nM1\nM2\n\nWhere\n\nQ/{1}\n\nReply\n\n{r}\n\n");
}

TEST_F(TalkTest, TheRobotTalksAsSoonAsTheSkillIsBought) {
  auto& inventory = game->Service<Inventory::InventoryService>();
  EXPECT_FALSE(Talk().CanRobotTalk());
  // Changes the inventory's own record through the returned reference. The answer must follow at
  // once, with no restart or reload.
  inventory.GetRobotSkillsUnlockedInfo("SkillRowAwakening").SkillsUnlocked = 3;
  EXPECT_TRUE(Talk().CanRobotTalk());
}

class Chat : public TalkTest {
 protected:
  // The log is emptied before the request, so a later Take() returns only what this request
  // logged.
  std::optional<std::string> Ask(ChatServer::Reply reply) {
    server.Prepare(std::move(reply));
    log->Take();
    return game->Await(game->Service<ILLMService>().MakeRequestAsync("Say \"hi\""));
  }
};

TEST_F(Chat, PostsOneMessageWithTheKey) {
  // The spaces around the reply must survive: the service hands the text on untrimmed.
  EXPECT_EQ(Ask(ChatServer::Saying(" hi ")), " hi ");
  const httplib::Request request = server.Requests().at(0);
  EXPECT_EQ(request.get_header_value("Authorization"), "Bearer a-secret-key");
  EXPECT_EQ(request.get_header_value("Content-Type"), "application/json; charset=utf-8");
  // Compared as a whole string, so the order of the members, the escaped quotes and the short form
  // of 0.9 all count.
  EXPECT_EQ(request.body, R"({"model":")" + ChatGPTConfig().ModelName +
                              R"(","messages":[{"role":"user","content":"Say \"hi\""}],"temperature":0.9})");
}

TEST_F(Chat, LogsFailuresWithoutTheKey) {
  // Escapes that each decoding spells anew: no reply is made so, and searching them all would take a pass each.
  const auto escapedOver = [](int decodings) {
    std::string text = "\\u005c";
    for (int i = 2; i < decodings; ++i) text += "u005c";
    return R"({"choices": [{"message": {"content": ")" + text + R"(u0078"}}]})";
  };
  // As it stands, and in the escapes of a JSON text, which a reader of the log would decode.
  const struct {
    // The server's reply, a text that the log must contain, and one that it must not.
    std::string body;
    std::string shown;
    std::string hidden;
  } refusals[] = {
      {std::string("Wrong key: ") + kKey, "Wrong key: ***", kKey},
      {R"({"error": {"message": "Wrong key: \u0061-secret-\u006bey"}})", "Wrong key: ***", R"(\u0061-secret-\u006bey)"},
      {R"(<p>Wrong key: \u0061\u002d\u0073\u0065\u0063\u0072\u0065\u0074\u002d\u006b\u0065\u0079</p>)",
       "Wrong key: ***", R"(\u006b\u0065\u0079)"},
      // Too deeply escaped to be shown safely: none of it is.
      {escapedOver(6), "escaped more deeply", "choices"},
  };
  for (const auto& [body, shown, hidden] : refusals) {
    EXPECT_FALSE(Ask({body, 401}));
    // Exactly two entries in this order: the reply's body with the key masked, then the status.
    EXPECT_THAT(log->Take(), ElementsAre(AllOf(HasSubstr(shown), Not(HasSubstr(hidden))), HasSubstr("401")));
  }
  // The parser's message quotes what it read last.
  EXPECT_FALSE(Ask({R"({"choices": [{"message": {"content": "\u0061-secret-\u006bey)"}));
  EXPECT_THAT(log->Take(), ElementsAre(AllOf(HasSubstr("Exception caught"), Not(HasSubstr("006bey")))));

  // Bodies of the wrong shape, no JSON at all, a stray byte, nesting 100,000 levels deep, 2 MiB of
  // spaces and overlong escapes. Each must end in one logged exception, not in a crash.
  for (const std::string& body :
       std::vector<std::string>{R"({"choices": []})", R"({"choices": 7})", "<html>", "\xff", std::string(100'000, '['),
                                std::string(2 << 20, ' '), escapedOver(6), escapedOver(200'000)}) {
    EXPECT_FALSE(Ask({body}));
    EXPECT_THAT(log->Take(), ElementsAre(HasSubstr("Exception caught")));
  }
}

TEST(Replies, NeedAllTheirTexts) {
  // The argument is raw JSON, quotes included, so that null, a number or an array can stand in
  // place of the text.
  const auto question = [](const std::string& answer2) {
    return DialogQuestionFormat::Parse(
        R"({"question": "Q", "answer1": "A", "response1": "R", "response2": "S", "answer2": )" + answer2 + "}");
  };
  EXPECT_TRUE(question(R"("B")"));
  // A text of blanks alone counts as missing, even a no-break space, and other types are not
  // converted to text.
  for (const char* unfit : {R"("  ")", R"("\u00a0\n")", "null", "7", R"(["B"])"})
    EXPECT_FALSE(question(unfit)) << unfit;
  for (const char* unfit : {"", "Hello", "[]", "null", "{}"}) EXPECT_FALSE(DialogCustomResponseFormat::Parse(unfit));
}

TEST(Replies, AreCutDownToOneShortLine) {
  std::string endless;
  // The JSON reads \n as a line break, so the memory arrives as 10,000 lines of one letter.
  for (int i = 0; i < 10'000; ++i) endless += "é\\n";
  const auto reply =
      DialogCustomResponseFormat::Parse(R"({"response": "R", "mood": "glad", "memory": ")" + endless + "\"}");
  ASSERT_TRUE(reply);
  // An unknown mood does not spoil the reply; it is read as neutral.
  EXPECT_EQ(reply->mood, DialogCharacterMood::Neutral);
  EXPECT_LT(DialogText::Length(reply->memory), 500u);
  // Line breaks have become single spaces, and the cut is marked with dots at the end.
  EXPECT_THAT(reply->memory, AllOf(testing::StartsWith("é é"), testing::EndsWith("é ...")));
}

}  // namespace
}  // namespace Feature::Dialogs
