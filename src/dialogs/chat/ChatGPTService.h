#pragma once

#include "dialogs/chat/ILLMService.h"
#include "engine/assets/Asset.h"
#include "engine/net/Http.h"
#include "framework/Framework.h"
#include "framework/logging/Logger.h"

namespace Feature::Dialogs {

/// The game ships without a key and an address: COGSPIRE_CHAT_KEY and COGSPIRE_CHAT_URL, when set, fill them.
struct ChatGPTConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  std::string ApiKey;
  std::string ModelName = "gpt-4o-mini";
  std::string ApiUrl;
  std::string RoleName = "user";
  float RequestTimeoutSeconds = 10;
  float Temperature = 0.7f;
};

/// Asks a chat-completions endpoint, with one POST to a request. Requests may overlap.
class ChatGPTService : public Engine::Object, public ILLMService {
 public:
  void Init(ChatGPTConfig config);
  Engine::Task<std::optional<std::string>> MakeRequestAsync(std::string requestMessage) override;
  /// The text of the first choice of a reply, with the key masked. Throws `Engine::Error` for a failed request or a
  /// reply of another form.
  std::optional<std::string> ReadContent(const Engine::HttpResponse& response) const;

 private:
  Engine::HttpRequest BuildRequest(std::string requestMessage) const;
  std::optional<std::string> WithoutKey(std::string text) const;

  ChatGPTConfig _config;
  Logger _logger = Logger::GetLogger<ChatGPTService>();
};

}  // namespace Feature::Dialogs
