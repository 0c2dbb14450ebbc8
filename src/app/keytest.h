#pragma once
// kledg --keytest: shows the name of every key as the program receives it, to check that a
// terminal delivers function keys, Alt letters and Ctrl letters. Ctrl-X ends it.

#include "screen/terminal.h"

namespace kledg {

void run_keytest(Terminal& term);

}  // namespace kledg
