#include "bridge/net/Http.h"

namespace Tolvan {

Routine Http::SendMsg() {
  HttpRequest::Options options{.url = Data.Url,
                               .headers = {"Content-Type: application/json;charset=UTF-8"},
                               .timeout = std::chrono::seconds(Data.Timeout)};
  if (Data.MethodType == "POST") options.body = Data.Param;
  Log::Debug("api发送={}   {}", options.url, options.body.value_or(""));
  URequest.emplace(std::move(options));
  do {
    co_await NextFrame();
  } while (!URequest->IsDone());

  Guarded([this] { URequest->Result().outcome == HttpRequest::Outcome::Success ? Success() : IoError(); });
  Reset();
}

void Http::Success() {
  Log::Debug("api收到={}", URequest->Result().body);
  Data.Cb(URequest->Result().body);
}

void Http::IoError() {
  Log::Error("api异常={}", URequest->Result().error);
  Data.Cb(std::nullopt);
}

void Http::Reset() {
  URequest.reset();
  Data = {};
}

}  // namespace Tolvan
