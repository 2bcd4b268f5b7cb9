// The texture store on a real file system that fills up: a small tmpfs, mounted in a mount
// namespace of a child process's own, so nothing of it is seen outside. Where the system lets the
// test mount nothing (no root and no user namespaces), the test is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "files/file_system.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::StorageError;

constexpr int kSkip = 77;

bool writeText(const char* path, const std::string& text) {
  int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// A mount namespace of this process's own, as root or else inside a user namespace; mounts made
// in it reach no other process.
bool ownMountNamespace() {
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!writeText("/proc/self/setgroups", "deny") ||
        !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

engine::Texture noisy(int seed) {
  engine::Texture t(64, 64);
  unsigned state = static_cast<unsigned>(seed) * 2654435761u + 1;
  for (int i = 0; i < 64 * 64; ++i) {
    state = state * 1103515245u + 12345u;
    t.setPixel(i % 64, i / 64,
               {(state >> 8 & 255) / 255.0f, (state >> 16 & 255) / 255.0f, 0.5f, 1});
  }
  return t;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In the child: fills a 96 KB disk with saves; returns what went wrong, empty when nothing did.
std::string fillTheDisk(const fs::path& root) {
  if (::mount("blockpaint-test", root.c_str(), "tmpfs", 0, "size=96k") != 0) return "skip";
  engine::storage::setDirectories(engine::storage::directoriesUnder(root));
  const fs::path kept = root / "Textures" / "keep_64x64.png";
  FileSystem::SaveFile(engine::Texture(64, 64), "keep");
  const std::vector<std::uint8_t> before = bytesOf(kept);
  int saved = 0;
  try {
    for (; saved < 100; ++saved) FileSystem::SaveFile(noisy(saved), "n" + std::to_string(saved));
    return "100 noisy pictures fitted on a disk of 96 KB";
  } catch (const StorageError& error) {
    if (error.code() != StorageError::Code::NoSpace)
      return std::string("the full disk gave another code: ") + error.what();
  }
  try {
    FileSystem::SaveFile(noisy(999), "keep");
    return "a noisy picture replaced keep on a full disk";
  } catch (const StorageError& error) {
    if (error.code() != StorageError::Code::NoSpace)
      return std::string("the full disk gave another code: ") + error.what();
  }
  if (bytesOf(kept) != before) return "keep changed on the full disk";
  std::vector<std::string> listed = FileSystem::ListFiles();
  if (listed.size() != static_cast<std::size_t>(saved) + 1)
    return std::to_string(listed.size()) + " files listed, " + std::to_string(saved + 1) +
           " were saved";
  for (const std::string& name : listed) {
    if (!FileSystem::ReadPicture(name)) return name + " does not read back";
  }
  for (const auto& entry : fs::directory_iterator(root / "Textures")) {
    if (engine::storage::isTemporaryFileName(entry.path().filename().string()))
      return "a temporary file was left: " + entry.path().filename().string();
  }
  return "";
}

TEST(RealFullDisk, AFullTmpfsRefusesTheSaveWithItsCodeAndKeepsEveryStoredFile) {
  TempDir dir;
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  std::fflush(nullptr);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    engine::log::Capture quiet;
    quiet.silence(true);
    std::string problem = ownMountNamespace() ? fillTheDisk(dir.path()) : "skip";
    if (::write(report[1], problem.data(), problem.size()) < 0) ::_exit(2);
    ::_exit(problem.empty() ? 0 : problem == "skip" ? kSkip : 1);
  }
  ::close(report[1]);
  std::string problem;
  char buffer[256];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kSkip) GTEST_SKIP() << "this system lets the test mount no tmpfs";
  EXPECT_EQ(WEXITSTATUS(status), 0) << problem;
}

}  // namespace
