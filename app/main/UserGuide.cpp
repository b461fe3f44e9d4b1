/*
 * Builds the list of places the user guide may be and opens the first regular file found there
 * through the desktop. A found file that fails to open stops the search with a message instead of
 * trying the later candidates.
 */
#include "app/main/UserGuide.h"

#include "winlib/Desktop.h"
#include "winlib/FileIO.h"

const char* const kUserGuideName = "README.html";

std::vector<CString> UserGuideCandidates(const CString& programFolder) {
  if (programFolder.empty()) return {};
  return {programFolder + "/" ORVEX_DATA_FROM_PROGRAM "/help/" + kUserGuideName,
          programFolder + "/help/" + kUserGuideName};
}

bool OpenUserGuide(const std::vector<CString>& candidates, CString& reason) {
  for (const CString& path : candidates) {
    if (!IsRegularFile(path)) continue;
    if (OpenWithDesktop(path)) return true;
    reason = "No web browser could be started to show the user guide.\nOpen " + path +
             " in a web browser, or read README.md.";
    return false;
  }
  // With no candidates the message ends with a plain '.'. Otherwise it names the folder of the
  // first candidate.
  reason =
      "The user guide is not installed: " + CString(kUserGuideName) + " was not found" +
      (candidates.empty() ? CString(".") : " in " + candidates.front().substr(0, candidates.front().rfind('/')) + ".");
  return false;
}
