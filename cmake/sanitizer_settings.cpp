// What the leak checker needs to know about the system's drivers. It is linked only into sanitized programs.

/// A driver that is unloaded takes the pointers to its caches along, which would then be reported as leaks.
extern "C" int dlclose(void*) {
  return 0;
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
