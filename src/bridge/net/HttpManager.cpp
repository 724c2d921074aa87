/*
 * Runs each request in its own routine on a pooled Http, so several can be under way at once. Run
 * owns the record until SendMsg has reset it, then returns it to HttpQueue.
 */
#include "bridge/net/HttpManager.h"

#include <nlohmann/json.hpp>

namespace Tolvan {

HttpManager::HttpManager() : HttpDriver(CreateDriver<Component>("HttpDriver")) {}

void HttpManager::SendGet(std::string url, HttpCallback cb) {
  auto http = HttpQueue.Dequeue();
  // Overwrites all five fields, so nothing of an earlier request stays.
  http->Data.ResetData(std::move(url), {}, "GET", std::move(cb), HttpData::kDefaultTimeout);
  HttpDriver->RunRoutine(Run(std::move(http)));
}

void HttpManager::SendPost(std::string url, const Json& param, HttpCallback cb, int time) {
  auto http = HttpQueue.Dequeue();
  http->Data.ResetData(std::move(url), param.dump(), "POST", std::move(cb), time);
  HttpDriver->RunRoutine(Run(std::move(http)));
}

Routine HttpManager::Run(std::unique_ptr<Http> http) {
  http->Init();
  co_await http->SendMsg();
  HttpQueue.Enqueue(std::move(http));
}

}  // namespace Tolvan
