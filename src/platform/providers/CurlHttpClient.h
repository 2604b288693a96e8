#pragma once

#include <cstddef>
#include <list>

#include "services/providers/HttpClient.h"

namespace qb {

class MainQueue;

// HTTP and HTTPS through libcurl, a thread for each request. Certificates are verified and
// redirects are not followed. Destroying the client abandons what is under way.
class CurlHttpClient : public HttpClient {
 public:
  // A longer response counts as none.
  static constexpr std::size_t kMaxResponseSize = 8 << 20;

  explicit CurlHttpClient(MainQueue& queue);
  ~CurlHttpClient() override;

  void Post(HttpPost request, OnResponse onResponse) override;

  // Blocks until every request has its answer or is `patience` seconds old. A game that runs faster
  // than real time calls this before each frame, so that a healthy server is never too late for it.
  void WaitForAnswers(double patience);

 private:
  struct Transfer;

  MainQueue& _queue;
  std::list<Transfer> _transfers;
};

}  // namespace qb
