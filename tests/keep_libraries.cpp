// Linked into sanitized builds only. The graphics driver keeps some memory for good; once it is unloaded nothing
// points at that any more, and the leak check would blame the game.
extern "C" int dlclose(void*) { return 0; }
