#include <clocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Take the C locale from the environment the way the windowed program does, so the
    // Czech run shows whether any number is formatted or parsed through the C locale.
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
