#include <fmt/format.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/base/Errors.h"
#include "tools/cloud/ArrivingBody.h"
#include "tools/cloud/CloudFunctions.h"
#include "tools/cloud/SaveDatabase.h"

namespace qb {
namespace {

// A request proves nothing but that its sender knows a user id, so only this machine is served.
constexpr const char* kHost = "127.0.0.1";
constexpr const char* kEveryPath = R"([\s\S]*)";
constexpr const char* kJsonType = "application/json";

// Reads the body piece by piece, since a chunked one announces no length to refuse it by, and one
// that is plainly out of shape is refused before it has all come.
void Handle(CloudFunctions& functions, const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& read) {
  ArrivingBody body(CloudFunctions::IntakeOf(request.path));
  const bool isWhole =
      !request.is_multipart_form_data() &&
      read([&](const char* bytes, size_t count) { return body.Add({bytes, count}); }) &&
      !body.IsRefused();
  response.set_content(
      isWhole ? functions.Call(request.path, body.TakeText()) : CloudFunctions::Refusal(),
      kJsonType);
}

void Configure(httplib::Server& server, CloudFunctions& functions) {
  server.set_payload_max_length(CloudFunctions::kMaxRequestSize);
  // One request a connection, so that the unread rest of a refused one is not taken for the next.
  server.set_keep_alive_max_count(1);
  // The library's default would let a second server share the port.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // The library reads the body of a request that no handler takes, however long it is.
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
    response.set_content(CloudFunctions::Refusal(), kJsonType);
    return httplib::Server::HandlerResponse::Handled;
  });
  server.Post(kEveryPath, [&](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
    Handle(functions, request, response, read);
  });
  server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    response.set_content(CloudFunctions::Refusal(), kJsonType);
  });
}

void Serve(int port, const std::string& databaseFile) {
  SaveDatabase database(databaseFile);
  CloudFunctions functions(database);

  httplib::Server server;
  Configure(server, functions);

  const int bound =
      port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
  if (bound < 0) throw FatalError(fmt::format("cannot listen on {}:{}", kHost, port));
  fmt::print("Listening on http://{}:{}\n", kHost, bound);
  std::fflush(stdout);
  server.listen_after_bind();
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) try {
  CLI::App app("Serves the cloud save of Quillbox on this machine.");
  int port = 0;
  std::string databaseFile;
  app.set_version_flag("--version", "Quillbox " QUILLBOX_VERSION);
  app.add_option("--port", port, "The port to listen on; 0 picks a free one")
      ->required()
      ->check(CLI::Range(0, 65535));
  app.add_option("--db", databaseFile, "The SQLite file that holds the saves")->required();
  CLI11_PARSE(app, argc, argv);

  std::signal(SIGPIPE, SIG_IGN);
  qb::Serve(port, databaseFile);
} catch (const std::exception& error) {
  fmt::print(stderr, "quillbox-cloud: {}\n", error.what());
  return 1;
}
