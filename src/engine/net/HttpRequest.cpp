/*
 * Runs one libcurl transfer on a worker thread and delivers its result through a shared future.
 * The constructor wraps Exchange in a task; Exchange sets up the handle, Perform drives it, and
 * Append gathers the body as it arrives. The thread's stop token runs through all of this:
 * destroying the jthread requests a stop and then joins, so the transfer has to react to the token
 * quickly.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace Engine {
namespace {

using Options = HttpRequest::Options;
using Response = HttpRequest::Response;

template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// The outcome keeps its default, ConnectionError.
Response Failure(std::string reason) { return {.error = std::move(reason)}; }

// libcurl passes 1 as the second argument, so the third is the whole byte count. Returning any
// other count than that makes it give up.
size_t Append(const char* data, size_t, size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > HttpRequest::kLongestBody) return 0;  // Ends the transfer with an error.
  body.append(data, size);
  return size;
}

void Configure(CURL* easy, const Options& options) {
  curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  // A redirect must not lead out of TLS.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise an abort waits for a name lookup that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // libcurl does not copy these bytes, so the options must outlive the transfer. The explicit size
  // lets a body contain NUL bytes.
  if (options.body) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options.body->data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body->size()));
  }
}

// What curl_easy_perform does, but it ends as soon as it is told to.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after `multi`, so it goes first: its destructor waits for a wake-up in progress,
  // which therefore cannot reach a freed handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  int running = 0, queued = 0;
  // The poll sleeps for up to a second unless there is traffic or a wake-up.
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
    curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
  // A stopped transfer has left no message, hence the fallback code. The result is copied out
  // before the handle is removed, which invalidates the message.
  const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
  const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return code;
}

Response Exchange(const Options& options, const std::stop_token& stop) {
  // Here rather than at start-up, so that it costs neither a frame nor a run that makes no request.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialised != CURLE_OK) return Failure(curl_easy_strerror(initialised));

  // libcurl keeps pointers to these three, so they are declared before the easy handle and outlive
  // it.
  std::string body;
  char details[CURL_ERROR_SIZE] = "";
  Handle<curl_slist, curl_slist_free_all> headers;
  for (const std::string& header : options.headers) headers.reset(curl_slist_append(headers.release(), header.c_str()));
  const Handle<CURL, curl_easy_cleanup> easy(curl_easy_init());
  if (!easy) return Failure(curl_easy_strerror(CURLE_FAILED_INIT));
  Configure(easy.get(), options);
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, details);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

  if (const CURLcode code = Perform(easy.get(), stop); code != CURLE_OK)
    return Failure(*details ? details : curl_easy_strerror(code));
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // To libcurl an error status is still a finished transfer, so the server's body is passed on
  // with the error.
  if (status >= 400) return {HttpRequest::Outcome::ProtocolError, std::move(body), fmt::format("HTTP {}", status)};
  return {HttpRequest::Outcome::Success, std::move(body)};
}

}  // namespace

HttpRequest::HttpRequest(Options options) {
  std::packaged_task<Response(std::stop_token)> task(
      [options = std::move(options)](std::stop_token stop) { return Exchange(options, stop); });
  // The future has to be taken before the task moves into the thread. An exception in the task is
  // stored there too, and Result throws it.
  response_ = task.get_future();
  worker_ = std::jthread(std::move(task));
}

}  // namespace Engine
