#include <gmock/gmock.h>

#include "engine/render/draw_queue.h"

// The sanitizer runtime asks for this very name.
extern "C" const char* __ubsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Every drawn frame of every test makes afresh what it copies from the frame before, and logs a difference.
    engine::DrawQueue::SetChecksKeptRecords(true);
    return RUN_ALL_TESTS();
}
