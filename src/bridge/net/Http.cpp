/*
 * Runs one request from start to callback. Init must come before SendMsg, which asks URequest once
 * a frame until it is done; Reset then empties both the request and Data for reuse.
 */
#include "bridge/net/Http.h"

namespace Tolvan {

void HttpData::ResetData(std::string url, std::string param, std::string methodType, HttpCallback cb, int time) {
  *this = {std::move(url), std::move(param), std::move(methodType), std::move(cb), time};
}

void Http::Init() {
  HttpRequest::Options options{.url = Data.Url,
                               .headers = {"Content-Type: application/json;charset=UTF-8"},
                               .timeout = std::chrono::seconds(Data.Timeout)};
  // A GET leaves the body unset and ignores Param.
  if (Data.MethodType == "POST") options.body = Data.Param;
  Log::Debug("api发送={}   {}", options.url, options.body.value_or(""));
  URequest.emplace(std::move(options));
}

Routine Http::SendMsg() {
  do {
    co_await NextFrame();
  } while (!URequest->IsDone());

  Guarded([this] { URequest->Result().outcome == HttpRequest::Outcome::Success ? Success() : IoError(); });
  // Has to follow the report, because it clears the very callback that Success or IoError calls.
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
