#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qb {

// An empty folder of its own, removed with all in it when this goes.
class ScratchFolder {
 public:
  ScratchFolder() { mkdtemp(_path.data()); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(_path); }

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path = std::filesystem::temp_directory_path() / "quillbox-XXXXXX";
};

}  // namespace qb
