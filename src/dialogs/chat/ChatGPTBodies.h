/*
 * Declares the JSON bodies that ChatGPTService exchanges with the chat service: one that it fills
 * and sends, and one that it reads back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

// The names and the order of these fields are the chat service's protocol.
namespace Feature::Dialogs {

struct ChatGPTRequestBody {
  struct Message {
    void Describe(Engine::Fields& fields);

    // BuildRequest fills role and content by position. Both are strings, so swapping them would
    // still compile and send the text as the role.
    std::string role;
    std::string content;
  };

  void Describe(Engine::Fields& fields);

  // Also filled by position: model, messages, temperature.
  std::string model;
  std::vector<Message> messages;
  float temperature = 0;
};

struct ChatGPTResponseBody {
  struct Choice {
    struct Message {
      void Describe(Engine::Fields& fields);

      std::string role;
      std::optional<std::string> content;
    };

    void Describe(Engine::Fields& fields);

    int index = 0;
    Message message;
    std::string finish_reason;
  };

  struct Usage {
    void Describe(Engine::Fields& fields);

    int prompt_tokens = 0;
    int completion_tokens = 0;
    int total_tokens = 0;
  };

  void Describe(Engine::Fields& fields);

  std::string id;
  std::int64_t created = 0;
  std::string model;
  std::vector<Choice> choices;
  Usage usage;
};

}  // namespace Feature::Dialogs
