#include "dialogs/chat/ChatGPTService.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "dialogs/chat/ChatGPTBodies.h"
#include "engine/assets/Fields.h"
#include "engine/render/Utf8.h"

namespace Feature::Dialogs {
namespace {

/// Where a byte of a decoded text comes from in the text as it arrived: [first, second).
using Stretch = std::pair<std::size_t, std::size_t>;

/// A text as it arrived, or as some number of JSON decodings turn it, each byte with its stretch of the original.
struct Spelling {
  std::string text;
  std::vector<Stretch> origins;
};

std::optional<char32_t> ReadCodeUnit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  char32_t unit = 0;
  for (const char digit : text.substr(at + 2, 4)) {
    const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                      : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                      : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                     : -1;
    if (value < 0) return std::nullopt;
    unit = unit * 16 + static_cast<char32_t>(value);
  }
  return unit;
}

/// A character and how many bytes spell it.
struct Escape {
  char32_t character = 0;
  std::size_t length = 0;
};

/// The JSON escape at `at`, or nothing when none begins there.
std::optional<Escape> ReadEscape(std::string_view text, std::size_t at) {
  constexpr std::string_view kNamed = "\"\\/bfnrt";
  constexpr std::u32string_view kMeanings = U"\"\\/\b\f\n\r\t";
  if (at + 1 >= text.size() || text[at] != '\\') return std::nullopt;
  if (const auto named = kNamed.find(text[at + 1]); named != kNamed.npos) return Escape{kMeanings[named], 2};
  const auto unit = ReadCodeUnit(text, at);
  if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return std::nullopt;
  if (*unit < 0xD800 || *unit > 0xDBFF) return Escape{*unit, 6};
  const auto low = ReadCodeUnit(text, at + 6);
  if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
  return Escape{0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), 12};
}

/// The text with one more JSON decoding of every escape in it, wherever it stands; nothing when it holds none. Inside
/// a JSON string this is how a reader decodes it, and the reply's own text is JSON inside a JSON string.
std::optional<Spelling> Decoded(const Spelling& spelling) {
  const std::string_view text = spelling.text;
  Spelling decoded;
  bool hasEscapes = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto escape = ReadEscape(text, at);
    if (!escape) {
      decoded.text += text[at];
      decoded.origins.push_back(spelling.origins[at++]);
      continue;
    }
    const auto [character, length] = *escape;
    const Stretch origin{spelling.origins[at].first, spelling.origins[at + length - 1].second};
    const std::size_t before = decoded.text.size();
    Engine::Utf8::Append(decoded.text, character);
    decoded.origins.insert(decoded.origins.end(), decoded.text.size() - before, origin);
    hasEscapes = true;
    at += length;
  }
  return hasEscapes ? std::optional(std::move(decoded)) : std::nullopt;
}

}  // namespace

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
  if (!masked) throw Engine::FormatError("The reply is escaped more deeply than any reply is, so it is not read");
  const std::string& reply = *masked;
  if (response.status != 0 && response.status / 100 != 2) {
    _logger.LogError("Request to ChatPGT failed, response:\n\n{0}", reply);
  }
  if (!response.IsSuccess()) throw Engine::Error(response.error);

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

  Spelling arrived{text, {}};
  for (std::size_t at = 0; at < text.size(); ++at) arrived.origins.emplace_back(at, at + 1);
  std::vector<Stretch> found;
  int decodings = 0;
  for (std::optional<Spelling> spelling = std::move(arrived); spelling; spelling = Decoded(*spelling), ++decodings) {
    if (decodings > kMostDecodings) return std::nullopt;
    for (auto at = spelling->text.find(key); at != std::string::npos; at = spelling->text.find(key, at + 1)) {
      found.emplace_back(spelling->origins[at].first, spelling->origins[at + key.size() - 1].second);
    }
  }
  if (found.empty()) return text;

  std::ranges::sort(found);
  std::string masked;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < found.size();) {
    std::size_t end = found[i].second;
    const std::size_t begin = found[i].first;
    for (++i; i < found.size() && found[i].first < end; ++i) end = std::max(end, found[i].second);
    masked.append(text, copied, begin - copied).append(kMask);
    copied = end;
  }
  return masked.append(text, copied);
}

}  // namespace Feature::Dialogs
