#include "html/HtmlOutput.h"

#include "html/C_Logo.h"
#include "platform/Desktop.h"
#include "storage/AtomicWrite.h"
#include "storage/C_Config.h"
#include "storage/File_io.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;
namespace fs = std::filesystem;

fs::path HtmlOutput::tempFolder() const {
  return config_.tempFolder;
}

fs::path HtmlOutput::dataFolder() const {
  return config_.DataDirName;
}

bool HtmlOutput::WriteAndOpenPage(const fs::path& path, bool copyLogo) {
  // A printout is whole when the browser opens it; it is made again at any
  // time, so it need not wait for the disk the way a tournament file does.
  if (const WriteResult written = writeFileAtomic(path, Memo_Temp.bytes(), Flush::RenameOnly); !written) {
    reportWriteFailure(desktop_, path, written);
    return false;
  }
  if (copyLogo) CopyLogoBeside(path);
  // Whether the browser came up is not the page's concern.
  if (openPages) desktop_.openPath(path);
  return true;
}

void HtmlOutput::CopyLogoBeside(const fs::path& pagePath) {
  const fs::path source = config_.findLogo(logo_.name());
  if (source.empty()) {
    desktop_.showMessage("Logo filen kunne ikke åbnes!"_cp);
    return;
  }
  File_io::copyWholeFile(desktop_, source, pagePath.parent_path() / "logo.gif");
}

void HtmlOutput::OpenOutputFolder(int printMode) {
  const fs::path folder = printMode == 2 ? dataFolder() : tempFolder();
  if (!desktop_.openPath(folder)) desktop_.showMessage("  Mappen kunne ikke åbnes! "_cp);
}

}  // namespace turnova
