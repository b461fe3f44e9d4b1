// orvex-cli's road to the drawn formats: the picture module, loaded on the
// first picture.  Loading Qt's and Graphviz's libraries (some fifty, mapped
// and relocated) cost 35 ms of CPU at every start, 70% of a batch compare of
// a key with 300 answers, so the program itself links neither; the tests and
// other programs link the drawing in (cli/DrawnPicture.cpp).
//
// The module is looked for beside the program (the build tree), then in the
// installed library folder, found from the program's own folder.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>

#include "cli/AutomatonPicture.h"

namespace {

using PictureFunction = bool (*)(const CAutomaton&, bool, bool, EPictureFormat, std::string&, CString&);

CString ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  const CString program(path, static_cast<size_t>(length));
  return program.substr(0, program.rfind('/'));
}

// The module's entry point, or null with `reason`; looked for once.
PictureFunction LoadDrawing(CString& reason) {
  static PictureFunction drawing = nullptr;
  static CString failure;
  if (drawing || !failure.empty()) {
    reason = failure;
    return drawing;
  }
  const CString name = "orvex-cli-pictures.so";
  const CString folder = ProgramFolder();
  for (const CString& candidate : {folder + "/" + name, folder + "/" ORVEX_PICTURE_MODULE_DIR "/" + name}) {
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      failure = "the picture module could not be loaded: " + CString(dlerror());
      continue;
    }
    drawing = reinterpret_cast<PictureFunction>(dlsym(module, "OrvexAutomatonPictureBytes"));
    if (drawing) {
      failure.clear();
      break;
    }
    failure = "the picture module " + candidate + " has no drawing";
  }
  reason = failure;
  return drawing;
}

}  // namespace

bool AutomatonPictureBytes(const CAutomaton& automaton, bool nfaColours, bool layered, EPictureFormat format,
                           std::string& bytes, CString& reason) {
  const PictureFunction drawing = LoadDrawing(reason);
  return drawing && drawing(automaton, nfaColours, layered, format, bytes, reason);
}
