#include <gmock/gmock.h>

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The GL driver keeps caches in its globals. If closing a window unloaded it, the leak checker would report them.
extern "C" int dlclose(void*) {
    return 0;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
