#include "dialogs/chat/ChatGPTService.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "dialogs/chat/ChatGPTBodies.h"
#include "engine/assets/Fields.h"
#include "engine/core/JsonScanner.h"

namespace Feature::Dialogs {
void ChatGPTConfig::Describe(Engine::Fields& fields) {
  fields("ApiKey", ApiKey);
  fields("ModelName", ModelName);
  fields("ApiUrl", ApiUrl);
  fields("RoleName", RoleName);
  fields("RequestTimeoutSeconds", RequestTimeoutSeconds);
  fields("Temperature", Temperature);
}

void ChatGPTService::Init(ChatGPTConfig config) {
  _config = std::move(config);
  if (const char* url = std::getenv("COGSPIRE_CHAT_URL")) _config.ApiUrl = url;
  if (const char* key = std::getenv("COGSPIRE_CHAT_KEY")) _config.ApiKey = key;
}

Engine::Task<std::optional<std::string>> ChatGPTService::MakeRequestAsync(std::string requestMessage) {
  const Engine::HttpResponse response = co_await Engine::SendHttpRequest(BuildRequest(std::move(requestMessage)));
  try {
    co_return ReadContent(response);
  } catch (const Engine::Error& error) {
    _logger.LogError("Exception caught when making request to the ChatPGT: {0}",
                     WithoutKey(error.what()).value_or("a message escaped more deeply than any reply is"));
  }
  co_return std::nullopt;
}

Engine::HttpRequest ChatGPTService::BuildRequest(std::string requestMessage) const {
  const ChatGPTRequestBody body{
      _config.ModelName, {{_config.RoleName, std::move(requestMessage)}}, _config.Temperature};
  return {
      .url = _config.ApiUrl,
      .headers = {{"Authorization", "Bearer " + _config.ApiKey}, {"Content-Type", "application/json; charset=utf-8"}},
      .body = Engine::ToJson(body).Dump(),
      .timeoutSeconds = _config.RequestTimeoutSeconds};
}

std::optional<std::string> ChatGPTService::ReadContent(const Engine::HttpResponse& response) const {
  // Everything below reads this text: the log, the errors that quote it, and the texts that are shown and kept.
  const std::optional<std::string> masked = WithoutKey(response.body);
  if (response.status != 0 && response.status / 100 != 2) {
    _logger.LogError("Request to ChatPGT failed, response:\n\n{0}",
                     masked.value_or("The body is escaped more deeply than any reply is, so it is not shown"));
  }
  if (!response.IsSuccess()) throw Engine::Error(response.error);
  if (!masked) throw Engine::FormatError("The reply is escaped more deeply than any reply is, so it is not read");
  const std::string& reply = *masked;

  ChatGPTResponseBody body;
  Engine::FromJson(Engine::Json::Parse(reply), body);
  if (body.choices.empty()) throw Engine::FormatError("The reply has no choices");
  return body.choices.front().message.content;
}

// A service that refuses a key may quote it, and a model may repeat it, in plain text or in JSON escapes, which the
// reply's body and the reply formats inside it decode. So the key is looked for in the text as it stands and as every
// further decoding of it reads, and what spells it is masked in the text as it stands.
std::optional<std::string> ChatGPTService::WithoutKey(std::string text) const {
  // The body and the reply's own text inside it are decoded once each; a real reply never needs more than a couple of
  // decodings beyond those. One that does is made to hide something, and going on would cost a pass over the whole
  // text for every escape that an earlier decoding spells.
  constexpr int kMostDecodings = 4;
  constexpr std::string_view kMask = "***";
  const std::string_view key = _config.ApiKey;
  if (key.empty()) return text;

  std::vector<Engine::TextPlace> found;
  int decodings = 0;
  for (std::optional<Engine::JsonUnescaped> spelling = Engine::JsonUnescaped(text); spelling;
       spelling = spelling->ReadAgain(), ++decodings) {
    if (decodings > kMostDecodings) return std::nullopt;
    const std::string& read = spelling->Text();
    for (auto at = read.find(key); at != std::string::npos; at = read.find(key, at + 1)) {
      found.push_back(spelling->WrittenAt(at, at + key.size()));
    }
  }
  if (found.empty()) return text;

  std::ranges::sort(found, {}, &Engine::TextPlace::begin);
  std::string masked;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < found.size();) {
    std::size_t end = found[i].end;
    const std::size_t begin = found[i].begin;
    for (++i; i < found.size() && found[i].begin < end; ++i) end = std::max(end, found[i].end);
    masked.append(text, copied, begin - copied).append(kMask);
    copied = end;
  }
  return masked.append(text, copied);
}

}  // namespace Feature::Dialogs
