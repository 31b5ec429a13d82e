/*
 * Holds a joystick recording and converts it to and from text. Export() joins one line per frame
 * and writes the file; Import() splits the text asset into lines and parses each into a frame. The
 * parsing helpers pass string views into the original text, which must therefore stay alive and
 * unchanged until the frames are built.
 */
#include "battle/joystick/JoyStickInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/Runtime.h"
#include "platform/FileSystem.h"

namespace Quillfen::Joystick {

using namespace Engine;

namespace {

using FrameInput = JoyStickInput::FrameInput;
using Keys = FrameInput::Keys;

constexpr char kUnnamedRecording[] = "JoyStickInput";

// The order matches the one FrameToText() writes; kColumnCount must stay last, as it gives the
// number of columns.
enum Column { kX, kY, kPressed, kHeld, kReleased, kColumnCount };

// Gives one piece more than there are separators, keeping empty ones: "a;;b" yields "a", "" and
// "b", and an empty text yields a single empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
    pieces.push_back(text.substr(0, end));
  pieces.push_back(text);
  return pieces;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole piece must be a number: "12a" stops before the end and gives nothing, as does an
  // empty piece.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Keys ParseKeys(std::string_view text) {
  Keys keys;
  for (const std::string_view item : Split(text, ':')) {
    // An empty column therefore means no keys rather than a bad key code.
    if (item.empty()) continue;
    const auto code = ParseNumber<int>(item);
    if (!code) throw FormatError(Format("\"{0}\" is not a key code.", item));
    keys.push_back(static_cast<Key>(*code));
  }
  return keys;
}

FrameInput ParseFrame(std::string_view line) {
  // Import() splits at '\n' alone, so text with Windows line endings leaves a '\r' that would
  // spoil the last key code.
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::vector<std::string_view> columns = Split(line, ';');
  // Pads a short line with empty columns and drops surplus ones, so the indexing below stays in
  // range. "0.5;0" becomes a position with no keys.
  columns.resize(kColumnCount);

  FrameInput frame;
  const auto x = ParseNumber<float>(columns[kX]);
  const auto y = ParseNumber<float>(columns[kY]);
  // from_chars also accepts "inf" and "nan", hence the test for finite values. Otherwise the frame
  // keeps its default position.
  if (x && y && std::isfinite(*x) && std::isfinite(*y)) frame.AnchoredPosition() = {*x, *y};
  frame.KeyCodesDown() = ParseKeys(columns[kPressed]);
  frame.KeyCodes() = ParseKeys(columns[kHeld]);
  frame.KeyCodesUp() = ParseKeys(columns[kReleased]);
  return frame;
}

std::string KeysToText(const Keys& keys) {
  std::string text;
  for (const Key key : keys) text += (text.empty() ? "" : ":") + ToString(static_cast<int>(key));
  return text;
}

std::string FrameToText(FrameInput& frame) {
  return Format("{0};{1};{2};{3};{4}", frame.AnchoredPosition().x, frame.AnchoredPosition().y,
                KeysToText(frame.KeyCodesDown()), KeysToText(frame.KeyCodes()), KeysToText(frame.KeyCodesUp()));
}

}  // namespace

void FrameInput::Describe(Fields& fields) {
  fields("m_anchoredPosition", m_anchoredPosition);
  fields("m_keyCodesDown", m_keyCodesDown);
  fields("m_keyCodes", m_keyCodes);
  fields("m_keyCodesUp", m_keyCodesUp);
}

bool FrameInput::GetKeyDown(Engine::Key key) const { return std::ranges::count(m_keyCodesDown, key) > 0; }
bool FrameInput::GetKey(Engine::Key key) const { return std::ranges::count(m_keyCodes, key) > 0; }
bool FrameInput::GetKeyUp(Engine::Key key) const { return std::ranges::count(m_keyCodesUp, key) > 0; }

void JoyStickInput::Describe(Fields& fields) {
  fields("m_framesInputs", m_framesInputs);
  fields("m_importTextAsset", m_importTextAsset);
  fields("m_exportPath", m_exportPath);
}

FrameInput* JoyStickInput::GetFrameInput(int frameIndex) {
  // ssize() is signed, so the comparison with an int index mixes no signedness.
  return frameIndex >= 0 && frameIndex < std::ssize(m_framesInputs) ? &m_framesInputs[frameIndex] : nullptr;
}

void JoyStickInput::Export() {
  if (m_framesInputs.empty()) return;
  std::string text;
  // The break goes between frames and not after the last, because Import() would read the empty
  // piece behind it as one more frame.
  for (FrameInput& frame : m_framesInputs) text += (text.empty() ? "" : "\n") + FrameToText(frame);
  const std::string name = Key().empty() ? kUnnamedRecording : Key();
  Platform::FileSystem().Write(Application::DataFolder() / m_exportPath / (name + ".txt"), text);
}

void JoyStickInput::Import() {
  // Cleared before the check, so even a failed import leaves nothing of the earlier recording.
  m_framesInputs.clear();
  if (!m_importTextAsset) throw NullReferenceError("The recording has no text to import.");
  for (const std::string_view line : Split(m_importTextAsset->text, '\n')) m_framesInputs.push_back(ParseFrame(line));
}

}  // namespace Quillfen::Joystick
