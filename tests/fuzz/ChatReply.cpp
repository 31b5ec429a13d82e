// A chat service's reply, as the robot's talk reads it: the body of the answer, its first choice's text, and the
// question or the response in that text, cut to one line of well-formed characters that the screen has room for.

#include "Fuzzing.h"
#include "dialogs/chat/ChatGPTService.h"
#include "dialogs/model/DialogReplyFormats.h"
#include "engine/core/Errors.h"
#include "engine/core/Utf8.h"

namespace {

using namespace Feature::Dialogs;

/// As many characters as the longest line may have, and the dots after them.
constexpr std::size_t kMostCharacters = 400 + 3;
/// The key that the replies were asked with, which no spelling of theirs may bring back.
constexpr std::string_view kKey = "sk-fuzz";

void CheckLine(const std::string& line) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < line.size(); ++count) {
    const std::size_t start = offset;
    const char32_t character = Engine::Utf8::Read(line, offset);
    std::string again;
    Engine::Utf8::Append(again, character);
    Fuzzing::Check(line.compare(start, offset - start, again) == 0,
                   "A line holds a character that is not well formed.");
    Fuzzing::Check(character >= U' ', "A line holds a control character.");
    Fuzzing::Check(character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF), "A line holds no character.");
  }
  Fuzzing::Check(count <= kMostCharacters, "A line is longer than the screen has room for.");
  Fuzzing::Check(line.find(kKey) == std::string::npos, "A line holds the key.");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ChatGPTService service;
  [[maybe_unused]] static const bool isAskedWithTheKey = [] {
    ChatGPTConfig config;
    config.ApiKey = kKey;
    service.Init(std::move(config));
    return true;
  }();
  std::optional<std::string> content;
  try {
    content = service.ReadContent({.status = 200, .body = std::string(Fuzzing::AsText(data, size))});
  } catch (const Engine::Error&) {
    // The talk falls back on its written lines.
    return 0;
  }

  if (const auto question = DialogQuestionFormat::Parse(content)) {
    Fuzzing::Check(question->IsValid(), "A question that was taken lacks a part.");
    for (const std::string* line :
         {&question->question, &question->answer1, &question->answer2, &question->response1, &question->response2}) {
      CheckLine(*line);
    }
  }
  if (const auto response = DialogCustomResponseFormat::Parse(content)) {
    Fuzzing::Check(response->IsValid(), "A response that was taken is blank.");
    CheckLine(response->response);
    CheckLine(response->memory);
  }
  return 0;
}
