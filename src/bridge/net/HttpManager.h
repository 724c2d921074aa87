#pragma once

#include <memory>
#include <string>

#include "bridge/net/Http.h"
#include "core/MyQueue.h"
#include "core/Singleton.h"

namespace Tolvan {

// JSON web requests with a callback, which runs in a later frame. They outlive changes of app scene and are not
// retried.
class HttpManager : public Singleton<HttpManager> {
 public:
  HttpManager();

  void SendGet(std::string url, HttpCallback cb);
  // `time` is the time-out in seconds.
  void SendPost(std::string url, const Json& param, HttpCallback cb, int time);

 private:
  Routine Run(std::unique_ptr<Http> http);

  MyQueue<Http> HttpQueue;
  Ref<Component> HttpDriver;
};

}  // namespace Tolvan
