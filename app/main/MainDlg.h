// The main window: owns the working grammar and one object of every child
// window, and carries out the menu commands.
#pragma once

#include <functional>
#include <memory>

#include "app/automata/DfaDlg.h"
#include "app/automata/NfaDlg.h"
#include "app/grammar/EditGrammarDlg.h"
#include "app/grammar/NewGrammarDlg.h"
#include "app/grammar/SummaryDlg.h"
#include "app/language/CompareDlg.h"
#include "app/language/LanguageFactsDlg.h"
#include "app/language/MultipleRunDlg.h"
#include "app/main/AboutDlg.h"
#include "app/main/KeyboardHelpDlg.h"
#include "app/main/RecentFileList.h"
#include "app/main/SplashWnd.h"
#include "app/substrings/DerivationTreeDlg.h"
#include "app/substrings/StringDlg.h"
#include "app/substrings/SubstringsDlg.h"
#include "grammar/Grammar.h"
#include "grammar/GrammarHistory.h"
#include "substrings/SubstringRunResult.h"
#include "winlib/Dialog.h"
#include "winlib/Gdi.h"

// What a command that needs a grammar says when there is none yet.
inline constexpr const char* kNoGrammarYet =
    "You should first enter a grammar: with Grammar > New, New from Expression or Open.";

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
  // The language commands, Save and Compare With take the working grammar
  // once it has a start variable; a start without productions is the
  // grammar of the empty language.  Otherwise (after TakeOverNewGrammar)
  // says kNoGrammarYet with `caption` and gives false.
  bool HaveGrammar(const char* caption);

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
  // Draws the DFA of `grammar` (right-linear), not the working grammar's,
  // into the DFA window, created anew; false, after telling why, when it
  // needs more than MAX_DFA_STATES states.
  bool ShowDfaOfGrammar(const CGrammar& grammar);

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

  // Expressions and conversions (MainDlgExpressionCommands.cpp).  New from
  // Expression and the three conversions replace the working grammar as
  // New + OK does, after the unsaved-changes question; a refusal changes
  // nothing.
  void OnNewFromExpression();
  void OnShowExpression();
  void OnConvertToRightLinear();
  void OnConvertToLeftLinear();
  void OnSmallestGrammar();
  // Makes `grammar` the working grammar, belonging to no file, and shows
  // its summary; open automaton windows follow it.  The grammar as it was
  // becomes the undo step `name`.
  void AdoptGrammar(const CGrammar& grammar, const CString& name);
  CString m_strLastExpression;  // the text New from Expression opens with
  // Answers about languages (MainDlgLanguageCommands.cpp).
  CCompareDlg m_dlgCompare;
  CLanguageFactsDlg m_dlgFacts;
  CMultipleRunDlg m_dlgMultipleRun;
  void OnCompareWith();
  void OnLanguageFacts();
  void OnMultipleRun();
  // Draws the derivation tree of `text` (the empty string as "") from
  // `grammar` in the tree window; false after telling why when it has none.
  bool ShowDerivationOf(const CGrammar& grammar, const CString& text);
  // Runs `text` on the DFA of `grammar` in the DFA window: the working
  // grammar's window as it is (opened first when it is closed) when
  // `grammar` is the working grammar and right-linear; otherwise the DFA of
  // `grammar` (a left-linear one converted to right-linear first, as
  // orvex-cli show does) is drawn into the window.  False, after telling
  // why, when the DFA cannot be shown.
  bool RunOnDfaOf(const CGrammar& grammar, const CString& text);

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
  // unsaved changes true at once.  Changes that cannot be saved (a grammar
  // without a start variable) are offered for discarding instead, so that
  // no command, Exit above all, waits on a save that cannot happen.
  bool QuerySaveChanges();
  // The caption: "Orvex", or the file name (or Untitled), a leading '*'
  // while there are unsaved changes, and " — Orvex".
  void UpdateTitle();

  // Undo and Redo of the working grammar (MainDlgUndoCommands.cpp).
  //
  // A command that replaces the working grammar (a conversion, say) makes
  // one call and nothing else:
  //     ReplaceWorkingGrammar(converted, "Convert to Right-Linear");
  // The grammar as it was becomes a step of the undo history under that
  // name (Grammar > "Undo Convert to Right-Linear", Ctrl+Z); the new
  // grammar is the working grammar of the same file, unsaved; the String
  // dialog checks against its terminals, an open summary shows it, and the
  // open automaton windows are rebuilt.  A New grammar still pending is
  // taken over first (a step of its own).  Whether to ask "Save changes to
  // the grammar?" before is the command's choice (QuerySaveChanges).
  void ReplaceWorkingGrammar(const CGrammar& grammar, const CString& name);
  // The step alone, for the commands that set the grammar and its file
  // themselves (Open, Edit's OK, the take-over of a New grammar): keeps the
  // working grammar and its file as they are now under `name`.  Call it
  // just before the change.
  void RecordGrammarStep(const CString& name);
  void OnUndo();  // Grammar > Undo, Ctrl+Z
  void OnRedo();  // Grammar > Redo, Ctrl+Shift+Z or Ctrl+Y
  // A New grammar waiting to be taken over counts as the step "New".
  bool CanUndo() const;
  bool CanRedo() const;
  CString UndoName() const;  // "Open"; empty when there is nothing to undo
  CString RedoName() const;
  // Names, greys or enables Undo and Redo in the Grammar menu.
  void UpdateUndoItems();
  CGrammarHistory m_history;

  // Grammar > Open Recent (MainDlgRecentCommands.cpp): the files last
  // opened or saved, newest first.
  CRecentFileList m_recentFiles;
  void OnOpenRecent(int index);  // a file that has gone is removed, with a message
  void OnClearRecent();
  void AddRecentFile(const CString& path);
  void UpdateRecentItems();
  // Makes `change` to the list, on the list as the settings file has it
  // now when settings are kept, and writes the result at once.
  void ChangeRecentFiles(const std::function<void()>& change);

  // Settings kept between runs (MainDlgSettings.cpp): the recent files, the
  // last folder of Open and Save As, the main window's place and the
  // automaton windows' layout.  Read at start-up and written as they change
  // only when m_bKeepSettings is set: the program sets it, the window tests
  // leave it off so that no test sees what another left behind.
  bool m_bKeepSettings = false;
  void LoadSettings();
  void SaveSettings();  // what is written only at the end: the window's place, the layout
  void LoadRecentFiles();
  void SaveRecentFiles();
  // The folder of `path` becomes the folder Open and Save As offer first.
  void NoteLastFolder(const CString& path);
  CString m_strLastFolder;  // empty: the current folder

 private:
  // The working grammar and its file as the undo history keeps them, and
  // the way back to one (the windows follow).
  CGrammarSnapshot CaptureGrammarState() const;
  void RestoreGrammarState(const CGrammarSnapshot& state);

  std::shared_ptr<const CSubstringRunResult> m_substringRun;  // held while the browser or the tree is open
};
