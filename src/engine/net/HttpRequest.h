#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// One HTTP or HTTPS exchange on a thread of its own. The peer's certificate is always verified. Destroying the request
// aborts it, however the server behaves.
class HttpRequest {
 public:
  static constexpr size_t kLongestBody = 8 << 20;

  struct Options {
    std::string url;
    // With a body it is a POST, without one a GET.
    std::optional<std::string> body;
    // Each as "Name: value".
    std::vector<std::string> headers;
    // For the whole exchange; 0 means none.
    std::chrono::milliseconds timeout{0};
  };

  enum class Outcome {
    Success,
    // The server answered with a status of 400 or above.
    ProtocolError,
    // No whole answer came: unreachable, untrusted, too slow, cut short or too long.
    ConnectionError,
  };

  struct Response {
    Outcome outcome = Outcome::ConnectionError;
    std::string body;
    std::string error;
  };

  explicit HttpRequest(Options options);

  bool IsDone() const { return response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Blocks unless it is done.
  const Response& Result() const { return response_.get(); }

 private:
  std::shared_future<Response> response_;
  std::jthread worker_;
};

}  // namespace Engine
