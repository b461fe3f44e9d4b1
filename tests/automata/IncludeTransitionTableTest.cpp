// TransitionTable.h compiles on its own: it is the first and only include here.
#include <gtest/gtest.h>

#include "automata/TransitionTable.h"

TEST(HeaderAlone, TransitionTable) { SUCCEED(); }
