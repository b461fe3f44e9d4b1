// How readable an edge label's colour is on its background, and the darker
// shade that makes it readable.
//
// Contrast is measured as the web's accessibility guidelines measure it:
// each colour's relative luminance L (its sRGB channels linearised, then
// weighted 0.2126 R + 0.7152 G + 0.0722 B), and the ratio
// (L_lighter + 0.05) / (L_darker + 0.05), from 1 (the same colour) to 21
// (black on white).  3:1 is the guidelines' least contrast for large or
// bold text and for graphics; the labels are small, so 3:1 is a floor, not
// a goal.
//
// A label shade below the floor is darkened by scaling all three channels
// down together (its hue kept) in steps of 1/255, and the first (lightest)
// scale that reaches the floor is taken.  The backgrounds the diagrams use
// are mid-light blues whose contrast with black is above 5:1, so darkening
// always gets there; a colour that never does becomes black.
#pragma once

#include "winlib/Types.h"

// The contrast every label reaches in high-contrast mode.
constexpr double kMinLabelContrast = 3.0;

// The relative luminance of `colour`, 0 (black) to 1 (white).
double RelativeLuminance(COLORREF colour);
// The contrast ratio of two colours, 1 to 21, the same either way round.
double ContrastRatio(COLORREF a, COLORREF b);
// `text` itself when its contrast on `background` is at least `minRatio`;
// otherwise the lightest darkening of it that reaches `minRatio` (black
// when none does).
COLORREF DarkenToContrast(COLORREF text, COLORREF background, double minRatio = kMinLabelContrast);

// The session's choice of high-contrast labels for the automaton pictures
// (off: the classic shades).  The windows read it each time they draw;
// whoever keeps settings between runs reads and writes it here.
bool GetHighContrastLabels();
void SetHighContrastLabels(bool on);
