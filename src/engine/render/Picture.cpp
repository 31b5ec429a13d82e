/*
 * Turns SVG text, PNG bytes or a list of colours into pictures that can be rasterised at a chosen
 * scale. The factories at the end build one of three hidden classes, whose constructors check the
 * input and set `_size`, so a bad header or malformed SVG throws before anyone holds the picture.
 * A caller passes its wish through `UsableScale` and hands the result to `Rasterise`, which
 * changes no member. SVGs are drawn anew at each scale, while the other two start from full size
 * and are halved.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sdl.h"

namespace Engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// SDL reads straight from `file` without copying it, so the bytes must outlive the stream, which
// is closed here because the loaders leave it open. No stream or no surface comes back as an empty
// bitmap, not as an exception.
Bitmap Decode(std::string_view file, SDL_Surface* (*load)(SDL_RWops*)) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!stream) return {};
  const Sdl::Surface surface(load(stream));
  SDL_RWclose(stream);
  return surface ? Bitmap::FromSurface(*surface) : Bitmap();
}

// Succeeds only if the text holds exactly as many finite numbers as the span has room for. "0, 0
// 64px 32" fills four; a fifth number, a missing one or a unit such as "%" fails. Numbers read
// before a failure stay in the span.
bool ParseNumbers(std::string_view text, std::span<float> numbers) {
  constexpr std::string_view kSeparators = " \t\r\n,";
  for (float& number : numbers) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSeparators)));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return false;
    text.remove_prefix(end - text.data());
    if (text.starts_with("px")) text.remove_prefix(2);
  }
  return text.find_first_not_of(kSeparators) == std::string_view::npos;
}

/// Refuses a picture that would take a larger raster than the game makes. Reading the size is all it costs.
void CheckSize(Vector2 size) {
  if (std::max(size.x, size.y) > Picture::kLongestSide) {
    throw FormatError(fmt::format("the picture is {} x {}, larger than the game draws: keep each side within {}",
                                  size.x, size.y, Picture::kLongestSide));
  }
}

/// Refuses a text that is not well-formed XML, such as a file cut short, which the drawing library would draw in part
/// without a word. Entities and the names' alphabet are left to it.
class XmlChecker {
 public:
  explicit XmlChecker(std::string_view text) : _text(text) {}

  /// Refuses also more elements than the game draws, as soon as it meets one too many.
  void Check() {
    std::size_t elements = 0;
    while (_at < _text.size()) {
      const std::size_t open = _text.find('<', _at);
      if (open == _text.npos) break;
      _at = open;
      // Comments and CDATA may hold a '<' that opens nothing, so they are skipped whole, and they
      // must be tested before the plain "<!" that they also begin with.
      if (Starts("<?")) {
        SkipPast("?>");
      } else if (Starts("<!--")) {
        SkipPast("-->");
      } else if (Starts("<![CDATA[")) {
        SkipPast("]]>");
      } else if (Starts("<!")) {
        SkipPast(">");
      } else if (Starts("</")) {
        _at += 2;
        const std::string_view name = Name();
        SkipBlanks();
        Expect('>');
        // The emptiness test must come first, since `back()` needs an element. With g and then
        // path open, a closing g fails on the next line.
        if (_open.empty()) Fail(fmt::format("</{}> closes nothing that is open", name));
        if (_open.back() != name) Fail(fmt::format("</{}> before <{}> is closed", name, _open.back()));
        _open.pop_back();
      } else {
        ++_at;
        if (_open.empty() && elements > 0) Fail("a second root element");
        if (++elements > Picture::kMostElements) {
          throw ContentError(ContentFault{
              .place = fmt::format("line {}", Line()),
              .message = fmt::format("a picture of more than {} elements is more than the game draws: make it simpler",
                                     Picture::kMostElements)});
        }
        const std::string_view name = Name();
        if (ReadAttributes()) _open.push_back(name);
      }
    }
    if (!_open.empty()) Fail(fmt::format("the file ends before <{}> is closed", _open.back()));
    if (elements == 0) Fail("there is no element");
  }

 private:
  static constexpr std::string_view kNameEnd = " \t\r\n/>=<\"'";

  bool Starts(std::string_view prefix) const { return _text.substr(_at).starts_with(prefix); }

  void SkipPast(std::string_view end) {
    const std::size_t found = _text.find(end, _at);
    // `_at` has not moved yet, so the line in the message is where the unfinished part begins, not
    // the end of the file.
    if (found == _text.npos) Fail(fmt::format("the file ends before \"{}\"", end));
    _at = found + end.size();
  }

  void SkipBlanks() { _at = std::min(_text.size(), _text.find_first_not_of(kBlanks, _at)); }

  std::string_view Name() {
    const std::size_t end = std::min(_text.size(), _text.find_first_of(kNameEnd, _at));
    if (end == _at) Fail(_at < _text.size() ? fmt::format("'{}' where a name should be", _text[_at]) : "the file ends");
    const std::size_t begin = std::exchange(_at, end);
    return _text.substr(begin, end - begin);
  }

  void Expect(char wanted) {
    if (_at >= _text.size()) Fail(fmt::format("the file ends where '{}' should be", wanted));
    if (_text[_at] != wanted) Fail(fmt::format("'{}' where '{}' should be", _text[_at], wanted));
    ++_at;
  }

  /// Answers whether the element stays open, that is, whether it does not end in "/>".
  bool ReadAttributes() {
    for (;;) {
      SkipBlanks();
      if (Starts("/>")) {
        _at += 2;
        return false;
      }
      if (Starts(">")) {
        ++_at;
        return true;
      }
      Name();
      SkipBlanks();
      Expect('=');
      SkipBlanks();
      // Neither quote is here, so this `Expect` is sure to throw; it is called for its message. A
      // bare `width=5` fails this way.
      if (_at >= _text.size() || (_text[_at] != '"' && _text[_at] != '\'')) Expect('"');
      const char quote = _text[_at++];
      const std::size_t end = _text.find(quote, _at);
      if (end == _text.npos) Fail("the file ends inside a value");
      if (_text.substr(_at, end - _at).find('<') != _text.npos) Fail("'<' inside a value");
      _at = end + 1;
    }
  }

  std::ptrdiff_t Line() const {
    return 1 + std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(_at), '\n');
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw FormatError(fmt::format("this is not well-formed XML: line {}: {}", Line(), reason));
  }

  std::string_view _text;
  std::size_t _at = 0;
  // Names of the elements not yet closed, outermost first. They are views into the checked text,
  // which must outlive them.
  std::vector<std::string_view> _open;
};

class SvgPicture final : public Picture {
 public:
  explicit SvgPicture(std::string text) : _text(std::move(text)) {
    _rootBegin = _text.find("<svg");
    // If the root is missing, this search starts at `npos` and finds nothing, so one test covers
    // both a missing root and one without an end.
    _rootEnd = _text.find('>', _rootBegin);
    if (_rootEnd == std::string::npos) throw FormatError("this is not an SVG picture");
    XmlChecker(_text).Check();
    if (const std::size_t line = Utf8::LineOfMalformedByte(_text)) {
      throw ContentError(ContentFault{.place = fmt::format("line {}", line),
                                      .message = "a byte that is not UTF-8: save the picture as UTF-8"});
    }
    // For a root that closes itself, the end moves before the slash, so that `Rasterise` inserts
    // its attributes inside the tag and not between '/' and '>'.
    if (_text[_rootEnd - 1] == '/') --_rootEnd;
    // Without a viewBox the origin stays at 0, 0, and width and height fill the last two places.
    // One that is absent leaves its 0, which the size test below refuses.
    if (!ReadAttribute("viewBox", _viewBox)) {
      ReadAttribute("width", std::span(_viewBox).subspan(2, 1));
      ReadAttribute("height", std::span(_viewBox).subspan(3, 1));
    }
    _size = {_viewBox[2], _viewBox[3]};
    if (_size.x <= 0 || _size.y <= 0) throw FormatError("the picture has no size: give its root a viewBox");
    CheckSize(_size);
  }

  bool ReadAttribute(std::string_view name, std::span<float> numbers) const override {
    const auto value = FindAttribute(name);
    if (value && !ParseNumbers(*value, numbers)) {
      throw FormatError(fmt::format("{}=\"{}\" should hold {} number(s)", name, *value, numbers.size()));
    }
    return value.has_value();
  }

  float UsableScale(float wish) const override { return std::min(wish, kLongestSide / std::max(_size.x, _size.y)); }

  /// Stretches the drawing to whole pixels both ways; a half-covered last row would show as a seam between tiles.
  Bitmap Rasterise(float scale) const override {
    const auto pixels = [scale](float length) { return std::max(1, Math::RoundToInt(length * scale)); };
    // The edit is made in a copy, so `_rootEnd` stays right for the next call. A size of 33 x 9 at
    // 0.25 becomes 8 x 2 pixels, with the viewBox stretched over them; a side that rounds to 0
    // gets one pixel.
    std::string text = _text;
    text.insert(_rootEnd, fmt::format(R"( width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")",
                                      pixels(_size.x), pixels(_size.y), fmt::join(_viewBox, " ")));
    return Decode(text, IMG_LoadSVG_RW);
  }

 private:
  // Looks only in the root's tag. A hit counts if a blank stands before it and '=' after it, so a
  // search for `width` passes over `stroke-width`. The value is a view into `_text`, without its
  // quotes.
  std::optional<std::string_view> FindAttribute(std::string_view name) const {
    const std::string_view root = std::string_view(_text).substr(_rootBegin, _rootEnd - _rootBegin);
    for (std::size_t at = root.find(name); at != root.npos; at = root.find(name, at + 1)) {
      const std::size_t equals = root.find_first_not_of(kBlanks, at + name.size());
      if (kBlanks.find(root[at - 1]) == kBlanks.npos || equals == root.npos || root[equals] != '=') continue;
      const std::size_t quote = root.find_first_of("\"'", equals);
      if (quote == root.npos) break;
      return root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1);
    }
    return std::nullopt;
  }

  std::string _text;
  std::size_t _rootBegin = 0;
  std::size_t _rootEnd = 0;
  std::array<float, 4> _viewBox{};
};

/// A picture that has pixels of its own.
class PixelPicture : public Picture {
 public:
  float UsableScale(float wish) const override {
    // Gives 1 or a repeated half of it. For a wish of 0.3 the loop stops at 0.5, as 0.25 would
    // fall short; a wish above 1 gets 1. A side over the cap forces more halving: 5000 pixels
    // gives 0.5 at most.
    float scale = 1;
    while (scale / 2 >= wish || scale * std::max(_size.x, _size.y) > kLongestSide) scale /= 2;
    return scale;
  }

  Bitmap Rasterise(float scale) const override {
    Bitmap bitmap = FullSize();
    // Doubling back up to 1 counts the halvings: 0.25 takes two. Powers of two are exact in a
    // float, so the count is right.
    for (; scale < 1 && !bitmap.IsEmpty(); scale *= 2) bitmap = bitmap.Halved();
    return bitmap;
  }

 private:
  virtual Bitmap FullSize() const = 0;
};

class PngPicture final : public PixelPicture {
 public:
  explicit PngPicture(std::string bytes) : _bytes(std::move(bytes)) {
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    // A PNG's first chunk holds the width and height at these offsets, four bytes each. A file too
    // short for both is left without a size and refused below; the pixels are decoded only in
    // `FullSize`.
    if (_bytes.starts_with("\x89PNG") && _bytes.size() > kHeightOffset + 4) {
      _size = {NumberAt(kWidthOffset), NumberAt(kHeightOffset)};
    }
    if (_size.x <= 0 || _size.y <= 0) throw FormatError("this is not a PNG picture");
    CheckSize(_size);
  }

 private:
  float NumberAt(std::size_t offset) const {
    std::uint32_t number = 0;
    // Highest byte first: 0, 0, 1, 44 gives 1 x 256 + 44 = 300. The cast keeps a byte of 128 or
    // more from turning negative and filling the higher bits with ones.
    for (std::size_t i = offset; i < offset + 4; ++i) number = number << 8 | static_cast<unsigned char>(_bytes[i]);
    return static_cast<float>(number);
  }

  Bitmap FullSize() const override { return Decode(_bytes, IMG_LoadPNG_RW); }

  std::string _bytes;
};

class ColorsPicture final : public PixelPicture {
 public:
  ColorsPicture(Vector2Int size, std::span<const Color32> colors) {
    if (size.x <= 0 || size.y <= 0 || colors.size() != static_cast<std::size_t>(size.x) * size.y) {
      throw FormatError("a picture needs one colour for each of its pixels");
    }
    _size = Vector2(size);
    _bitmap = Bitmap(size.x, size.y);
    auto color = colors.begin();
    // The colours start with the bottom row, which goes to the bitmap's highest y.
    for (int y = size.y - 1; y >= 0; --y) {
      for (int x = 0; x < size.x; ++x) _bitmap.At(x, y) = Pixel::From(*color++);
    }
  }

 private:
  Bitmap FullSize() const override { return _bitmap; }

  Bitmap _bitmap;
};

}  // namespace

std::shared_ptr<const Picture> Picture::FromSvg(std::string text) {
  return std::make_shared<SvgPicture>(std::move(text));
}

std::shared_ptr<const Picture> Picture::FromPng(std::string bytes) {
  IMG_Init(IMG_INIT_PNG);  // Loading would do it too, but perhaps on two threads at once.
  return std::make_shared<PngPicture>(std::move(bytes));
}

std::shared_ptr<const Picture> Picture::FromColors(Vector2Int size, std::span<const Color32> colors) {
  return std::make_shared<ColorsPicture>(size, colors);
}

bool Picture::ReadAttribute(std::string_view, std::span<float>) const { return false; }

}  // namespace Engine
