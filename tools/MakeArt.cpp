// MakeArt: draws Orvex's own pictures from code, so the program ships no
// picture made elsewhere.
//
//   MakeArt icon OUT.cpp     the application icon (32 x 32 PNG) as a C++ byte
//                            array, the source of app/res/AppIconData.cpp
//   MakeArt bitmap OUT.BMP   the start-up picture ORVEX.BMP (300 x 225,
//                            24-bit uncompressed BMP), made at build time
//   MakeArt png SIZE OUT.png the icon as a SIZE x SIZE PNG file, for the
//                            desktop's icon theme (made at build time)
//
// Both show the diagram scheme of the program: states on a row, the start
// state green, the others red, a final state ringed in yellow, coloured
// edges.  The PNG is written with stored (uncompressed) deflate blocks, so
// no compression library is needed; the BMP is written bottom-up with rows
// padded to four bytes, as the format requires.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
 public:
  Canvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<std::size_t>(w * h)) {}
  int Width() const { return m_w; }
  int Height() const { return m_h; }
  const Rgba& At(int x, int y) const { return m_px[static_cast<std::size_t>(y * m_w + x)]; }

  void Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    m_px[static_cast<std::size_t>(y * m_w + x)] = c;
  }
  void FillRect(int x0, int y0, int x1, int y1, Rgba c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, c);
  }
  // Filled disc of radius r around (cx, cy), in half-pixel precision.
  void Disc(double cx, double cy, double r, Rgba c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
      for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r) Set(x, y, c);
      }
  }
  // A line of the given width: discs stamped along it.
  void Line(double x0, double y0, double x1, double y1, double width, Rgba c) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    const int steps = static_cast<int>(len * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, c);
    }
  }
  // A quadratic curve from p0 over the control point to p2.
  void Curve(double x0, double y0, double xc, double yc, double x2, double y2, double width, Rgba c) {
    double px = x0, py = y0;
    for (int i = 1; i <= 40; ++i) {
      const double t = i / 40.0, u = 1 - t;
      const double x = u * u * x0 + 2 * u * t * xc + t * t * x2;
      const double y = u * u * y0 + 2 * u * t * yc + t * t * y2;
      Line(px, py, x, y, width, c);
      px = x;
      py = y;
    }
  }

 private:
  int m_w, m_h;
  std::vector<Rgba> m_px;
};

constexpr Rgba kBlue{0, 125, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kYellow{255, 255, 0, 255};

// A state: black outline, filled disc, optional yellow ring.
void State(Canvas& c, double x, double y, double r, Rgba fill, bool final, double outline = 1) {
  if (final) c.Disc(x, y, r * 1.5, kYellow);
  c.Disc(x, y, r + outline, kBlack);
  c.Disc(x, y, r, fill);
}

// 5 x 7 block letters for the picture's words.
const char* Glyph(char ch) {
  switch (ch) {
    case 'A': return " ### #   ##   #######   ##   ##   #";
    case 'D': return "#### #   ##   ##   ##   ##   ##### ";
    case 'E': return "######    #    #### #    #    #####";
    case 'G': return " ### #   ##    # ####   ##   # ### ";
    case 'M': return "#   ### ### # ##   ##   ##   ##   #";
    case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
    case 'O': return " ### #   ##   ##   ##   ##   # ### ";
    case 'R': return "#### #   ##   ##### # #  #  # #   #";
    case 'S': return " #####    #     ###     #    ##### ";
    case 'T': return "#####  #    #    #    #    #    #  ";
    case 'U': return "#   ##   ##   ##   ##   ##   # ### ";
    case 'V': return "#   ##   ##   ##   # # #  # #   #  ";
    case 'X': return "#   ##   # # #   #   # # #   ##   #";
    default: return "                                   ";
  }
}

void Text(Canvas& c, int x, int y, int scale, const std::string& text, Rgba colour) {
  for (char ch : text) {
    const char* g = Glyph(ch);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g[row * 5 + col] == '#')
          c.FillRect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour);
    x += 6 * scale;
  }
}

// --- PNG ------------------------------------------------------------------

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, Crc32(body.data(), body.size()));
}

std::vector<std::uint8_t> EncodePng(const Canvas& c) {
  std::vector<std::uint8_t> raw;  // filter byte 0, then RGBA per row
  for (int y = 0; y < c.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < c.Width(); ++x) {
      const Rgba& p = c.At(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
    pos += n;
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  Put32(ihdr, static_cast<std::uint32_t>(c.Width()));
  Put32(ihdr, static_cast<std::uint32_t>(c.Height()));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

// --- BMP ------------------------------------------------------------------

void Put16le(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32le(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16le(out, v & 0xFFFF);
  Put16le(out, v >> 16);
}

std::vector<std::uint8_t> EncodeBmp(const Canvas& c) {
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(c.Width()) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(c.Height());
  std::vector<std::uint8_t> out = {'B', 'M'};
  Put32le(out, 54 + imageBytes);
  Put32le(out, 0);
  Put32le(out, 54);
  Put32le(out, 40);  // BITMAPINFOHEADER
  Put32le(out, static_cast<std::uint32_t>(c.Width()));
  Put32le(out, static_cast<std::uint32_t>(c.Height()));  // positive: bottom-up
  Put16le(out, 1);
  Put16le(out, 24);
  Put32le(out, 0);  // no compression
  Put32le(out, imageBytes);
  Put32le(out, 3780);  // 96 dpi
  Put32le(out, 3780);
  Put32le(out, 0);
  Put32le(out, 0);
  for (int y = c.Height() - 1; y >= 0; --y) {
    std::uint32_t written = 0;
    for (int x = 0; x < c.Width(); ++x) {
      const Rgba& p = c.At(x, y);
      out.insert(out.end(), {p.b, p.g, p.r});
      written += 3;
    }
    for (; written < rowBytes; ++written) out.push_back(0);
  }
  return out;
}

// --- The pictures -----------------------------------------------------------

// The icon at `size` pixels: the 32-pixel drawing scaled by size / 32, so
// size 32 is exactly the program's own icon.
Canvas DrawIcon(int size = 32) {
  const double s = size / 32.0;
  Canvas c(size, size);
  // A blue tile with rounded corners.
  const double corner = 4.5 * s;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = std::max(0.0, std::max(corner - (x + 0.5), (x + 0.5) - (size - corner)));
      const double dy = std::max(0.0, std::max(corner - (y + 0.5), (y + 0.5) - (size - corner)));
      if (dx * dx + dy * dy <= corner * corner) c.Set(x, y, kBlue);
    }
  c.Curve(9 * s, 19 * s, 16 * s, 3 * s, 23 * s, 19 * s, 2.0 * s, {0, 20, 10, 255});
  c.Line(14 * s, 9 * s, 18 * s, 11 * s, 1.5 * s, kRed);
  c.Line(14 * s, 13 * s, 18 * s, 11 * s, 1.5 * s, kRed);
  State(c, 9 * s, 20 * s, 4.5 * s, kGreen, false, s);
  State(c, 23 * s, 20 * s, 4.0 * s, kRed, true, s);
  return c;
}

Canvas DrawPicture() {
  Canvas c(300, 225);
  for (int y = 0; y < 225; ++y) {
    const Rgba row{0, static_cast<std::uint8_t>(40 + y * 85 / 224), static_cast<std::uint8_t>(120 + y * 135 / 224),
                   255};
    c.FillRect(0, y, 300, y + 1, row);
  }
  Text(c, 60, 22, 6, "ORVEX", kWhite);
  // A small automaton: four states, forward edges above, one back edge
  // below, a loop on the last.
  const double y = 135;
  const double xs[4] = {60, 120, 180, 240};
  const Rgba shades[3] = {{0, 20, 10, 255}, {50, 70, 60, 255}, {100, 120, 110, 255}};
  for (int i = 0; i < 3; ++i) {
    const double m = (xs[i] + xs[i + 1]) / 2;
    c.Curve(xs[i], y, m, y - 50, xs[i + 1], y, 3, shades[i]);
    c.Line(m - 5, y - 25, m + 5, y - 25, 2, kRed);
  }
  c.Curve(xs[3], y, (xs[0] + xs[3]) / 2, y + 70, xs[0], y, 3, {150, 170, 160, 255});
  c.Line(xs[3], y, xs[3] - 10, y - 20, 3, kRed);
  c.Line(xs[3] - 10, y - 20, xs[3], y - 30, 3, kRed);
  c.Line(xs[3], y - 30, xs[3] + 10, y - 20, 3, kRed);
  c.Line(xs[3] + 10, y - 20, xs[3], y, 3, kRed);
  for (int i = 0; i < 4; ++i) State(c, xs[i], y, 11, i == 0 ? kGreen : kRed, i == 3);
  Text(c, 24, 190, 2, "GRAMMARS AND AUTOMATA", kWhite);
  return c;
}

bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::vector<std::uint8_t> AsCppArray(const std::vector<std::uint8_t>& png) {
  std::string s =
      "// The application icon, a 32 x 32 PNG drawn by tools/MakeArt.cpp\n"
      "// (MakeArt icon app/res/AppIconData.cpp).  Generated: do not edit.\n"
      "#include \"app/res/AppIcon.h\"\n\n"
      "const unsigned char kAppIconPng[] = {";
  for (std::size_t i = 0; i < png.size(); ++i) {
    if (i % 16 == 0) s += "\n   ";
    char buf[8];
    std::snprintf(buf, sizeof buf, " %u,", static_cast<unsigned>(png[i]));
    s += buf;
  }
  s += "\n};\nconst std::size_t kAppIconPngSize = sizeof(kAppIconPng);\n";
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::uint8_t> bytes;
  const char* out = nullptr;
  if (argc == 3 && std::strcmp(argv[1], "icon") == 0) {
    bytes = AsCppArray(EncodePng(DrawIcon()));
    out = argv[2];
  } else if (argc == 3 && std::strcmp(argv[1], "bitmap") == 0) {
    bytes = EncodeBmp(DrawPicture());
    out = argv[2];
  } else if (argc == 4 && std::strcmp(argv[1], "png") == 0 && std::atoi(argv[2]) >= 16 && std::atoi(argv[2]) <= 1024) {
    bytes = EncodePng(DrawIcon(std::atoi(argv[2])));
    out = argv[3];
  } else {
    std::fprintf(
        stderr,
        "usage: MakeArt icon OUT.cpp | MakeArt bitmap OUT.BMP | MakeArt png SIZE OUT.png (16 <= SIZE <= 1024)\n");
    return 2;
  }
  if (!WriteFile(out, bytes)) {
    std::fprintf(stderr, "MakeArt: cannot write %s\n", out);
    return 1;
  }
  return 0;
}
