// RunWithProgress: a long job on a worker thread while the program stays
// responsive, as a progress window would run it.  If the job is not done
// after a short delay, a small window says what is going on ("Laying out
// 959 states... Esc cancels") with a moving bar and a Cancel button; Esc or
// Cancel gives up waiting.
//
// The job must touch only what it owns (capture shared data by value): once
// the wait is cancelled it may still run, and is left to finish on its own,
// its result unread.  It must not use the window system either.  Jobs that
// share a resource take turns themselves (a mutex inside the job).
#pragma once

#include <functional>

#include "winlib/Types.h"

class CWnd;

enum class JobOutcome { Done, Cancelled };

// The delay before the progress window shows, in milliseconds.
constexpr int kProgressDelayMs = 200;

// Runs `job` on a worker thread and waits for it: the window system's
// events are served meanwhile (clicks and keys are held back until the
// progress window shows; from then on they go only to it).  `text` is the
// progress window's message, `pParent` its owner (may be null).  Done when
// the job has finished (it has then run completely); Cancelled when the
// user cancelled first (the job may still be running).
JobOutcome RunWithProgress(CWnd* pParent, const CString& text, std::function<void()> job);
