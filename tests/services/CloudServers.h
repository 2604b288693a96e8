#pragma once

#include <httplib.h>

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tools/support/ScratchFolder.h"

namespace qb {

// A real quillbox-cloud on a free port, with its saves in a new file or in the one given.
struct RealCloud {
  explicit RealCloud(const std::string& file = "")
      : database(file.empty() ? folder / "cloud.db" : file) {}

  // The response's body.
  std::string Post(const std::string& function, const std::string& body) const {
    const auto response = httplib::Client(endpoint).Post(function, body, "aaplication/json");
    return response ? response->body : "no answer";
  }

  ScratchFolder folder;
  std::string database;
  ChildProcess process{{"bin/quillbox-cloud", "--port", "0", "--db", database}};
  std::string endpoint = process.ReadLine().substr(std::string_view("Listening on ").size());
};

// A server that answers as a test tells it to, and remembers what it was asked.
class ScriptedCloud {
 public:
  using Script = std::function<void(const httplib::Request&, httplib::Response&)>;

  // Without a script it never answers.
  explicit ScriptedCloud(const Script& script) {
    _server.Post(".*",
                 [this, script](const httplib::Request& request, httplib::Response& response) {
                   Note(request);
                   script ? script(request, response) : _isOver.wait();
                 });
    endpoint = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~ScriptedCloud() {
    _end.set_value();
    _server.stop();
    _thread.join();
  }

  static Script Answering(std::string body) {
    return [body](const auto&, auto& response) { response.set_content(body, "application/json"); };
  }
  // Passes each request on to that server, and its answer back.
  static Script RelayingTo(const std::string& endpoint) {
    return [endpoint](const httplib::Request& request, httplib::Response& response) {
      const auto answer = httplib::Client(endpoint).Post(request.path, request.body,
                                                         request.get_header_value("Content-Type"));
      if (answer) response.set_content(answer->body, "application/json");
    };
  }

  // Each as "<path> <content type> <body>".
  std::vector<std::string> Requests() {
    const std::lock_guard lock(_mutex);
    return _requests;
  }

  std::string endpoint;

 private:
  void Note(const httplib::Request& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(request.path + " " + request.get_header_value("Content-Type") + " " +
                        request.body);
  }

  httplib::Server _server;
  std::thread _thread;
  std::promise<void> _end;
  std::shared_future<void> _isOver = _end.get_future();
  std::mutex _mutex;
  std::vector<std::string> _requests;
};

}  // namespace qb
