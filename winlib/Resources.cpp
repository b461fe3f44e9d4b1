// The resource registry: templates, menus, strings and icons by id.  The
// application registers them once at start-up; registering an id again
// replaces the earlier entry, so registering twice is harmless.
#include "winlib/Resources.h"

#include <map>

namespace {

struct Registry {
  std::map<int, CDialogTemplate> dialogs;
  std::map<int, CMenuTemplate> menus;
  std::map<int, CString> strings;
  std::map<int, std::vector<unsigned char>> icons;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, int id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterDialogTemplate(const CDialogTemplate& tmpl) { TheRegistry().dialogs[tmpl.id] = tmpl; }
const CDialogTemplate* FindDialogTemplate(int id) { return Find(TheRegistry().dialogs, id); }
void RegisterMenuTemplate(const CMenuTemplate& tmpl) { TheRegistry().menus[tmpl.id] = tmpl; }
const CMenuTemplate* FindMenuTemplate(int id) { return Find(TheRegistry().menus, id); }
void RegisterString(int id, const CString& text) { TheRegistry().strings[id] = text; }

CString LoadResourceString(int id) {
  const CString* s = Find(TheRegistry().strings, id);
  return s ? *s : CString();
}

void RegisterIcon(int id, const unsigned char* data, std::size_t size) {
  TheRegistry().icons[id].assign(data, data + size);
}

bool HasIcon(int id) { return Find(TheRegistry().icons, id) != nullptr; }

const std::vector<unsigned char>* FindIconBytes(int id) { return Find(TheRegistry().icons, id); }
