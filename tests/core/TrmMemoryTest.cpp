// What loading a file costs in memory: never more than a few times the file,
// however its bytes are laid out. Every allocation of this program is counted.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "DesktopTest.h"
#include "storage/C_TRM_Read.h"

namespace {

// Bytes handed out by the replaced operator new and not yet released, header excluded; peakBytes
// is the highest value liveBytes has reached since the test last reset it.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Each block carries its size in front of it, at the alignment new promises.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// Mallocs the request plus one header, writes the requested size into the header and returns the
// address just past it. If kHeader were 16, a 100-byte request would malloc 116 bytes and add 100
// to liveBytes.
void* allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t live = liveBytes += size;
  std::size_t peak = peakBytes.load();
  // On failure compare_exchange_weak reloads peak with the stored value, so the loop ends once the
  // store succeeds or another thread has recorded a peak at least as high; the weak form may also
  // fail spuriously, hence the loop.
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kHeader;
}

// Subtracts the size stored by allocate, so it must only receive pointers that allocate returned;
// deleting null leaves the counters alone.
void release(void* p) noexcept {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - kHeader;
  liveBytes -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

// The plain, array and nothrow forms of global new all go through allocate, so the library's
// allocations are counted along with the test's own.
void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
// The nothrow forms turn a failed malloc into a null return instead of bad_alloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  release(p);
}
void operator delete[](void* p) noexcept {
  release(p);
}
// The sized deletes ignore the size given and use the one in the header, so the counts match what
// allocate added.
void operator delete(void* p, std::size_t) noexcept {
  release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  release(p);
}

using namespace turnova;
using namespace turnova::test;

TEST(TrmMemory, LoadingNeedsAFewTimesTheFileAtMost) {
  const std::string head = "<version/=Ver. 240506,2>\r\n<format/=0>\r\n";
  const std::size_t size = 24u * 1024 * 1024;
  struct Case {
    const char* what;
    std::string line;  // repeated to the size
  };
  const Case cases[] = {
      {"one line of commas", cp("<stævne=") + std::string(size, ',')},
      {"a row line of commas", "<hold/=0" + std::string(size, ',')},
      {"short lines", "x\n"},
      {"short records", "<pulje=0,0,A>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::path file;
    {
      // The file's text lives only in this block, so it is freed before the load is measured.
      std::string bytes = head;
      // The line is appended until 24 MiB is reached; the two comma cases are longer than that
      // already, so each is appended once.
      bytes.reserve(size + c.line.size() + head.size());
      while (bytes.size() < size) bytes += c.line;
      file = dir.write("stor.trm", bytes);
    }
    const std::size_t fileSize = std::filesystem::file_size(file);
    ScriptedDesktop desktop;
    Application app(desktop);
    app.mainWindow.FormActivate();
    const std::size_t before = liveBytes;
    // Resetting the peak to the current live count makes peakBytes - before the largest rise
    // during the load alone.
    peakBytes = before;
    ASSERT_TRUE(app.files.load(file));
    EXPECT_LT(peakBytes - before, 3 * fileSize) << "peak " << (peakBytes - before) / 1024 / 1024 << " MB";
  }
}
