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
// "Permission denied" or "No space left on device"); the old file is then
// byte for byte as it was and no temporary file is left.  A device or a
// FIFO is written into as a stream, never replaced; a link to a file keeps
// being a link.
bool WriteFileAtomically(const CString& path, const std::string& bytes, CString& reason);
// Whether `path` could be written now (its folder takes a new file, or it
// is a device or FIFO), for a writer that must say so before it starts;
// false with `reason`.  Nothing is left behind.
bool CanWriteFile(const CString& path, CString& reason);

// True when `path` names a regular file (following links); checked without
// opening it.
bool IsRegularFile(const CString& path);

// The extension of `path`'s file name in small letters, without the dot;
// empty when the name has none (a dot in a folder's name does not count).
CString LowerFileExtension(const CString& path);
