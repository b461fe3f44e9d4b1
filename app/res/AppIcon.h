// The application's icon (resource 128) as the bytes of a PNG file, made by
// tools/MakeArt.cpp (see AppIconData.cpp).
#pragma once

#include <cstddef>

extern const unsigned char kAppIconPng[];
extern const std::size_t kAppIconPngSize;
