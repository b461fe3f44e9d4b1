// Keyboard accelerators: key combinations that run a window's command from
// anywhere inside it, whichever of its controls has the keyboard.
#pragma once

#include <vector>

class CWnd;

// Modifier flags of an accelerator.
constexpr unsigned FSHIFT = 0x04;
constexpr unsigned FCONTROL = 0x08;
constexpr unsigned FALT = 0x10;

struct ACCEL {
  unsigned fVirt = 0;  // FCONTROL, FSHIFT, FALT, combined
  int key = 0;         // virtual key code: 'A' to 'Z' for letters
  int cmd = 0;         // the command delivered to OnCommand
};

// Gives the window `table`; replaces any earlier one.  The table lasts as
// long as the window.
void SetAccelerators(CWnd& wnd, const std::vector<ACCEL>& table);
