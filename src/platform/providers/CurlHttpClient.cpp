/*
 * Runs each post on a thread of its own and hands the answer back through the MainQueue. Post adds
 * a Transfer to _transfers, the thread performs the request and queues a closure, and that closure
 * removes the Transfer and calls onResponse. The threads never change the list, which has no lock,
 * so the queue must run its closures on the thread that calls Post.
 */
#include "platform/providers/CurlHttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <future>
#include <memory>
#include <stop_token>

#include "engine/platform/MainQueue.h"

namespace qb {
namespace {

// Returning less than count makes libcurl fail the transfer, so a reply over the limit ends as no
// answer.
size_t ReceiveBytes(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > CurlHttpClient::kMaxResponseSize) return 0;
  body.append(bytes, count);
  return count;
}

// libcurl calls this during the transfer and gives up when it returns nonzero; NOPROGRESS must be
// 0 for that.
int IsAbandoned(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(stop)->stop_requested();
}

// Gives the body whatever the HTTP status, a 404 page included; nullopt means that the transfer
// itself failed.
std::optional<std::string> Perform(const HttpPost& request, std::stop_token stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                   curl_easy_cleanup);
  if (!handle) return std::nullopt;
  // The empty Expect keeps libcurl from asking for leave before it sends a long body.
  const std::string contentType = "Content-Type: " + request.contentType;
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(curl_slist_append(nullptr, contentType.c_str()), "Expect:"),
      curl_slist_free_all);

  std::string body;
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // A proxy would take this machine's own addresses for its own.
  if (request.url.starts_with("http://127.0.0.1") || request.url.starts_with("http://localhost")) {
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  // libcurl does not copy the body, so the request must last through the transfer. With the size
  // given, the body may hold zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReceiveBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsAbandoned);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  if (curl_easy_perform(curl) != CURLE_OK) return std::nullopt;
  return body;
}

}  // namespace

struct CurlHttpClient::Transfer {
  // Touched on the main thread alone, since it may hold handles.
  OnResponse onResponse;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::stop_source stop;
  // Joins the thread when it is destroyed.
  std::future<void> work;
};

CurlHttpClient::CurlHttpClient(MainQueue& queue) : _queue(queue) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
  // All are told to stop before clear waits for the first, so the waits overlap.
  for (Transfer& transfer : _transfers) transfer.stop.request_stop();
  _transfers.clear();
  curl_global_cleanup();
}

void CurlHttpClient::Post(HttpPost request, OnResponse onResponse) {
  const auto transfer = _transfers.emplace(_transfers.end());
  transfer->onResponse = std::move(onResponse);
  transfer->work = std::async(std::launch::async, [this, transfer, request = std::move(request),
                                                   stop = transfer->stop.get_token()] {
    _queue.Post([this, transfer, response = Perform(request, stop)] {
      const OnResponse answer = std::move(transfer->onResponse);
      // Joins the thread, which has little left but to return, and destroys the callback, hence
      // the move before it. The answer comes last, so it may call Post itself.
      _transfers.erase(transfer);
      answer(response);
    });
  });
}

void CurlHttpClient::WaitForAnswers(double patience) {
  for (const Transfer& transfer : _transfers) {
    // Patience runs from each transfer's start: with 5, one begun 3 seconds ago is waited for 2
    // more.
    transfer.work.wait_until(transfer.start + std::chrono::duration<double>(patience));
  }
}

}  // namespace qb
