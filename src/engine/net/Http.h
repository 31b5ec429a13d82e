#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  /// With a body the request is a POST, and otherwise a GET.
  std::optional<std::string> body;
  double timeoutSeconds = 30;
  std::size_t maxReplyBytes = 1 << 20;
};

struct HttpResponse {
  bool IsSuccess() const { return error.empty(); }

  /// 0 when no reply came.
  int status = 0;
  std::string body;
  /// Why the request failed: the connection, the time-out, the reply's size or a status other than 2xx.
  std::string error;
  bool hasTimedOut = false;
};

/// Sends the request on a thread of its own, which holds up neither a frame nor the exit. Only http and https are
/// spoken, certificates are verified, and no redirect is followed, so the headers reach no other host. A failure is
/// told in the response; only a cancellation throws.
Task<HttpResponse> SendHttpRequest(HttpRequest request, CancellationToken token = {});

}  // namespace Engine
