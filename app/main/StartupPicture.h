// Where the start-up picture ORVEX.BMP is looked for.
//
// The current folder comes first, as it always has, so a teacher can still
// start Orvex beside a picture of their own.  An installed Orvex keeps its
// picture in its data folder (share/orvex beside the bin folder that holds
// the program, found from the program's own location, so an installation
// moved or unpacked elsewhere still finds it); a build tree keeps it next
// to the program.  The first candidate that is a regular file and decodes
// as a bitmap wins.  A candidate that is missing, broken or not a regular
// file (a folder, a FIFO, a device, a link to one) is skipped without
// being opened and without a word, so start-up is never blocked.
#pragma once

#include <vector>

#include "grammar/Types.h"

class CBitmap;

// The start-up picture's file name.
extern const char* const kStartupPictureName;

// The files tried, in order, for a program that lives in `programFolder`
// (empty: only the current folder).
std::vector<CString> StartupPictureCandidates(const CString& programFolder);

// Loads the first candidate that is a regular file and a readable bitmap
// into `bitmap`.  False, with `bitmap` empty, when none is.
bool LoadStartupPicture(CBitmap& bitmap, const std::vector<CString>& candidates);
