#include "engine/core/Errors.h"

namespace Engine {

std::string ContentFault::Text() const {
  std::string text;
  for (const std::string* part : {&file, &place, &message}) {
    if (!part->empty()) text.append(text.empty() ? "" : ": ").append(*part);
  }
  return text;
}

ContentError::ContentError(std::vector<ContentFault> faults)
    : Error(std::string()), _told(std::make_shared<const Told>(Told{.faults = std::move(faults)})) {}

const char* ContentError::what() const noexcept {
  if (_told->text.empty()) {
    for (const ContentFault& fault : _told->faults)
      _told->text.append(_told->text.empty() ? "" : "\n").append(fault.Text());
  }
  return _told->text.c_str();
}

void ThrowFaults(std::vector<ContentFault>& faults) {
  if (!faults.empty()) throw ContentError(std::move(faults));
}

}  // namespace Engine
