#include <gmock/gmock.h>

// The sanitizer runtime asks for this very name.
extern "C" const char* __ubsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
