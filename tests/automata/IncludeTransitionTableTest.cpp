// TransitionTable.h compiles on its own: it is the first and only include here.
#include "automata/TransitionTable.h"

#include <gtest/gtest.h>

TEST(HeaderAlone, TransitionTable) { SUCCEED(); }
