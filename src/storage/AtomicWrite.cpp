#include "storage/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include "platform/Desktop.h"
#include "platform/Utf8Path.h"
#include "text/Cp1252.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;
namespace fs = std::filesystem;

namespace {

std::string reasonText(std::error_code error) {
  const auto is = [&](std::errc e) { return error == std::make_error_condition(e); };
  if (is(std::errc::permission_denied) || is(std::errc::operation_not_permitted))
    return "der er ikke adgang til at skrive i mappen"_cp;
  if (is(std::errc::no_such_file_or_directory) || is(std::errc::not_a_directory)) return "mappen findes ikke";
  if (is(std::errc::no_space_on_device) || is(std::errc::file_too_large))
    return "der er ikke plads til filen på drevet"_cp;
  if (is(std::errc::read_only_file_system)) return "drevet er skrivebeskyttet";
  if (is(std::errc::is_a_directory)) return "navnet er en mappe";
  if (is(std::errc::text_file_busy) || is(std::errc::device_or_resource_busy))
    return "filen er åben i et andet program"_cp;
  return "skrivefejl (" + text::utf8ToCp1252(error.message()) + ")";
}

WriteResult failed(WriteFailure failure, std::error_code error) {
  return {false, reasonText(error), failure};
}

std::error_code lastError(std::errc fallback) {
  return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(fallback);
}

int processId() {
#ifdef _WIN32
  return _getpid();
#else
  return static_cast<int>(getpid());
#endif
}

// ".pokal.trm.tmp" + the saving process + "-" + a count within it.
std::string temporaryPrefix(const fs::path& target) {
  return "." + utf8Text(target.filename()) + ".tmp";
}

fs::path temporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() /
         (temporaryPrefix(target) + std::to_string(processId()) + "-" + std::to_string(counter++));
}

// Whether the process that named a temporary file can still be writing it.
bool stillSaving(std::string_view process) {
  int id = 0;
  const auto [end, error] = std::from_chars(process.data(), process.data() + process.size(), id);
  if (error != std::errc() || end == process.data() || id <= 0 || id == processId()) return false;
#ifdef _WIN32
  return false;  // a file still open for writing cannot be removed there
#else
  return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
#endif
}

// A save that was killed before its rename left its temporary file; the
// next save to the same target takes it away.
void removeLeftovers(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = utf8Text(it->path().filename());
    if (!name.starts_with(prefix) || !it->is_regular_file(error)) continue;
    if (stillSaving(std::string_view(name).substr(prefix.size()))) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

// A file the organiser or the system has made read-only is not replaced by
// the rename, which only needs the folder's permission; the owner's write
// bit counts too, as the superuser may write anything.
bool isReadOnly(const fs::path& target, const fs::file_status& status) {
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return true;
#ifdef _WIN32
  return _waccess(target.c_str(), 2) != 0;
#else
  return access(target.c_str(), W_OK) != 0;
#endif
}

#ifdef _WIN32
using Handle = int;
Handle createFile(const fs::path& file) {
  return _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long writeSome(Handle h, const char* data, std::size_t n) {
  return _write(h, data, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
bool flushToDisk(Handle h) {
  return _commit(h) == 0;
}
void closeFile(Handle h) {
  _close(h);
}
void flushFolder(const fs::path&) {}  // the rename is written through with the file there
// Replaces the target in one step, also while another program reads it; one
// that holds it open without letting it be deleted (FILE_SHARE_DELETE) stops
// the replace, and the old file stays as it was.
std::error_code replaceFile(const fs::path& from, const fs::path& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  const DWORD error = GetLastError();
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
      (error == ERROR_ACCESS_DENIED && fs::exists(to)))
    return std::make_error_code(std::errc::text_file_busy);
  return std::error_code(static_cast<int>(error), std::system_category());
}
#else
using Handle = int;
Handle createFile(const fs::path& file) {
  return open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long writeSome(Handle h, const char* data, std::size_t n) {
  return static_cast<long>(::write(h, data, n));
}
bool flushToDisk(Handle h) {
  return fsync(h) == 0;
}
void closeFile(Handle h) {
  close(h);
}
// Makes the rename itself last: without it the folder may still name the
// old file, or no file, after a power cut.
void flushFolder(const fs::path& folder) {
  const int h = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (h < 0) return;
  fsync(h);
  close(h);
}
std::error_code replaceFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}
#endif

}  // namespace

WriteResult writeFileAtomic(const fs::path& requested, std::string_view bytes, Flush flush) {
  std::error_code error;
  // A link keeps pointing at the file it named.
  fs::path target = requested;
  if (fs::is_symlink(target, error)) target = fs::weakly_canonical(target, error);
  if (target.empty())
    return failed(WriteFailure::Create, std::make_error_code(std::errc::no_such_file_or_directory));
  const fs::file_status old = fs::status(target, error);
  if (fs::is_directory(old))
    return failed(WriteFailure::Create, std::make_error_code(std::errc::is_a_directory));
  const bool replaces = fs::exists(old);
  if (replaces && isReadOnly(target, old)) return {false, "filen er skrivebeskyttet", WriteFailure::Create};

  removeLeftovers(target);
  const fs::path temporary = temporaryBeside(target);
  errno = 0;
  const Handle out = createFile(temporary);
  if (out < 0) return failed(WriteFailure::Create, lastError(std::errc::permission_denied));
  const auto giveUp = [&](WriteFailure failure, std::error_code why) {
    closeFile(out);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return failed(failure, why);
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const long n = writeSome(out, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A disk that takes nothing more reports it on the write after the short one.
    if (n <= 0) return giveUp(WriteFailure::Size, lastError(std::errc::no_space_on_device));
    done += static_cast<std::size_t>(n);
  }
  // The new file gets the permissions of the one it replaces.
  if (replaces) fs::permissions(temporary, old.permissions(), error);
  errno = 0;
  if (flush == Flush::ToDisk && !flushToDisk(out))
    return giveUp(WriteFailure::Size, lastError(std::errc::io_error));
  closeFile(out);

  error = replaceFile(temporary, target);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return failed(WriteFailure::Create, error);
  }
  if (flush == Flush::ToDisk) flushFolder(target.parent_path());
  return {};
}

void reportWriteFailure(Desktop& desktop, const std::filesystem::path& target, const WriteResult& result) {
  desktop.messageBox("Filen \"" + pathText(target) + "\" kunne ikke gemmes:\r\n" + result.reason + ".",
                     "Fejl ved skrivning af fil", Buttons::Ok);
}

std::string pathText(const std::filesystem::path& path) {
  const auto u8 = path.u8string();
  return text::utf8ToCp1252(std::string(u8.begin(), u8.end()));
}

std::filesystem::path pathFromText(const std::string& cp1252) {
  const std::string utf8 = text::cp1252ToUtf8(cp1252);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace turnova
