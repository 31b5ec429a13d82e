#include "dialogs/chat/ChatGPTService.h"

#include <cstdlib>

#include "dialogs/chat/ChatGPTBodies.h"
#include "engine/assets/Fields.h"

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
    _logger.LogError("Exception caught when making request to the ChatPGT: {0}", WithoutKey(error.what()));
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
  if (response.status != 0 && response.status / 100 != 2) {
    _logger.LogError("Request to ChatPGT failed, response:\n\n{0}", WithoutKey(response.body));
  }
  if (!response.IsSuccess()) throw Engine::Error(response.error);

  ChatGPTResponseBody body;
  Engine::FromJson(Engine::Json::Parse(response.body), body);
  if (body.choices.empty()) throw Engine::FormatError("The reply has no choices");
  // A reply is shown and kept in the save, and may quote the key that it was asked with.
  const std::optional<std::string>& content = body.choices.front().message.content;
  return content ? std::optional(WithoutKey(*content)) : std::nullopt;
}

// A service that refuses a key may quote it, and a model may repeat it.
std::string ChatGPTService::WithoutKey(std::string text) const {
  constexpr std::string_view kMask = "***";
  const std::string& key = _config.ApiKey;
  if (key.empty()) return text;
  for (auto at = text.find(key); at != text.npos; at = text.find(key, at + kMask.size())) {
    text.replace(at, key.size(), kMask);
  }
  return text;
}

}  // namespace Feature::Dialogs
