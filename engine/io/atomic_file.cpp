#include "engine/io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace hw {

namespace {

// In the browser the data folder is a copy in memory of the page's persistent storage:
// each finished write or delete is handed on to it (the page's hwPersist, which queues
// the copies so that they land in order).
void persist() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.hwPersist) Module.hwPersist();
  });
#endif
}

[[noreturn]] void fail(const std::string& path, const char* what, int err) {
  throw FileError(path + ": " + what + ": " + std::strerror(err));
}

// The path saves/a.dat gives saves, /a.dat gives /, and a bare a.dat gives the current folder.
std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool all_digits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id in a temporary file name, or 0 when the name is not one.
pid_t temp_file_writer(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return 0;
  const size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || !all_digits(name.substr(dash + 1))) return 0;
  const size_t tmp = name.rfind(".tmp", dash);
  if (tmp == std::string_view::npos || tmp < 2) return 0;  // NAME is never empty
  const std::string_view pid = name.substr(tmp + 4, dash - tmp - 4);
  if (!all_digits(pid) || pid.size() > 9) return 0;
  const long value = std::strtol(std::string(pid).c_str(), nullptr, 10);
  return value > 0 ? static_cast<pid_t>(value) : 0;
}

// Closes a descriptor on every way out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

}  // namespace

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<uint8_t> read_whole_file(const std::string& path, size_t max_bytes) {
  Fd f;
  f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (f.fd < 0) fail(path, "cannot open", errno);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) fail(path, "cannot read", errno);
  if (!S_ISREG(st.st_mode)) throw FileError(path + ": not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > max_bytes)
    throw FileError(path + ": " + std::to_string(st.st_size) + " bytes, more than the " +
                    std::to_string(max_bytes) + " such a file can hold");
  std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // Read to the end even if the file grew, but never past the limit.
  for (;;) {
    // A full buffer does not prove the end of the file, so it grows by up to 4096 bytes and reads
    // again. At max_bytes it cannot grow, and a one-byte probe tells a file of exactly that size
    // from a longer one.
    if (got == bytes.size()) {
      if (bytes.size() >= max_bytes) {
        uint8_t extra = 0;
        const ssize_t n = ::read(f.fd, &extra, 1);
        if (n > 0)
          throw FileError(path + ": more than the " + std::to_string(max_bytes) +
                          " bytes such a file can hold");
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(path, "cannot read", errno);
        break;
      }
      bytes.resize(std::min(max_bytes, bytes.size() + 4096));
    }
    const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(path, "cannot read", errno);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

void write_file_atomic(const std::string& path, std::span<const uint8_t> bytes) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = folder_of(path);
  const std::string base =
      path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  if (base.empty()) throw FileError(path + ": not a file name");

  // A fresh name beside the file, created exclusively so no other file is ever
  // touched.
  Fd f;
  std::string temp;
  for (int attempt = 0; f.fd < 0; ++attempt) {
    temp = folder + "/." + base + ".tmp" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
    f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd < 0 && (errno != EEXIST || attempt == 100))
      fail(path, "cannot create a file in its folder", errno);
  }
  auto give_up = [&](const char* what, int err) {
    ::close(f.release());
    ::unlink(temp.c_str());
    fail(path, what, err);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) give_up("cannot write", n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  if (::fsync(f.fd) != 0) give_up("cannot flush to the disk", errno);
  if (::close(f.release()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    fail(path, "cannot write", err);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    fail(path, "cannot replace the file", err);
  }
  // Make the rename itself durable; the new file is in place either way.
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
  persist();
}

void delete_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail(path, "cannot delete", errno);
  persist();
}

bool is_temp_file_name(std::string_view name) { return temp_file_writer(name) != 0; }

std::vector<std::string> remove_leftover_temp_files(const std::string& folder) {
  std::vector<std::string> removed;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return removed;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) names.emplace_back(e->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const pid_t writer = temp_file_writer(name);
    if (writer == 0) continue;
    // Another running game may be writing this very file; this process has written
    // nothing yet, so a file under its own id is an earlier process's.
    if (writer != ::getpid() && (::kill(writer, 0) == 0 || errno != ESRCH)) continue;
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

}  // namespace hw
