// Linked into sanitized programs only, so that the leak checker reports our leaks and not the system's.

// A graphics driver keeps some memory for good, which would look lost once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }

// D-Bus, which only SDL talks to, loses a block of its own when a window opens.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
