// The text form of a production and its syntax checks.
#pragma once

#include "grammar/Types.h"

// `text` with every blank (character 32) removed.
CString RemoveBlanks(const CString& text);

// The syntax checks run on every production a grammar stores.  True when
// `text` passes; otherwise false and `reason` holds the first failed check's
// message.  `reason` is written only on refusal.
bool CheckProduction(const CString& text, CString& reason);

// The stricter checks run on what the user typed: also refuses a '-' or '>'
// standing before the arrow, with messages that name the character.
bool CheckEnteredProduction(const CString& text, CString& reason);
