// Linked into sanitized builds only, so that the leak check blames the game for its own leaks alone.

/// The graphics driver keeps some memory for good, and once it is unloaded nothing points at that any more.
extern "C" int dlclose(void*) { return 0; }

/// SDL leaves D-Bus running at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus"; }

/// A suppression that was used is expected, so it is not reported on the way out: programs that must say one
/// line would otherwise say several.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
