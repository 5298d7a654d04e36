// A file or folder written under a temporary name beside its target and
// moved into place only once it is complete: a run that fails leaves the
// older target as it was and nothing half-written.
#pragma once

#include <filesystem>
#include <string_view>

namespace tolvane::import {

class StagedPath {
 public:
  // Stages beside `target` as "<name>.tmp-<process id>"; a stale stage of
  // that name is removed first.
  explicit StagedPath(std::filesystem::path target);
  // Removes the stage unless it was committed.
  ~StagedPath();
  StagedPath(const StagedPath&) = delete;
  StagedPath& operator=(const StagedPath&) = delete;

  const std::filesystem::path& staged() const { return staged_; }
  const std::filesystem::path& target() const { return target_; }

  // Moves the stage onto the target. A file replaces an older file in one
  // step; a folder moves the older one aside, moves in and removes the
  // older one, and puts the older one back when the move in fails.
  // Throws std::filesystem::filesystem_error.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path staged_;
  bool committed_ = false;
};

// Writes `bytes` to `file`, replacing what it held. Throws
// std::runtime_error naming the file and the reason.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tolvane::import
