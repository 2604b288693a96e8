#pragma once

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/support/ScratchFolder.h"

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

// A disk of eight megabytes of its own, which can be filled to the last byte. Mounting it takes a
// right that not every machine gives.
class SmallDisk {
 public:
  SmallDisk() : _isMounted(mount("tmpfs", _folder.Path().c_str(), "tmpfs", 0, "size=8m") == 0) {}
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (_isMounted) umount2(_folder.Path().c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return _isMounted; }
  std::string operator/(const std::string& name) const { return _folder / name; }

  void Fill() const {
    std::ofstream filler(*this / kFiller);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  void Empty() const { std::filesystem::remove(*this / kFiller); }

 private:
  static constexpr const char* kFiller = "filler";

  ScratchFolder _folder;
  bool _isMounted;
};

}  // namespace qb
