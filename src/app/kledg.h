#pragma once
// The program as the terminal runs it.

#include "core/app.h"

namespace kledg {

// The program: OPENFILES, then the home screen, then the last commit. A failure is returned
// for the caller to report once the terminal is given back.
Status KLEDG(App& app);

}  // namespace kledg
