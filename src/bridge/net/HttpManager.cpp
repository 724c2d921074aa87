#include "bridge/net/HttpManager.h"

#include <nlohmann/json.hpp>

namespace Tolvan {

HttpManager::HttpManager() : HttpDriver(CreateDriver<Component>("HttpDriver")) {}

void HttpManager::SendGet(std::string url, HttpCallback cb) { Send({std::move(url), {}, "GET", std::move(cb)}); }

void HttpManager::SendPost(std::string url, const Json& param, HttpCallback cb, int time) {
  Send({std::move(url), param.dump(), "POST", std::move(cb), time});
}

void HttpManager::Send(HttpData data) {
  auto http = HttpQueue.Dequeue();
  http->Data = std::move(data);
  HttpDriver->RunRoutine(Run(std::move(http)));
}

Routine HttpManager::Run(std::unique_ptr<Http> http) {
  co_await http->SendMsg();
  HttpQueue.Enqueue(std::move(http));
}

}  // namespace Tolvan
