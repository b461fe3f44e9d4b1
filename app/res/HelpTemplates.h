// Control ids of the keyboard shortcuts window's template.
#pragma once

constexpr int IDC_KEYS_LIST = 1900;  // the commands and their keys
