/*
 * Runs each HTTP request with libcurl on its own thread and brings the answer back to a waiting
 * coroutine. SendHttpRequest starts a Transfer through HttpThreads and looks once a frame whether
 * its task is done. A shared stop flag, raised by a cancellation or by the end of the run, makes
 * the thread leave its loop. HttpThreads joins finished threads at the end of a frame.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <future>
#include <list>
#include <thread>

#include "engine/async/Background.h"
#include "engine/async/Waits.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

using StopFlag = std::shared_ptr<std::atomic<bool>>;

/// One request, on its thread.
class Transfer {
 public:
  // Only a reference is kept, so the request must outlive the transfer. The thread's closure owns
  // it.
  explicit Transfer(const HttpRequest& request) : _request(request) {}

  HttpResponse Run(const std::atomic<bool>& isStopped) {
    if (!_multi || !_easy || !AddHeaders()) return {.error = "The request cannot be made."};
    Configure();
    curl_multi_add_handle(_multi.get(), _easy.get());
    // curl_multi_perform does what it can without blocking, and `running` falls to 0 when the
    // transfer ends. The poll sleeps for at most 20 ms, which bounds how long a raised stop flag
    // goes unnoticed between turns.
    for (int running = 1; !isStopped && curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0;) {
      curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &queued);
    // There is no message when the loop was left early, and the response then tells of an abort.
    // The message belongs to curl and is invalid once the handle is removed, so it is read before
    // that.
    Conclude(outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK);
    curl_multi_remove_handle(_multi.get(), _easy.get());
    return std::move(_response);
  }

 private:
  static constexpr int kPollMilliseconds = 20;

  bool AddHeaders() {
    for (const auto& [name, value] : _request.headers) {
      const std::string line = name + ": " + value;
      // A line break would let a value start another header, so the whole request is refused
      // before anything is sent.
      if (line.find_first_of("\r\n") != std::string::npos) return false;
      // The append answers the head of the list to keep, so ownership is handed to curl and taken
      // back in one step.
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }
    _headers.reset(curl_slist_append(_headers.release(), "Expect:"));  // Do not wait for leave to send the body.
    return true;
  }

  void Configure() {
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which does not go with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl takes 0 as no time-out at all, so a tiny value is raised to 1: 0.0004 seconds rounds to
    // 0 ms and becomes 1 ms, while 30 seconds becomes 30000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long{std::max(1, Math::RoundToInt(_request.timeoutSeconds * 1000))});
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (_request.body) {
      // The size is given because the body may contain zero bytes. curl does not copy the body,
      // which has to stay in place until the transfer is over.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body->data());
    }
  }

  // The unnamed parameter is curl's element size, which is always 1, so `count` is in bytes.
  // Answering fewer bytes than came makes curl stop with CURLE_WRITE_ERROR, which Conclude words
  // as a reply that is too large.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self._response.body.size() + count > self._request.maxReplyBytes) return 0;
    self._response.body.append(bytes, count);
    return count;
  }

  // A failed transfer goes before the status, so a reply that grew too large is an error even with
  // status 200. Otherwise the hundreds decide: 204 / 100 is 2 and succeeds, 404 / 100 is 4 and
  // fails.
  void Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    _response.hasTimedOut = result == CURLE_OPERATION_TIMEDOUT;
    if (result != CURLE_OK) {
      _response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      _response.error = Format("HTTP status {0}", status);
    }
  }

  const HttpRequest& _request;
  HttpResponse _response;
  // Declared before `_easy` and so destroyed after it, as the handle refers to this list.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

class HttpThreads final : public System {
 public:
  // The static makes the global set-up happen once in the process, before the first request thread
  // exists.
  HttpThreads() { [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT); }

  ~HttpThreads() override {
    // A name lookup cannot be interrupted. A thread that is stuck in one is left behind.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // All flags are raised before the first wait, so the threads wind up side by side and share
    // one deadline of 500 ms.
    for (const Running& running : _running) *running.isStopped = true;
    for (Running& running : _running) {
      // A detached thread can go on without this object, as its closure owns the request, the flag
      // and the completion.
      running.finished.wait_until(deadline) == std::future_status::ready ? running.thread.join()
                                                                         : running.thread.detach();
    }
  }

  Task<HttpResponse> Start(HttpRequest request, StopFlag isStopped) {
    BackgroundCompletion<HttpResponse> completion(BackgroundKind::Abandonable);
    // Taken now, because the completion moves into the closure next.
    const Task<HttpResponse> task = completion.GetTask();
    std::packaged_task work([request = std::move(request), isStopped, completion = std::move(completion)]() mutable {
      completion.SetResult(Transfer(request).Run(*isStopped));
    });
    // The elements of a braced list are evaluated from left to right, so the future is taken
    // before `work` moves into the thread.
    _running.push_back({isStopped, work.get_future(), std::thread(std::move(work))});
    return task;
  }

 private:
  struct Running {
    StopFlag isStopped;
    std::future<void> finished;
    std::thread thread;
  };

  void EndFrame() override {
    _running.remove_if([](Running& running) {
      // The future is ready once the work has run, so the join hardly waits. It also makes the
      // thread no longer joinable, which is what marks the entry for removal.
      if (running.finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready) running.thread.join();
      return !running.thread.joinable();
    });
  }

  std::list<Running> _running;
};

}  // namespace

Task<HttpResponse> SendHttpRequest(HttpRequest request, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (request.url.empty()) co_return HttpResponse{.error = "There is no address"};

  // Shared, since the token's callback, the thread and HttpThreads may each be the last to use it.
  const StopFlag isStopped = std::make_shared<std::atomic<bool>>(false);
  token.Register([isStopped] { *isStopped = true; });
  const Task<HttpResponse> response = Runtime::Get<HttpThreads>().Start(std::move(request), isStopped);
  while (!response.IsDone()) co_await NextFrame(token);
  co_return response.GetResult();
}

}  // namespace Engine
