// The common part of the two one-letter entry dialogs (Add To Variables and
// Add To Terminals): an edit field, an OK button that accepts the field's
// first character when it is a letter of the right case and leaves it
// pending, and a Cancel button that drops the pending letter.
#pragma once

#include "app/grammar/InputDlg.h"
#include "grammar/Types.h"

class CSymbolEntryDlg : public CInputDlg {
 public:
  CString m_strSymbol;  // text of the edit field, as last exchanged

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // OK: accepts the first character of the field or says why not.
  void OnAccept() override;
  // Cancel: nothing stays pending.
  void OnDrop() override;

 protected:
  // What distinguishes the two dialogs.
  struct Kind {
    int templateId;
    int fieldId;
    int okId;
    int cancelId;
    int maxChars;           // length of the field
    bool (*accepts)(char);  // the letter test
    const char* refusal;    // message when the test fails
  };
  CSymbolEntryDlg(const Kind& kind, CWnd* pParent);
  // The derived dialog's pending letter ('@' when none).
  virtual char& Pending() = 0;

 private:
  Kind m_kind;
};
