/*
 * Ties the members of the request and reply structs to their JSON names. A Describe hands each
 * name with its member to the Fields visitor, and the same kind of list serves ToJson for the
 * request and FromJson for the reply.
 */
#include "dialogs/chat/ChatGPTBodies.h"

#include "engine/assets/Fields.h"

namespace Feature::Dialogs {

void ChatGPTRequestBody::Message::Describe(Engine::Fields& fields) {
  fields("role", role);
  fields("content", content);
}

void ChatGPTRequestBody::Describe(Engine::Fields& fields) {
  fields("model", model);
  fields("messages", messages);
  fields("temperature", temperature);
}

void ChatGPTResponseBody::Choice::Message::Describe(Engine::Fields& fields) {
  fields("role", role);
  // ReadContent returns this optional as it is, so an unset content reaches the caller as no text.
  fields("content", content);
}

void ChatGPTResponseBody::Choice::Describe(Engine::Fields& fields) {
  fields("index", index);
  fields("message", message);
  fields("finish_reason", finish_reason);
}

void ChatGPTResponseBody::Usage::Describe(Engine::Fields& fields) {
  fields("prompt_tokens", prompt_tokens);
  fields("completion_tokens", completion_tokens);
  fields("total_tokens", total_tokens);
}

void ChatGPTResponseBody::Describe(Engine::Fields& fields) {
  fields("id", id);
  fields("created", created);
  fields("model", model);
  fields("choices", choices);
  fields("usage", usage);
}

}  // namespace Feature::Dialogs
