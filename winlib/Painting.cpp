// Painting recorded drawing calls with Qt so the pixels come out as the
// platform's drawing functions make them.
//
// The platform rules, and how each is met with QPainter (antialiasing off):
// - Rectangle(l, t, r, b) and Ellipse(l, t, r, b) exclude the right and
//   bottom edges of the box: the outline is drawn on the box one pixel
//   smaller, QRect(l, t, r - l - 1, b - t - 1), with the pen, filled with
//   the brush.  A wide pen is centred on that outline.
// - LineTo excludes its last pixel, and a zero-length line draws nothing.
//   Thin lines are set pixel by pixel (one per step of the main direction);
//   wide ones use a flat cap, which drops the end at the larger coordinate
//   whatever the direction, so a line that runs leftwards or upwards is
//   moved back by one step.
// - Opaque text fills its cell [x, x + advance) x [y, y + ascent + descent)
//   with the background colour; the text is placed by the cell's top-left.
// - Every surface draws in the one fixed font, so measured widths and drawn
//   widths agree on every machine.
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cstdlib>

#include "winlib/WndImpl.h"

QFont WinlibFont() {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(kFontPixelSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoFontMerging);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

QFont WinlibControlFont() {
  QFont font = WinlibFont();
  font.setFamily(QString::fromLatin1(kControlFontFamily));
  return font;
}

const QFontMetrics& WinlibFontMetrics() {
  // Made once, when first needed (a QApplication exists by then), and kept
  // for the program's life: the font never changes.
  static const QFontMetrics* metrics = new QFontMetrics(WinlibFont());
  return *metrics;
}

bool HaveGuiApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// CString <-> QString: UTF-8, and lossless for any bytes.  A byte that
// starts no well-formed UTF-8 character becomes the lone surrogate
// U+DC00 + byte (no real text contains one) and turns back into the same
// byte, so a field given any bytes gives the same bytes back.
QString ToQString(const CString& s) {
  QString out;
  out.reserve(static_cast<qsizetype>(s.size()));
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += QChar(b);
      ++i;
      continue;
    }
    // Length and the range of the second byte, per the UTF-8 rules
    // (no overlong forms, no surrogates, nothing past U+10FFFF).
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    }
    bool ok = len != 0 && i + len <= n;
    for (std::size_t k = 1; ok && k < len; ++k) {
      const unsigned char c = static_cast<unsigned char>(s[i + k]);
      ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
    }
    if (!ok) {
      out += QChar(static_cast<char16_t>(0xDC00 + b));
      ++i;
      continue;
    }
    char32_t cp = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if (cp >= 0x10000) {
      out += QChar(QChar::highSurrogate(cp));
      out += QChar(QChar::lowSurrogate(cp));
    } else {
      out += QChar(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

namespace {

void AppendUtf8(CString& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

CString FromQString(const QString& s) {
  CString out;
  out.reserve(static_cast<std::size_t>(s.size()));
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t u = s[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
      AppendUtf8(out, QChar::surrogateToUcs4(u, s[i + 1].unicode()));
      ++i;
    } else if (u >= 0xDC80 && u <= 0xDCFF) {
      out += static_cast<char>(u - 0xDC00);  // a byte that was no text
    } else if (QChar::isSurrogate(u)) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

int TextLength(const CString& s) { return static_cast<int>(ToQString(s).size()); }

QImage IconImage(int id) {
  const std::vector<unsigned char>* bytes = FindIconBytes(id);
  QImage image;
  if (bytes != nullptr && !bytes->empty()) {
    image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "PNG");
  }
  return image;
}

namespace {

QPen OutlinePen(const CDrawOp& op) {
  QPen pen(ToQColor(op.penColor));
  pen.setWidth(op.penWidth < 1 ? 1 : op.penWidth);
  pen.setStyle(Qt::SolidLine);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// The box of a rectangle or ellipse, normalised, one pixel smaller.
bool OutlineBox(const CDrawOp& op, QRect* box) {
  const int l = std::min(op.x1, op.x2), r = std::max(op.x1, op.x2);
  const int t = std::min(op.y1, op.y2), b = std::max(op.y1, op.y2);
  if (r - l < 1 || b - t < 1) return false;  // an empty box draws nothing
  *box = QRect(l, t, r - l - 1, b - t - 1);
  return true;
}

void PaintLine(QPainter& painter, const CDrawOp& op, bool smooth) {
  const int dx = op.x2 - op.x1, dy = op.y2 - op.y1;
  if (dx == 0 && dy == 0) return;  // the platform draws nothing
  const QColor colour = ToQColor(op.penColor);
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (op.penWidth <= 1 && !smooth) {
    // Thin lines are set pixel by pixel: one pixel per step of the main
    // direction, from the first point up to but not including the last,
    // the other coordinate rounded (Bresenham's rule).  Qt's own thin lines
    // sometimes put two pixels on one step.
    QVector<QPoint> points;
    points.reserve(steps);
    for (int i = 0; i < steps; ++i) {
      // Rounds half away from zero, the same for both directions of a line.
      const auto along = [&](int d) {
        const long long num = 2LL * d * i;
        const long long den = 2LL * steps;
        return static_cast<int>((num >= 0 ? num + steps : num - steps) / den);
      };
      points.append(QPoint(op.x1 + along(dx), op.y1 + along(dy)));
    }
    QPen pen(colour);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawPoints(points.constData(), static_cast<int>(points.size()));
    return;
  }
  // Wide lines: a flat cap ends the line at its last point.  It drops the
  // end at the larger coordinate of the main direction, so a line running
  // towards smaller coordinates is moved back by one step along its way.
  QPen pen(colour);
  pen.setWidth(std::max(1, op.penWidth));
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  const bool backwards = std::abs(dx) >= std::abs(dy) ? dx < 0 : dy < 0;
  const double sx = backwards ? -static_cast<double>(dx) / steps : 0.0;
  const double sy = backwards ? -static_cast<double>(dy) / steps : 0.0;
  painter.drawLine(QLineF(op.x1 + sx, op.y1 + sy, op.x2 + sx, op.y2 + sy));
}

}  // namespace

void PaintOp(QPainter& painter, const CDrawOp& op, bool smooth) {
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  switch (op.kind) {
    case CDrawOp::Rectangle:
    case CDrawOp::Ellipse: {
      QRect box;
      if (!OutlineBox(op, &box)) return;
      painter.setPen(OutlinePen(op));
      painter.setBrush(QBrush(ToQColor(op.brushColor)));
      if (op.kind == CDrawOp::Rectangle) {
        painter.drawRect(box);
      } else {
        painter.drawEllipse(box);
      }
      break;
    }
    case CDrawOp::Line: PaintLine(painter, op, smooth); break;
    case CDrawOp::Text: {
      painter.setFont(WinlibFont());
      const QFontMetrics& fm = WinlibFontMetrics();
      painter.setPen(QPen(ToQColor(op.textColor)));
      painter.setBackgroundMode(op.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
      painter.setBackground(QBrush(ToQColor(op.bkColor)));
      painter.drawText(op.x1, op.y1 + fm.ascent(), ToQString(op.text));
      painter.setBackgroundMode(Qt::TransparentMode);
      break;
    }
    case CDrawOp::StretchBlt:
      if (op.bitmap != nullptr && !op.bitmap->m_image.isNull()) {
        const QRect target(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1));
        const QRect source(QPoint(op.src.left, op.src.top), QPoint(op.src.right - 1, op.src.bottom - 1));
        painter.drawImage(target, op.bitmap->m_image, source);
      }
      break;
    case CDrawOp::Icon: {
      const QImage icon = IconImage(op.iconId);
      if (!icon.isNull()) painter.drawImage(QRect(op.x1, op.y1, kIconSize, kIconSize), icon);
      break;
    }
  }
}
