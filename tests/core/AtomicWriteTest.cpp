// Writing a file in one piece: what a read-only target, a full disk, a folder
// that cannot be written and an interrupted earlier save leave behind, and
// that the new file is on the disk before the program says it is saved.
// Every case holds for the superuser as for anyone.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "storage/AtomicWrite.h"
#include "storage/File_io.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

// The flushes are watched, the disk is filled and the superuser's power is
// set aside through Linux's own calls; the Windows build says so where it
// skips those cases.
#ifndef _WIN32
namespace {

// What was flushed to the disk, by the path the descriptor had then.
std::vector<fs::path> flushed;

}  // namespace

// Stands in for the C library's fsync in this program, so the flushes can be
// seen; the real one still runs.
extern "C" int fsync(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::error_code error;
  flushed.push_back(fs::read_symlink(link, error));
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

// The file may grow no further than `bytes` while this lives: a full disk,
// which the superuser cannot pass either.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
  bool ok_ = false;
};

// The superuser without its power over file permissions while this lives, so
// a folder without write permission stops it as it stops anyone.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &header_, old_) != 0) return;
    __user_cap_data_struct lowered[2] = {old_[0], old_[1]};
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      lowered[cap / 32].effective &= ~(1u << (cap % 32));
    }
    changed_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutPermissionOverride() {
    if (changed_) syscall(SYS_capset, &header_, old_);
  }
  // Whether permissions now hold for this process.
  bool holds() const { return changed_ || geteuid() != 0; }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct old_[2]{};
  bool changed_ = false;
};

}  // namespace
#endif

namespace {

std::size_t filesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class AtomicWrite : public DesktopTest {
 protected:
  TempDir dir;
};

}  // namespace

TEST_F(AtomicWrite, TheFileAndThenItsFolderReachTheDisk) {
#ifdef _WIN32
  GTEST_SKIP() << "the flushes are seen through the C library's fsync, which Windows has not; there the file "
                  "is committed and the rename written through";
#else
  const fs::path file = dir.path() / "pokal.trm";
  flushed.clear();
  ASSERT_TRUE(writeFileAtomic(file, "ny"));
  EXPECT_EQ(readFile(file), "ny");
  // The temporary file before its rename, the folder after it.
  ASSERT_EQ(flushed.size(), 2u);
  EXPECT_EQ(flushed[0].parent_path(), fs::canonical(dir.path()));
  EXPECT_TRUE(flushed[0].filename().string().starts_with(".pokal.trm.tmp")) << flushed[0];
  EXPECT_EQ(flushed[1], fs::canonical(dir.path()));
#endif
}

// A read-only file stays as it is, though the folder would let the rename
// replace it, and though the superuser could write it.
TEST_F(AtomicWrite, ReadOnlyFileIsNotReplaced) {
  const fs::path file = dir.write("pokal.trm", "den gamle fil");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const WriteResult result = writeFileAtomic(file, "ny");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.failure, WriteFailure::Create);
  EXPECT_EQ(result.reason, "filen er skrivebeskyttet");
  EXPECT_EQ(readFile(file), "den gamle fil");
  EXPECT_EQ(filesIn(dir.path()), 1u);

  // As the organiser meets it: the save's message, and nothing counts as saved.
  buildExample(app, StaevneFormat::Par);
  app.deltager.setCell(1, Lc::SpillerA, "Jens");
  desktop.chooseFile(file);
  desktop.answer(Answer::Ok);  // overwrite
  EXPECT_FALSE(app.files.save(SaveMode::SaveAs));
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[1].text,
            "Filen \"" + utf8(pathText(file)) + "\" kunne ikke gemmes:\r\nfilen er skrivebeskyttet.");
  EXPECT_EQ(desktop.messages[1].caption, "Fejl ved skrivning af fil");
  EXPECT_TRUE(app.deltager.unsavedChanges);
  EXPECT_EQ(readFile(file), "den gamle fil");

  // A file that may be written is replaced and keeps its permissions.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(writeFileAtomic(file, "ny"));
  EXPECT_EQ(readFile(file), "ny");
#ifndef _WIN32  // Windows keeps a read-only mark, not these bits
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}

TEST_F(AtomicWrite, UnwritableFolderLeavesTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP()
      << "a folder is closed to writing by its access list on Windows, which Wine does not keep; its "
         "read-only mark does not stop writing";
#else
  const fs::path file = dir.write("pokal.trm", "den gamle fil");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  WriteResult result;
  {
    WithoutPermissionOverride asAnyone;
    if (!asAnyone.holds()) {
      fs::permissions(dir.path(), fs::perms::owner_all);
      GTEST_SKIP() << "the superuser's power over permissions could not be set aside";
    }
    result = writeFileAtomic(file, "ny");
  }
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_FALSE(result);
  EXPECT_EQ(utf8(result.reason), "der er ikke adgang til at skrive i mappen");
  EXPECT_EQ(readFile(file), "den gamle fil");
  EXPECT_EQ(filesIn(dir.path()), 1u);
#endif
}

// A save killed before its rename left its temporary file; the next save to
// the same file takes it away, and leaves those of other files and of a save
// still running.
TEST_F(AtomicWrite, LeftoversOfAnInterruptedSaveGo) {
  const std::string prefix = ".pokal.trm.tmp";
  const fs::path killed = dir.write(prefix + "999999999-0", "halv");
  const fs::path olderNaming = dir.write(prefix + "1234567890123-7", "halv");
#ifdef _WIN32
  // A save still running there holds its file open, and it cannot be removed.
  const fs::path running = dir.write(prefix + "4242-3", "halv");
  const HANDLE writing = CreateFileW(running.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writing, INVALID_HANDLE_VALUE);
#else
  const fs::path running = dir.write(prefix + std::to_string(getppid()) + "-3", "halv");
#endif
  const fs::path otherFile = dir.write(".cup.trm.tmp999999999-0", "halv");
  ASSERT_TRUE(writeFileAtomic(dir.path() / "pokal.trm", "ny"));
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_FALSE(fs::exists(olderNaming));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(otherFile));
  EXPECT_EQ(readFile(dir.path() / "pokal.trm"), "ny");
#ifdef _WIN32
  CloseHandle(writing);
#endif
}

// The whole-file copy names where it failed: the target could not be made,
// or it took fewer bytes than the source has.
TEST_F(AtomicWrite, CopyReportsWhereTheWriteFailed) {
  const fs::path source = dir.write("kilde.gif", std::string(4000, 'x'));
  const fs::path inAFile = dir.write("fil", "en fil hvor en mappe skulle være");
  struct Case {
    fs::path target;
    std::uintmax_t limit;  // 0: no limit
    const char* message;
  };
  const Case cases[] = {
      {dir.path() / "kopi.gif", 0, ""},
      {inAFile / "kopi.gif", 0, "Fejl ved Fil kopiering: O-wr"},
      {dir.path() / "fuld.gif", 1000, "Fejl ved Fil kopiering:  Size-wr"},
      {dir.path() / "mangler" / "kopi.gif", 0, "Fejl ved Fil kopiering: O-wr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    desktop.messages.clear();
    bool copied = false;
#ifdef _WIN32
    // The full disk is made by a file size limit (setrlimit), which Windows has not.
    if (c.limit != 0) continue;
    copied = File_io::copyWholeFile(desktop, source, c.target);
#else
    {
      std::optional<FileSizeLimit> limit;
      if (c.limit != 0) {
        ASSERT_TRUE(limit.emplace(static_cast<rlim_t>(c.limit)).ok());
      }
      copied = File_io::copyWholeFile(desktop, source, c.target);
    }
#endif
    EXPECT_EQ(copied, *c.message == '\0');
    if (*c.message == '\0') {
      EXPECT_TRUE(desktop.messages.empty());
      EXPECT_EQ(readFile(c.target), readFile(source));
    } else {
      ASSERT_EQ(desktop.messages.size(), 1u);
      EXPECT_EQ(desktop.messages[0].text, c.message);
      EXPECT_FALSE(fs::exists(c.target));
    }
  }
  EXPECT_EQ(filesIn(dir.path()), 3u);  // the source, the file and the one copy

#ifndef _WIN32
  // The save of a tournament names the full disk as such.
  FileSizeLimit full(100);
  const WriteResult result = writeFileAtomic(dir.path() / "pokal.trm", std::string(4000, 'x'));
  EXPECT_EQ(result.failure, WriteFailure::Size);
  EXPECT_EQ(utf8(result.reason), "der er ikke plads til filen på drevet");
#endif
}
