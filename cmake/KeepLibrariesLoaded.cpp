// Linked into sanitized programs only. A graphics driver keeps some memory for good, which would look lost once the
// driver is unloaded; left loaded, it needs no suppression that could hide a leak of ours.
extern "C" int dlclose(void*) { return 0; }
