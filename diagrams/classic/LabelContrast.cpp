#include "diagrams/classic/LabelContrast.h"

#include <algorithm>
#include <cmath>

namespace {

bool g_highContrastLabels = false;  // the session's choice; off is the classic picture

// One sRGB channel, 0-255, as linear light.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(COLORREF colour) {
  return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) + 0.0722 * Linear(GetBValue(colour));
}

double ContrastRatio(COLORREF a, COLORREF b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF DarkenToContrast(COLORREF text, COLORREF background, double minRatio) {
  if (ContrastRatio(text, background) >= minRatio) return text;
  // Invariant: every scale above `scale` left the contrast below minRatio.
  for (int scale = 254; scale >= 0; --scale) {
    const COLORREF darker =
        RGB(GetRValue(text) * scale / 255, GetGValue(text) * scale / 255, GetBValue(text) * scale / 255);
    if (ContrastRatio(darker, background) >= minRatio) return darker;
  }
  return RGB(0, 0, 0);
}

bool GetHighContrastLabels() { return g_highContrastLabels; }

void SetHighContrastLabels(bool on) { g_highContrastLabels = on; }
