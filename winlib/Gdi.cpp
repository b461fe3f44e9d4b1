// Bitmaps loaded from BMP files, and icon handles.
#include "winlib/Gdi.h"

#include <QBuffer>
#include <QImageReader>
#include <string>

#include "base/FileRead.h"
#include "winlib/Resources.h"
#include "winlib/WndImpl.h"

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

namespace {
// Far above any picture a window shows; a larger file is refused unread.
constexpr std::size_t kMaxBitmapFileBytes = std::size_t{64} << 20;
}  // namespace

bool CBitmap::LoadFromFile(const CString& path) {
  DeleteObject();
  // The file is read whole through ReadRegularFile, so a folder, a FIFO or a
  // device named like a picture is refused without being opened and can
  // never block the caller; the decoder then reads from memory.
  std::string bytes;
  CString reason;
  if (!ReadRegularFile(path, kMaxBitmapFileBytes, bytes, reason)) return false;
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "BMP");
  QImage image = reader.read();
  if (image.isNull()) return false;  // missing or unreadable: stays empty, silently
  m_pData = std::make_unique<CBitmapData>();
  m_pData->m_image = std::move(image);
  return true;
}

bool CBitmap::IsLoaded() const { return m_pData != nullptr; }
int CBitmap::GetWidth() const { return m_pData ? m_pData->m_image.width() : 0; }
int CBitmap::GetHeight() const { return m_pData ? m_pData->m_image.height() : 0; }
void CBitmap::DeleteObject() { m_pData.reset(); }

HICON LoadAppIcon(int resourceId) {
  HICON icon;
  if (HasIcon(resourceId)) icon.id = resourceId;
  return icon;
}

int GetSystemMetrics(int index) { return (index == SM_CXICON || index == SM_CYICON) ? kIconSize : 0; }
