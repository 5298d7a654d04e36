/*
 * Replaces output by building it under a sibling name and renaming it. The constructor clears the
 * stage's name, the caller fills the stage, and Commit moves it onto the target; without a commit
 * the destructor deletes it. WriteBytes does no staging itself, so callers pass it a path at or
 * inside a stage.
 */
#include "staged_path.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace tolvane::import {
namespace {

fs::path Sibling(const fs::path& target, std::string_view tag) {
  fs::path name = target.filename();
  // Staying in the target's own folder lets a plain rename do the move.
  name += std::string(tag) + std::to_string(::getpid());
  return target.parent_path() / name;
}

}  // namespace

StagedPath::StagedPath(fs::path target)
    : target_(std::move(target)), staged_(Sibling(target_, ".tmp-")) {
  fs::remove_all(staged_);
}

StagedPath::~StagedPath() {
  if (committed_) return;
  std::error_code ec;  // nothing more can be done about a stage left over
  fs::remove_all(staged_, ec);
}

void StagedPath::Commit() {
  // The status is that of a symbolic link itself, so a link is replaced or moved aside, not the
  // thing it points to.
  const fs::file_status old = fs::symlink_status(target_);
  if (!fs::exists(old) ||
      (!fs::is_directory(old) && !fs::is_directory(staged_))) {
    fs::rename(staged_, target_);
    committed_ = true;
    return;
  }
  const fs::path aside = Sibling(target_, ".old-");
  fs::remove_all(aside);
  fs::rename(target_, aside);
  try {
    fs::rename(staged_, target_);
  } catch (const fs::filesystem_error&) {
    std::error_code ec;  // the error that counts is the one rethrown
    fs::rename(aside, target_, ec);
    throw;
  }
  committed_ = true;
  std::error_code ec;  // the new target stands; an old copy left is harmless
  fs::remove_all(aside, ec);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  bool ok = out != nullptr &&
            std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Saved at once, because fclose may overwrite errno.
  int error = errno;
  // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
  if (out != nullptr && std::fclose(out) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    throw std::runtime_error("cannot write " + file.string() + ": " +
                             std::strerror(error));
  }
}

}  // namespace tolvane::import
