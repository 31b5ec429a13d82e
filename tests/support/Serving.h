#pragma once

#include <httplib.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Format.h"

namespace Testing {

/// Serves on a free port of the loopback interface for as long as it exists.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : _server(server),
        _port(server.bind_to_any_port("127.0.0.1")),
        _thread([&server] { server.listen_after_bind(); }) {
    // Without a port the server never runs, and the wait below would never end.
    if (_port < 0) {
      _thread.join();
      throw std::runtime_error("no port of the loopback interface is free");
    }
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() {
    _server.stop();
    _thread.join();
  }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return Engine::Format("{0}://127.0.0.1:{1}{2}", scheme, _port, path);
  }

 private:
  httplib::Server& _server;
  int _port;
  std::thread _thread;
};

}  // namespace Testing
