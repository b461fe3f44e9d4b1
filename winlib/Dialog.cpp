// CDialog: windows made from templates, run modally or non-blocking, and
// the data exchange between their controls and the dialog's fields.
#include "winlib/Dialog.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "winlib/App.h"
#include "winlib/WndImpl.h"

namespace {

CDialog::ModalHook& TheModalHook() {
  static CDialog::ModalHook hook;
  return hook;
}

QWidget* ControlWidget(CDialog* pDlg, int id) {
  if (pDlg == nullptr || pDlg->GetImpl() == nullptr) return nullptr;
  const auto& controls = pDlg->GetImpl()->m_controlsById;
  auto it = controls.find(id);
  return it == controls.end() ? nullptr : it->second->widget.data();
}

// The widget an exchange works on, or null when the exchange is skipped
// (an earlier check failed, or the dialog has no such control).
QWidget* ExchangeWidget(CDataExchange* pDX, int id) {
  if (pDX == nullptr || pDX->m_bFailed) return nullptr;
  pDX->m_idLastControl = id;
  return ControlWidget(pDX->m_pDlgWnd, id);
}

// Where the keyboard starts in a new dialog: the first field (edit or combo
// box) of the template, with its text selected so that typing replaces the
// previous entry; in a dialog without fields, its first tab stop.
void FocusFirstControl(CDialog* pDlg, const CDialogTemplate& tmpl) {
  QWidget* first = nullptr;
  for (const CControlTemplate& ctl : tmpl.controls) {
    const bool field = ctl.kind == ControlKind::Edit || ctl.kind == ControlKind::ComboBox;
    if (ctl.id == -1 || !(field || (ctl.style & CS::TABSTOP))) continue;
    QWidget* widget = ControlWidget(pDlg, ctl.id);
    if (widget == nullptr || !widget->isEnabled()) continue;
    if (field) {
      first = widget;
      break;
    }
    if (first == nullptr) first = widget;
  }
  if (first == nullptr) return;
  first->setFocus(Qt::TabFocusReason);
  if (QLineEdit* edit = LineEditOf(first)) edit->selectAll();
}

// Lets the student see from the start what Enter will do: the button Enter
// presses is drawn as the default button.  Enter itself stays the dialog's
// (OnEnterKey); the default button, pressed by Enter while it has the focus,
// gives the same command.
void MarkEnterButton(CDialog* pDlg) {
  if (QPushButton* button = qobject_cast<QPushButton*>(ControlWidget(pDlg, pDlg->GetEnterButtonId()))) {
    button->setDefault(true);
  }
}

CString ReplaceFirst(CString text, const CString& what, const CString& with) {
  const std::size_t at = text.find(what);
  if (at != CString::npos) text.replace(at, what.size(), with);
  return text;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  QWidget* widget = ExchangeWidget(pDX, id);
  if (widget == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = GetControlText(widget);
  } else {
    SetControlText(widget, value);
  }
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  QWidget* widget = ExchangeWidget(pDX, id);
  if (widget == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = GetControlText(widget);
    return;
  }
  // As the platform does: the first list entry that begins with the value
  // (in any case) is chosen; with none, the value goes into the edit field.
  QComboBox* combo = qobject_cast<QComboBox*>(widget);
  if (combo != nullptr) {
    const QString prefix = ToQString(value);
    for (int i = 0; i < combo->count(); ++i) {
      if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
        if (CComboBox* pCombo = dynamic_cast<CComboBox*>(pDX->m_pDlgWnd->GetDlgItem(id))) {
          pCombo->SetCurSel(i);
          return;
        }
      }
    }
  }
  SetControlText(widget, value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
  if (pDX == nullptr || pDX->m_bFailed) return;
  if (!pDX->m_bSaveAndValidate) {
    // The limit stops typing only in an edit control; a combo box's text is
    // checked here on reading alone, so a longer text gets the warning.
    QWidget* control = ControlWidget(pDX->m_pDlgWnd, pDX->m_idLastControl);
    if (qobject_cast<QComboBox*>(control) == nullptr) {
      SetTextLimit(control, maxChars);
    }
    return;
  }
  if (TextLength(value) > maxChars) {  // characters, as typing counts them
    const CString text = ReplaceFirst("Please enter no more than %1 characters.", "%1", std::to_string(maxChars));
    ShowMessageBox(pDX->m_pDlgWnd, text, CString(), MB_ICONWARNING);
    pDX->m_bFailed = true;
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  if (pDX == nullptr || pDX->m_pDlgWnd == nullptr) return;
  pDX->m_idLastControl = id;
  CWndImpl* dlgImpl = pDX->m_pDlgWnd->GetImpl();
  if (dlgImpl == nullptr) return;
  auto it = dlgImpl->m_controlsById.find(id);
  if (it == dlgImpl->m_controlsById.end()) return;
  CWndImpl* current = control.GetImpl();
  if (current != nullptr && current->m_pControlInfo == it->second) return;  // bound already
  CWndImpl::Attach(&control, MakeControlImpl(&control, it->second, id));
  CWndImpl::SetParent(&control, pDX->m_pDlgWnd);
  dlgImpl->m_boundControls.push_back(&control);
}

CDialog::CDialog(int templateId, CWnd* pParent) : m_nTemplateId(templateId) { m_pParent = pParent; }

CDialog::~CDialog() = default;

CDialog::ModalHook CDialog::SetModalHook(ModalHook hook) {
  ModalHook previous = std::move(TheModalHook());
  TheModalHook() = std::move(hook);
  return previous;
}

bool CDialog::CreateFromTemplate(CWnd* pParent, bool bModal) {
  const CDialogTemplate* tmpl = FindDialogTemplate(m_nTemplateId);
  if (tmpl == nullptr) return false;
  // One object never has two windows.
  if (m_pImpl != nullptr) DestroyWindow();
  if (pParent != nullptr) m_pParent = pParent;
  CWnd* pOwner = m_pParent;
  if (pOwner == nullptr || !pOwner->IsWindow()) {
    // No owner given: the application's main window owns it, as on the
    // platform.
    CWinApp* pApp = AfxGetApp();
    pOwner = nullptr;
    if (pApp != nullptr && pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd != this && pApp->m_pMainWnd->IsWindow()) {
      pOwner = pApp->m_pMainWnd;
    }
  }
  m_bModal = bModal;
  m_bEnded = false;
  m_nModalResult = 0;
  CreateDialogWindow(this, *tmpl, pOwner);
  if (bModal) m_pImpl->m_pFrame->setWindowModality(Qt::ApplicationModal);
  CRect before;
  GetWindowRect(&before);
  // As on the platform, an initialisation that returns true leaves the
  // choice of the first focus to the library.
  if (OnInitDialog() && IsWindow()) FocusFirstControl(this, *tmpl);
  if (IsWindow()) MarkEnterButton(this);
  // As the platform's library does, a modal dialog that its initialisation
  // neither showed nor moved is centred on its owner (on the screen when
  // the owner is hidden or there is none).
  if (bModal && IsWindow() && !(tmpl->style & WS::VISIBLE) && !IsWindowVisible()) {
    CRect after;
    GetWindowRect(&after);
    if (after.left == before.left && after.top == before.top) CenterWindow(pOwner);
  }
  if (!bModal && IsWindow() && (tmpl->style & WS::VISIBLE)) ShowWindow(SW_SHOW);
  return true;
}

bool CDialog::Create(CWnd* pParent) { return CreateFromTemplate(pParent, false); }

int CDialog::DoModal() {
  if (!CreateFromTemplate(nullptr, true)) return -1;
  if (!m_bEnded && IsWindow()) ShowWindow(SW_SHOW);
  if (!m_bEnded && IsWindow()) {
    ModalHook hook = TheModalHook();  // a copy: the hook may replace itself
    if (hook) hook(*this);
  }
  if (!m_bEnded && IsWindow()) {
    QEventLoop loop;
    CWndImpl* impl = m_pImpl.get();
    impl->m_pModalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (m_pImpl.get() == impl) impl->m_pModalLoop = nullptr;
  }
  const int result = m_bEnded ? m_nModalResult : -1;
  DestroyWindow();
  m_bModal = false;
  return result;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  m_bEnded = true;
  if (!m_bModal) {
    DestroyWindow();
    return;
  }
  // The modal loop ends; DoModal destroys the window once it returns.
  if (IsWindow()) {
    HideFrame(m_pImpl->m_pFrame);
    if (m_pImpl->m_pModalLoop != nullptr) m_pImpl->m_pModalLoop->quit();
  }
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
  if (!IsWindow()) return false;
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::OnOK() {
  if (!UpdateData(true)) return;  // the dialog stays open on a failed check
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnCommand(int id) {
  switch (id) {
    case IDOK: OnOK(); return true;
    case IDCANCEL: OnCancel(); return true;
    default: return false;
  }
}
