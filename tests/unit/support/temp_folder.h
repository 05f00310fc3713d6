#pragma once
// A fresh folder of the test's own under the system's temporary folder, removed with
// everything in it when the test is done.

#include <filesystem>
#include <string>

namespace test {

class TempFolder {
 public:
  // Named PREFIX-XXXXXX; a folder that cannot be made throws, which fails the test.
  explicit TempFolder(const std::string& prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
