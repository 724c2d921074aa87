#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/net/HttpRequest.h"

namespace Tolvan {

// Hears the answer's text, or nothing when the request failed.
using HttpCallback = Callback<const std::optional<std::string>&>;

struct HttpData {
  static constexpr int kDefaultTimeout = 5;

  void ResetData(std::string url, std::string param, std::string methodType, HttpCallback cb, int time);

  std::string Url;
  // The JSON text that a POST carries.
  std::string Param;
  // "GET" or "POST".
  std::string MethodType;
  HttpCallback Cb;
  // In seconds.
  int Timeout = kDefaultTimeout;
};

// One pooled JSON request.
class Http {
 public:
  // Starts the request that Data describes.
  void Init();
  // Waits for the answer, reports to the callback and leaves the object idle again.
  Routine SendMsg();

  HttpData Data;

 private:
  void Success();
  void IoError();
  void Reset();

  std::optional<HttpRequest> URequest;
};

}  // namespace Tolvan
