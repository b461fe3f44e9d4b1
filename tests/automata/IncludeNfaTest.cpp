// Nfa.h compiles on its own: it is the first and only include here.
#include "automata/Nfa.h"

#include <gtest/gtest.h>

TEST(HeaderAlone, Nfa) { SUCCEED(); }
