// SDL's video keeps a D-Bus connection (input methods) that it never shuts down: allocations of
// libdbus still held at exit are not the front-end's leaks.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
