// Painting recorded drawing calls with Qt so the pixels come out as the
// platform's drawing functions make them.
//
// The platform rules, and how each is met with QPainter (antialiasing off):
// - Rectangle(l, t, r, b) and Ellipse(l, t, r, b) exclude the right and
//   bottom edges of the box: the outline is drawn on the box one pixel
//   smaller, QRect(l, t, r - l - 1, b - t - 1), with the pen, filled with
//   the brush.  A wide pen is centred on that outline.
// - LineTo excludes its last pixel.  A flat cap drops the end at the larger
//   coordinate whatever the direction, so a line that runs leftwards or
//   upwards is moved by one pixel, and a zero-length line draws nothing.
// - Opaque text fills its cell [x, x + advance) x [y, y + ascent + descent)
//   with the background colour; the text is placed by the cell's top-left.
// - Every surface draws in the one fixed font, so measured widths and drawn
//   widths agree on every machine.
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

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

bool HaveGuiApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QString ToQString(const CString& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

CString FromQString(const QString& s) {
  const QByteArray bytes = s.toLatin1();
  return CString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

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

void PaintLine(QPainter& painter, const CDrawOp& op) {
  int dx = op.x2 - op.x1, dy = op.y2 - op.y1;
  if (dx == 0 && dy == 0) return;
  QPen pen(ToQColor(op.penColor));
  pen.setWidth(op.penWidth < 1 ? 1 : op.penWidth);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  // The flat cap drops the pixel at the larger coordinate of the main
  // direction; a line running towards smaller coordinates must drop its
  // first-drawn end instead, so it moves one pixel back along its way.
  int sx = 0, sy = 0;
  if (std::abs(dx) >= std::abs(dy)) {
    if (dx < 0) sx = 1;
  } else {
    if (dy < 0) sy = 1;
  }
  painter.drawLine(QPoint(op.x1 + sx, op.y1 + sy), QPoint(op.x2 + sx, op.y2 + sy));
}

}  // namespace

void PaintOp(QPainter& painter, const CDrawOp& op) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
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
    case CDrawOp::Line:
      PaintLine(painter, op);
      break;
    case CDrawOp::Text: {
      const QFont font = WinlibFont();
      painter.setFont(font);
      const QFontMetrics fm(font);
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
