// Dfa.h compiles on its own: it is the first and only include here.
#include "automata/Dfa.h"

#include <gtest/gtest.h>

TEST(HeaderAlone, Dfa) { SUCCEED(); }
