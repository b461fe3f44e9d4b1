// Templates and small dialog classes the window library's tests share.
#pragma once

#include "winlib/Dialog.h"
#include "winlib/Resources.h"

namespace testdlg {

// Template ids far from the program's own.
constexpr int kPlain = 9001;     // caption, close box, controls
constexpr int kNoClose = 9002;   // caption, no close box, centred on the screen
constexpr int kWithMenu = 9003;  // a menu, no controls
constexpr int kCanvas = 9004;    // no controls: a drawing surface
constexpr int kMenuId = 9100;

constexpr int IDC_NAME = 1000;   // edit field, 2 characters at most
constexpr int IDC_GO = 1002;     // push button
constexpr int IDC_COMBO = 1003;  // sorted combo box with an empty first entry
constexpr int ID_CMD_FIRST = 40001;
constexpr int ID_CMD_SECOND = 40002;

void RegisterTemplates();

// A dialog with data exchange, a command table and counters of its handlers.
class CPlainDlg : public CDialog {
 public:
  explicit CPlainDlg(int templateId = kPlain, CWnd* pParent = nullptr) : CDialog(templateId, pParent) {}
  CString m_strName;
  CString m_strCombo;
  int m_nGo = 0;
  int m_nInit = 0;
  int m_nFirst = 0;
  int m_nSecond = 0;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnGo() { ++m_nGo; }
  void OnFirst() { ++m_nFirst; }
  void OnSecond() { ++m_nSecond; }
};

// Counts the keys and the close box instead of closing.
class CKeyDlg : public CDialog {
 public:
  explicit CKeyDlg(int templateId = kPlain) : CDialog(templateId) {}
  int m_nEnter = 0;
  int m_nEscape = 0;
  int m_nClose = 0;
  int m_nGo = 0;
  void OnEnterKey() override { ++m_nEnter; }
  void OnEscapeKey() override { ++m_nEscape; }
  void OnClose() override { ++m_nClose; }
  bool OnCommand(int id) override {
    if (id == IDC_GO) ++m_nGo;
    return true;
  }
};

}  // namespace testdlg
