// Writing whole files safely (reading them is base/FileRead.h's).
//
// Writing goes to a temporary file beside the target, which is renamed over
// it only once everything is written: a failed save (a full disk, a folder
// that cannot be written) leaves the old file exactly as it was and no half
// file behind.
#pragma once

#include <cstddef>
#include <string>

#include "winlib/Types.h"

// Writes `bytes` as the whole content of `path`.  False on failure, with
// `reason` saying why in words a user understands (for example
// "Permission denied").
bool WriteFileAtomically(const CString& path, const std::string& bytes, CString& reason);

// True when `path` names a regular file (following links); checked without
// opening it.
bool IsRegularFile(const CString& path);

// The extension of `path`'s file name in small letters, without the dot;
// empty when the name has none (a dot in a folder's name does not count).
CString LowerFileExtension(const CString& path);
