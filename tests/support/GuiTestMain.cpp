#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // What the windows remember (QSettings: the file dialogs' folder, Qt's own dialog state)
    // goes to a scratch folder of this run, never into the user's settings.
    QTemporaryDir settings;
    if (!settings.isValid() || !qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit())) return 1;
    // QApplication sets the C locale from the environment, as in the program itself.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
