// The GL driver keeps caches in its globals. If closing a window unloaded it, the leak checker would report them.
extern "C" int dlclose(void*) {
    return 0;
}

// With a real window SDL connects to the desktop's message bus, whose library loses one buffer for good.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier): the runtime asks for it
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
