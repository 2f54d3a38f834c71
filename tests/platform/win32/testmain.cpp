// The tests' main: GoogleTest's, and between tests a quit that one test's end of the program
// left waiting is taken away, so that it does not end the next test's loops.

#include <gtest/gtest.h>

#include "win32api.h"

namespace {

class DropLeftoverQuit : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        MSG message;
        while (::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DropLeftoverQuit);
    return RUN_ALL_TESTS();
}
