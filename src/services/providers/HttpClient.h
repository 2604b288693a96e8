#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qb {

struct HttpPost {
  std::string url;
  std::string contentType;
  std::string body;
  int timeoutSeconds = 0;
};

class HttpClient {
 public:
  // The body of the response, whatever its status; nothing when no whole response came.
  using OnResponse = std::function<void(std::optional<std::string>)>;

  virtual ~HttpClient() = default;

  virtual void Post(HttpPost request, OnResponse onResponse) = 0;
};

}  // namespace qb
