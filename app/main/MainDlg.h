// The main window: owns the working grammar and one object of every child
// window, and carries out the menu commands.
#pragma once

#include <memory>

#include "app/automata/DfaDlg.h"
#include "app/automata/NfaDlg.h"
#include "app/grammar/EditGrammarDlg.h"
#include "app/grammar/NewGrammarDlg.h"
#include "app/grammar/SummaryDlg.h"
#include "app/main/AboutDlg.h"
#include "app/main/KeyboardHelpDlg.h"
#include "app/main/SplashWnd.h"
#include "app/substrings/DerivationTreeDlg.h"
#include "app/substrings/StringDlg.h"
#include "app/substrings/SubstringsDlg.h"
#include "grammar/Grammar.h"
#include "substrings/SubstringRunResult.h"
#include "winlib/Dialog.h"
#include "winlib/Gdi.h"

class CMainDlg : public CDialog {
 public:
  explicit CMainDlg(CWnd* pParent = nullptr);
  ~CMainDlg() override;

  CEditGrammarDlg m_dlgEdit;
  CDerivationTreeDlg m_dlgDerivationTree;
  bool m_bNewGrammarPending = false;  // the New dialog's grammar waits to be taken over
  CSubstringsDlg m_dlgSubstrings;
  CStringDlg m_dlgString;
  CGrammar m_grammar;  // the working grammar
  CDfaDlg m_dlgDfa;
  CString m_strString;      // the string last searched for substrings
  CBitmap m_bmpBackground;  // the start-up picture
  CSplashWnd m_wndSplash;
  bool m_bFirstInit = true;  // until the picture and splash are shown
  CNfaDlg m_dlgNfa;
  HICON m_hIcon;
  CSummaryDlg m_dlgSummary;
  CNewGrammarDlg m_dlgNewGrammar;
  CKeyboardHelpDlg m_dlgKeyboardHelp;  // Help > Keyboard Shortcuts

  // Help: the keyboard shortcuts window (F1) and the user guide in the
  // desktop's browser.
  void OnKeyboardHelp();
  void OnUserGuide();

  // The grammar file.  "Unsaved changes" means that the working grammar (a
  // New grammar still waiting to be taken over counts) differs from
  // m_grammarSaved; at start both are empty, so nothing is unsaved.
  CString m_strPathName;     // the file last opened or saved; empty: none
  CString m_strFileHeader;   // that file's opening comment lines, written back on save
  CGrammar m_grammarSaved;   // the grammar as last opened or saved (empty: none)
  CString m_strOpenAtStart;  // the file named on the command line, opened once the window is up

  bool OnInitDialog() override;
  void OnPaint() override;
  void OnSysCommand(unsigned id) override;
  bool OnCommand(int id) override;
  void OnTimer(unsigned id) override;
  // Exit and Enter (OnOK), Esc and the close box (OnCancel) offer unsaved
  // changes for saving first.
  void OnOK() override;
  void OnCancel() override;

  // Copies the New dialog's grammar in when one is pending.
  void TakeOverNewGrammar();

  // Grammar and string commands.
  void OnNew();
  void OnEdit();
  void OnSummaryInfo();
  void OnStringAccept();
  void RefreshStringTerminals();

  // Automaton commands.
  void OnNfaShow();
  void OnDfaShow();
  void OnDfaMinimize();
  // Called after every change of the working grammar (Edit's OK, Open,
  // New + OK, and any later command that replaces the grammar): each open
  // automaton window is built anew for the grammar as its command builds
  // it (the DFA window plain or minimised as it was), or closed, without a
  // message, where that command would now be refused.
  void RebuildAutomatonWindows();

  // Substring commands.
  void OnSubstringsAccepted();
  // Opens the derivation tree window on accepted substring `index` of the
  // run the browser shows (the browser's Derivation Tree button).
  void ShowDerivationTree(int index);
  // Called when the browser or the tree window has closed: once neither is
  // open, nothing can show the last run any more, and it is freed.
  void ReleaseClosedSubstringRun();
  // The last run: its candidates (m_strSubstrings, m_nSubstrings), accepted
  // strings and derivations; null while no window shows one.
  const std::shared_ptr<const CSubstringRunResult>& GetSubstringRun() const { return m_substringRun; }

  void OnAbout();

  // Grammar files.
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  // Opens `path` as the working grammar, as New + OK would make it; a file
  // that cannot be read or holds errors is refused with one message and
  // nothing changes.  True when opened.
  bool OpenGrammarFile(const CString& path);
  // Saves the working grammar to its file, asking for a name when it has
  // none or `bAskName` is set.  False (after saying why, unless the user
  // cancelled) when nothing was saved.
  bool SaveGrammar(bool bAskName);
  // True when the working grammar differs from the one last opened or saved.
  bool IsModified() const;
  // With unsaved changes asks "Save changes to the grammar?": true to go on
  // (saved, or No), false to stop (Cancel, or the save failed).  Without
  // unsaved changes true at once.
  bool QuerySaveChanges();
  // The caption: "Orvex", or the file name (or Untitled), a leading '*'
  // while there are unsaved changes, and " — Orvex".
  void UpdateTitle();

 private:
  std::shared_ptr<const CSubstringRunResult> m_substringRun;  // held while the browser or the tree is open
};
