// Linked into sanitized programs only, so that the leak checker reports our leaks and not the system's.

// A graphics driver keeps some memory for good, which would look lost once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }

// D-Bus, which only SDL talks to, loses a block of its own when a window opens.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

// The checker's own list of thread-local blocks that the graphics driver's libraries asked for on the fly goes wrong
// in some layouts, and reading it at exit then crashes the checker. Those blocks are still found through the threads'
// own storage, which it goes on scanning.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
