// Nfa.h compiles on its own: it is the first and only include here.
#include <gtest/gtest.h>

#include "automata/Nfa.h"

TEST(HeaderAlone, Nfa) { SUCCEED(); }
