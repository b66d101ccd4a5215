#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // QApplication sets the C locale from the environment, as in the program itself.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
