// Bitmaps loaded from BMP files, and icon handles.
#include "winlib/Gdi.h"

#include <QImageReader>

#include "winlib/Resources.h"
#include "winlib/WndImpl.h"

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

bool CBitmap::LoadFromFile(const CString& path) {
  DeleteObject();
  QImageReader reader(QString::fromLocal8Bit(path.c_str()), "BMP");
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

int GetSystemMetrics(int index) {
  return (index == SM_CXICON || index == SM_CYICON) ? kIconSize : 0;
}
