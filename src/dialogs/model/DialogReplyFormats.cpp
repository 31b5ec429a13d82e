/*
 * Turns the chat service's reply text into checked structs. Both Parse functions read the JSON
 * into a struct with defaults, pass its texts through ToLine with a length limit, and only then
 * ask IsValid, so that the texts are judged in the form the caller receives.
 */
#include "dialogs/model/DialogReplyFormats.h"

#include "dialogs/model/DialogText.h"
#include "engine/assets/Fields.h"

namespace Feature::Dialogs {
namespace {

using DialogText::IsBlank;
using DialogText::ToLine;

// In characters; several times what the prompts ask for.
constexpr std::size_t kLongestLine = 400;
constexpr std::size_t kLongestAnswer = 140;

/// The texts stay blank when the reply is not a JSON object.
template <typename Format>
Format Read(const std::optional<std::string>& reply) {
  Format format;
  // A missing reply is treated as an empty text. It leaves the defaults in place, and IsValid then
  // rejects the blank texts.
  if (const auto json = Engine::Json::TryParse(reply.value_or(""))) Engine::FromJson(*json, format);
  return format;
}

}  // namespace

std::optional<DialogQuestionFormat> DialogQuestionFormat::Parse(const std::optional<std::string>& reply) {
  auto dialog = Read<DialogQuestionFormat>(reply);
  for (auto* line : {&dialog.question, &dialog.response1, &dialog.response2}) *line = ToLine(*line, kLongestLine);
  // Answers have the tighter limit: 300 characters are within the 400 for a response but beyond
  // the 140 here.
  for (auto* answer : {&dialog.answer1, &dialog.answer2}) *answer = ToLine(*answer, kLongestAnswer);
  return dialog.IsValid() ? std::optional(dialog) : std::nullopt;
}

bool DialogQuestionFormat::IsValid() const {
  // One blank text rejects the whole question. The moods are not looked at, and they start as
  // Neutral.
  return !IsBlank(question) && !IsBlank(answer1) && !IsBlank(answer2) && !IsBlank(response1) && !IsBlank(response2);
}

void DialogQuestionFormat::Describe(Engine::Fields& fields) {
  fields("question", question);
  fields("mood", mood);
  fields("mood1", mood1);
  fields("mood2", mood2);
  fields("answer1", answer1);
  fields("answer2", answer2);
  fields("response1", response1);
  fields("response2", response2);
}

std::optional<DialogCustomResponseFormat> DialogCustomResponseFormat::Parse(const std::optional<std::string>& reply) {
  auto custom = Read<DialogCustomResponseFormat>(reply);
  for (auto* line : {&custom.response, &custom.memory}) *line = ToLine(*line, kLongestLine);
  return custom.IsValid() ? std::optional(custom) : std::nullopt;
}

// Only the response decides, so a valid result may have a blank memory, and callers must allow for
// that.
bool DialogCustomResponseFormat::IsValid() const { return !IsBlank(response); }

void DialogCustomResponseFormat::Describe(Engine::Fields& fields) {
  fields("response", response);
  fields("mood", mood);
  fields("evaluation", evaluation);
  fields("memory", memory);
}

}  // namespace Feature::Dialogs
