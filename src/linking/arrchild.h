#pragma once
// The children order editor.

#include "core/app.h"

namespace kledg {

// Lets the user renumber the children of marriage mrin, taken from the family group table
// (positions 5-24, which show that marriage), and on F9 saves the new order in MAR::CHILD;
// Esc leaves without a change. With mrin 0 nothing is ever written.
void ARRCHILD(App& app, int mrin);

}  // namespace kledg
