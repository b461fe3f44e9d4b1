// CDialog: a window made from a dialog template, run modally (DoModal) or
// created non-blocking with a parent (Create), with data exchange between
// its controls and the dialog's fields.
#pragma once

#include <functional>

#include "winlib/Resources.h"
#include "winlib/Wnd.h"

class CDialog;

// One data exchange: from the controls into the fields (save) or back.
class CDataExchange {
 public:
  CDataExchange(CDialog* pDlg, bool bSaveAndValidate) : m_pDlgWnd(pDlg), m_bSaveAndValidate(bSaveAndValidate) {}
  CDialog* m_pDlgWnd;
  bool m_bSaveAndValidate;  // true: controls -> fields
  bool m_bFailed = false;   // a check failed; later exchanges are skipped
  int m_idLastControl = 0;  // the control of the last DDX call (DDV limits it)
};

// Edit field or combo box text <-> string field.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Combo box text <-> string field.
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
// Limits the field: stops typing beyond `maxChars` characters and, when a
// saved value is longer (in characters: field texts are UTF-8), shows "Please enter no more than %1 characters."
// (warning, the application's name as caption) and fails the exchange.  The field keeps the long value it was given.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
// Binds a control object to the control with this id.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// One row of a class's command table: control or menu id -> handler.
template <class T>
struct CCommandEntry {
  int id;
  void (T::*handler)();
};

// Runs the handler of `id` from `table`; false when the table has no row.
template <class T, std::size_t N>
bool DispatchCommand(T* self, const CCommandEntry<T> (&table)[N], int id) {
  for (const CCommandEntry<T>& entry : table) {
    if (entry.id == id) {
      (self->*entry.handler)();
      return true;
    }
  }
  return false;
}

class CDialog : public CWnd {
 public:
  explicit CDialog(int templateId, CWnd* pParent = nullptr);
  ~CDialog() override;

  int GetTemplateId() const { return m_nTemplateId; }

  // Runs the dialog modally; returns the value given to EndDialog.
  virtual int DoModal();
  // Creates the non-blocking window (hidden unless the template says
  // visible) with `pParent` as owner.  A window the object already has is
  // destroyed first: one object never has two windows.
  virtual bool Create(CWnd* pParent = nullptr);
  // Ends the dialog: a modal loop returns `result`; a non-blocking window is
  // destroyed.
  void EndDialog(int result);

  bool UpdateData(bool bSaveAndValidate = true);

  virtual bool OnInitDialog();  // default: fields -> controls
  virtual void DoDataExchange(CDataExchange* pDX) { (void)pDX; }
  virtual void OnOK();      // default: UpdateData(true), then EndDialog(IDOK)
  virtual void OnCancel();  // default: EndDialog(IDCANCEL)
  // Keys and the close box.  Defaults: Enter runs OnOK, Escape and the close
  // box run OnCancel.  Dialogs whose OK and Cancel are other buttons route
  // them to their own handlers.
  virtual void OnEnterKey() { OnOK(); }
  // The button whose command Enter gives (its OnOK by default); the window
  // draws it as the default button.
  virtual int GetEnterButtonId() const { return IDOK; }
  virtual void OnEscapeKey() { OnCancel(); }
  virtual void OnClose() { OnCancel(); }

  bool OnCommand(int id) override;  // IDOK -> OnOK, IDCANCEL -> OnCancel

  // Test hook: called with every dialog that starts a modal loop, once it is
  // shown; the hook may inspect it and end it.  Returns the previous hook.
  using ModalHook = std::function<void(CDialog&)>;
  static ModalHook SetModalHook(ModalHook hook);

  bool IsModal() const { return m_bModal; }
  // True once EndDialog was called on the current (or last) window.
  bool IsEnded() const { return m_bEnded; }

 protected:
  int m_nTemplateId;
  bool m_bModal = false;
  int m_nModalResult = 0;
  bool m_bEnded = false;

 private:
  bool CreateFromTemplate(CWnd* pParent, bool bModal);
};
