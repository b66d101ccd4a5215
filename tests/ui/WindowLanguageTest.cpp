// The language the windows are built in: Czech windows with Qt's own Czech translation installed,
// as the program installs it, look exactly as without it, while Qt's standard buttons speak Czech.

#include <QApplication>
#include <QImage>
#include <QTranslator>

#include "tests/support/WindowLanguage.h"
#include "tests/ui/WindowsTestSupport.h"

namespace ferolka::test {
namespace {

// Every window of a fresh set, grabbed at its design size.
std::vector<QImage> GrabbedWindows() {
    auto state = std::make_unique<ProgramState>();
    ScriptedFileDialogs dialogs;
    ProgramWindows windows = CreateProgramWindows(*state, dialogs);
    std::vector<QImage> pictures;
    for (QWidget* window :
         {static_cast<QWidget*>(windows.Zakladni.get()), static_cast<QWidget*>(windows.Vstup),
          static_cast<QWidget*>(windows.Oprogramu), static_cast<QWidget*>(windows.Prevody),
          static_cast<QWidget*>(windows.Pruzina), static_cast<QWidget*>(windows.Ladeni)}) {
        window->show();
        // Grabbed once it is settled (two grabs alike): on a loaded machine a window can still be
        // laying itself out after the first round of events.
        QImage picture;
        for (int attempt = 0; attempt < 20; ++attempt) {
            QApplication::processEvents();
            QImage next = window->grab().toImage();
            if (next == picture) break;
            picture = std::move(next);
        }
        pictures.push_back(picture);
        window->hide();
    }
    return pictures;
}

TEST(WindowLanguage, QtsCzechTranslationChangesNoCzechWindow) {
    // A blinking text cursor would make two grabs differ by when they were taken, not by the
    // translation: on a loaded machine the cursor's half-second can pass between show and grab.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    struct RestoreFlash {
        int Time;
        ~RestoreFlash() { QApplication::setCursorFlashTime(Time); }
    } restore{flashTime};
    ScopedWindowLanguage czech(Language::Czech);
    ASSERT_TRUE(czech.Loaded) << "Qt's Czech translation was not found at "
                              << QtTranslationFile(Language::Czech).toStdString();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
    const std::vector<QImage> translated = GrabbedWindows();

    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    const std::vector<QImage> untranslated = GrabbedWindows();

    ASSERT_EQ(translated.size(), untranslated.size());
    for (std::size_t i = 0; i < translated.size(); ++i)
        EXPECT_TRUE(translated[i] == untranslated[i]) << "window " << i;
}

} // namespace
} // namespace ferolka::test
