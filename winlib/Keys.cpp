// Key codes between Qt and the library's VK_ codes.  Letters and digits are
// their own characters on both sides; the rest come from one table, read in
// both directions.
#include <QKeyEvent>

#include "winlib/WndImpl.h"

namespace {

struct CKeyPair {
  int qtKey;
  unsigned vk;
};

// The first row of a VK_ code is the key that gives it back.
constexpr CKeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},        {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Escape, VK_ESCAPE},  {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT},  {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},      {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},  {Qt::Key_Menu, VK_APPS},      {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Equal, VK_OEM_PLUS}, {Qt::Key_Minus, VK_SUBTRACT}, {Qt::Key_Underscore, VK_SUBTRACT},
};

}  // namespace

unsigned VirtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<unsigned>('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<unsigned>('0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
  for (const CKeyPair& pair : kKeys) {
    if (pair.qtKey == qtKey) return pair.vk;
  }
  return VK_UNKNOWN;
}

int QtKeyOf(unsigned vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
  if (vk >= VK_F1 && vk < VK_F1 + 12) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  for (const CKeyPair& pair : kKeys) {
    if (pair.vk == vk) return pair.qtKey;
  }
  return Qt::Key_unknown;
}
