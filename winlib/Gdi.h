// Drawing tools: solid pens, solid brushes, bitmaps and icons.  They are
// plain values; a CDC records which one is selected when it draws.
#pragma once

#include <memory>

#include "winlib/Types.h"

class CPen : public CObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  bool CreatePen(int style, int width, COLORREF color) {
    m_nStyle = style;
    m_nWidth = width;
    m_color = color;
    m_bCreated = true;
    return true;
  }
  bool DeleteObject() {
    m_bCreated = false;
    return true;
  }

  int m_nStyle = PS_SOLID;
  int m_nWidth = 1;
  COLORREF m_color = RGB(0, 0, 0);
  bool m_bCreated = false;
};

class CBrush : public CObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  bool CreateSolidBrush(COLORREF color) {
    m_color = color;
    m_bCreated = true;
    return true;
  }
  bool DeleteObject() {
    m_bCreated = false;
    return true;
  }

  COLORREF m_color = RGB(255, 255, 255);
  bool m_bCreated = false;
};

class CBitmapData;  // the pixels, kept by the implementation

class CBitmap : public CObject {
 public:
  CBitmap();
  ~CBitmap() override;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Loads a BMP file; false (and the bitmap stays empty) when the file is
  // missing or unreadable.
  bool LoadFromFile(const CString& path);
  bool IsLoaded() const;
  int GetWidth() const;   // 0 when empty
  int GetHeight() const;  // 0 when empty
  void DeleteObject();

  const CBitmapData* GetData() const { return m_pData.get(); }

 private:
  std::unique_ptr<CBitmapData> m_pData;
};

// An icon handle: the id of a registered icon resource (0: none).
struct HICON {
  int id = 0;
  explicit operator bool() const { return id != 0; }
};
HICON LoadAppIcon(int resourceId);

// The size of an icon as drawn, and the platform's query for it.
constexpr int kIconSize = 32;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);  // kIconSize for SM_CXICON / SM_CYICON, else 0
