#pragma once

#include <sys/resource.h>

#include <csignal>

namespace qb {

// While one exists, no file of this process can grow past that size, as on a disk that is full.
class FullDisk {
 public:
  explicit FullDisk(rlim_t fileSize) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{fileSize, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  sighandler_t _handler;
  rlimit _limit;
};

}  // namespace qb
