// Finding and loading the start-up picture.
#include "app/main/StartupPicture.h"

#include "winlib/FileIO.h"
#include "winlib/Gdi.h"

#ifndef ORVEX_DATA_FROM_PROGRAM
#define ORVEX_DATA_FROM_PROGRAM "../share/orvex"
#endif

const char* const kStartupPictureName = "ORVEX.BMP";

std::vector<CString> StartupPictureCandidates(const CString& programFolder) {
  std::vector<CString> candidates{kStartupPictureName};  // relative: the current folder
  if (!programFolder.empty()) {
    candidates.push_back(programFolder + "/" ORVEX_DATA_FROM_PROGRAM "/" + kStartupPictureName);
    candidates.push_back(programFolder + "/" + kStartupPictureName);
  }
  return candidates;
}

bool LoadStartupPicture(CBitmap& bitmap, const std::vector<CString>& candidates) {
  for (const CString& path : candidates) {
    // IsRegularFile looks without opening; LoadFromFile checks again on the
    // opened file, so a file swapped for a FIFO in between is refused too.
    if (IsRegularFile(path) && bitmap.LoadFromFile(path)) return true;
  }
  bitmap.DeleteObject();
  return false;
}
