// SPDX-License-Identifier: MIT
#include "files/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

namespace tallybird::files {
namespace {

// Temporaries are hidden and short, so that every name that fits as a saved page fits too.
constexpr std::string_view kPrefix = ".tallybird-";
constexpr std::size_t kRandomChars = 6;  // after the prefix
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameTries = 100;
constexpr mode_t kNewFileMode = 0666;  // before the umask or the folder's default ACL
constexpr mode_t kPrivateMode = 0600;

std::string randomName() {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string name(kPrefix);
  for (std::size_t i = 0; i < kRandomChars; ++i) name += kAlphabet[pick(random)];
  return name;
}

// The path through which a file without a name can be given one.
std::string selfPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The permission bits the umask leaves of a new file's; read once, on the first save.
mode_t umaskedNewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
  }();
  return mode;
}

}  // namespace

bool isTemporaryName(std::string_view name) {
  return name.size() == kPrefix.size() + kRandomChars && name.starts_with(kPrefix) &&
         name.find_first_not_of(kAlphabet, kPrefix.size()) == std::string_view::npos;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

std::optional<Temporary> Temporary::create(int folder) {
  // Nobody but this user can open a file without a name (its /proc path is private), so it
  // takes the folder's usual permissions from the start.
  UniqueFd unnamed(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode));
  if (unnamed && ::access(selfPath(unnamed.get()).c_str(), F_OK) == 0) {
    return Temporary(folder, std::move(unnamed), {});
  }
  return createNamed(folder);
}

std::optional<Temporary> Temporary::createNamed(int folder) {
  for (int i = 0; i < kNameTries; ++i) {
    std::string name = randomName();
    UniqueFd fd(::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         kPrivateMode));
    if (fd) return Temporary(folder, std::move(fd), std::move(name));
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

Temporary::Temporary(int folder, UniqueFd fd, std::string name)
    : folder_(folder), fd_(std::move(fd)), name_(std::move(name)) {}

Temporary::Temporary(Temporary&& other) noexcept
    : folder_(other.folder_), fd_(std::move(other.fd_)), name_(std::exchange(other.name_, {})) {}

Temporary::~Temporary() {
  if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
}

bool Temporary::takeNewFileMode() {
  return name_.empty() || ::fchmod(fd_.get(), umaskedNewFileMode()) == 0;
}

bool Temporary::replace(const char* name) {
  if (::fsync(fd_.get()) != 0) return false;
  for (int i = 0; name_.empty() && i < kNameTries; ++i) {
    std::string candidate = randomName();
    if (::linkat(AT_FDCWD, selfPath(fd_.get()).c_str(), folder_, candidate.c_str(),
                 AT_SYMLINK_FOLLOW) == 0) {
      name_ = std::move(candidate);
    } else if (errno != EEXIST) {
      return false;
    }
  }
  // A close that fails reports a write that failed late (on a network file system).
  if (name_.empty() || !fd_.close()) return false;
  if (::renameat(folder_, name_.c_str(), folder_, name) != 0) return false;
  name_.clear();
  // The rename is only durable once the folder is; a file system that cannot sync folders
  // has still renamed the file.
  ::fsync(folder_);
  return true;
}

}  // namespace tallybird::files
