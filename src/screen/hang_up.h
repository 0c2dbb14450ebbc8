#pragma once
// The signals that end a session from outside: the terminal closing (SIGHUP) and a request to
// stop (SIGTERM). They are only noted; the next read for a key then ends the session as the end
// of a key script does, so the open windows close as Esc closes them and what they show is saved.

namespace kledg {

// Installs the handlers. Call it before the curses terminal starts, so curses keeps its own
// handler (which would end the program at once) out.
void catch_hang_up_signals();
// True once SIGHUP or SIGTERM came.
bool hang_up_signalled();

}  // namespace kledg
