// The whole-character helper moved into the grammar model, where the checks
// of typed productions and grammar files use it too; this header keeps the
// dialogs' include working.
#pragma once

#include "grammar/TypedCharacter.h"
