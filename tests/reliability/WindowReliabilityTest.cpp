// The calculation window under the same faults as the commands beneath it: saves that the file
// system refuses, and a soak of random parameter sets typed into the fields, each calculated,
// plotted on a random pair of axes, zoomed at random, and now and then saved and loaded back.
// Run under the sanitizers this takes the graph through shots of every shape.

#include <string>
#include <vector>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "files/FilePath.h"
#include "files/ReportWriter.h"
#include "graph/GraphImage.h"
#include "tests/reliability/RandomParameterSets.h"
#include "tests/reliability/ReliabilityTestSupport.h"
#include "tests/reliability/ScratchFolder.h"
#include "tests/ui/WindowsTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;
namespace fs = std::filesystem;

namespace {

const std::string OldReport = "\r\n       *** an earlier report ***\r\n";
const char* const LongCzechName = "Výstup pro pušku Slavia 630 č. 2 – léto.txt";

class WindowReliabilityTest : public WindowsTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.IsValid());
        OpenCalculationWindow();
    }

    fs::path Dir() const { return scratch_.Path(); }

    int MemoLineCount() { return Memo()->toPlainText().isEmpty() ? 0 : Memo()->document()->blockCount(); }

    FieldTexts Fields() {
        FieldTexts texts;
        for (int i = 0; i < InputFieldCount; ++i)
            texts[i] = VstupField(i + 1)->text().toStdString();
        return texts;
    }
    void SetFields(const FieldTexts& texts) {
        for (int i = 0; i < InputFieldCount; ++i)
            VstupField(i + 1)->setText(QString::fromStdString(texts[i]));
    }

    // Saves through the save button and the dialog; the message shown ("" for none).
    std::string SaveAs(const fs::path& path) {
        const size_t shown = presenter_.Shown.size();
        dialogs_.SaveAnswers.push_back(PathToQString(path));
        Click(VstupButton("Button7"));
        return presenter_.Shown.size() == shown ? "" : presenter_.Shown.back();
    }
    std::string LoadFrom(const fs::path& path) {
        const size_t shown = presenter_.Shown.size();
        dialogs_.OpenAnswers.push_back(PathToQString(path));
        Click(VstupButton("Button1"));
        return presenter_.Shown.size() == shown ? "" : presenter_.Shown.back();
    }

    // The report the window's fields and the last calculation give.
    std::string ExpectedReport() {
        return BuildReport(Find<QLineEdit>(windows_.Vstup, "Edit33")->text().toStdString(), Fields(),
                           DecimalSeparator(), state_->Summary, MuzzleVelocity(state_->History))
            .Bytes;
    }

    ScratchFolder scratch_;
};

TEST_F(WindowReliabilityTest, RefusedSavesKeepTheOldReportAndShowTheMessage) {
    TypeReferenceGun();
    Click(VstupButton("Button3"));
    ASSERT_TRUE(presenter_.Shown.empty());
    const QString memo = Memo()->toPlainText();

    // A bad field, over an existing report in an ordinary folder.
    const fs::path plain = Dir() / "Zprávy";
    fs::create_directory(plain);
    WriteBytes(plain / LongCzechName, OldReport);
    const QString step = VstupField(16)->text();
    const std::string wrongStep = std::string("0") + OtherSeparator() + "01";
    VstupField(16)->setText(QString::fromStdString(wrongStep));
    EXPECT_EQ(SaveAs(plain / LongCzechName), "'" + wrongStep + "' is not a valid floating point value");
    EXPECT_EQ(ReadBytes(plain / LongCzechName), OldReport);
    VstupField(16)->setText(step);

    // A read-only folder.
    fs::path readOnly = scratch_.SmallDisk("jen ke čtení", 64);
    if (!readOnly.empty()) {
        WriteBytes(readOnly / LongCzechName, OldReport);
        ASSERT_TRUE(RemountReadOnly(readOnly));
    } else {
        readOnly = Dir() / "jen ke čtení";
        WriteBytes(readOnly / LongCzechName, OldReport);
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        scratch_.RestorePermissionsOf(readOnly);
    }
    const bool readOnlyBinds = !std::ofstream(readOnly / "zkouška").good();
    if (readOnlyBinds) {
        EXPECT_EQ(SaveAs(readOnly / LongCzechName), ReportNotSavedText);
        EXPECT_EQ(ReadBytes(readOnly / LongCzechName), OldReport);
        EXPECT_EQ(FolderEntries(readOnly), std::vector<std::string>{LongCzechName});
    }

    // A full disk; where none can be had, a write cut short stands in.
    const fs::path full = scratch_.SmallDisk("plný disk", 32);
    if (!full.empty()) {
        WriteBytes(full / LongCzechName, OldReport);
        ASSERT_TRUE(FillDisk(full));
        EXPECT_EQ(SaveAs(full / LongCzechName), ReportNotSavedText);
        EXPECT_EQ(ReadBytes(full / LongCzechName), OldReport);
        EXPECT_EQ(FolderEntries(full), (std::vector<std::string>{LongCzechName, "výplň"}));
    }
    {
        const FileSizeLimit limit(512);
        EXPECT_EQ(SaveAs(plain / LongCzechName), ReportNotSavedText);
    }
    EXPECT_EQ(ReadBytes(plain / LongCzechName), OldReport);
    EXPECT_EQ(FolderEntries(plain), std::vector<std::string>{LongCzechName});

    // None of it touched the window.
    EXPECT_EQ(Memo()->toPlainText(), memo);
    EXPECT_TRUE(VstupButton("Button7")->isEnabled());

    // With room again, the whole report under the whole long name, and it loads back.
    EXPECT_EQ(SaveAs(plain / LongCzechName), "");
    EXPECT_EQ(ReadBytes(plain / LongCzechName), ExpectedReport());
    EXPECT_EQ(FolderEntries(plain), std::vector<std::string>{LongCzechName});
    const FieldTexts typed = Fields();
    for (int i = 1; i <= InputFieldCount; ++i)
        VstupField(i)->setText("0");
    EXPECT_EQ(LoadFrom(plain / LongCzechName), "");
    EXPECT_EQ(Fields(), typed);
}

TEST_F(WindowReliabilityTest, RandomParameterSetsThroughTheWindow) {
    constexpr int SetCount = 2000;
    Random random(7031);
    auto* graf0 = Find<GraphImage>(windows_.Vstup, "Graf0");
    const QList<QRadioButton*> yItems =
        windows_.Vstup->findChildren<QRadioButton*>(QRegularExpression("^RadioGroup1Item"));
    const QList<QRadioButton*> xItems =
        windows_.Vstup->findChildren<QRadioButton*>(QRegularExpression("^RadioGroup2Item"));
    ASSERT_EQ(yItems.size(), 6);
    ASSERT_EQ(xItems.size(), 2);
    const fs::path report = Dir() / LongCzechName;
    int completed = 0;

    for (int n = 0; n < SetCount; ++n) {
        const ParameterSet set = DrawSet(random, DecimalSeparator());
        SCOPED_TRACE(testing::Message() << "set " << n);
        SetFields(set.Fields);

        const int memoLines = MemoLineCount();
        const size_t shown = presenter_.Shown.size();
        Click(VstupButton("Button3"));
        if (presenter_.Shown.size() == shown) {
            ++completed;
            ASSERT_EQ(MemoLineCount(), memoLines + 7);
        } else {
            ASSERT_EQ(presenter_.Shown.size(), shown + 1);
            ASSERT_TRUE(IsProgramMessage(presenter_.Shown.back(), set.Fields)) << presenter_.Shown.back();
            ASSERT_EQ(MemoLineCount(), memoLines);
        }
        const size_t afterCalculation = presenter_.Shown.size();

        // Another pair of axes, then a zoom between two random points and now and then back.
        Click(yItems[random.Below(6)]);
        Click(xItems[random.Below(2)]);
        const QPoint from(random.Below(graf0->width()), random.Below(graf0->height()));
        const QPoint to(random.Below(graf0->width()), random.Below(graf0->height()));
        QTest::mousePress(graf0, Qt::LeftButton, {}, from);
        QTest::mouseMove(graf0, to);
        QTest::mouseRelease(graf0, Qt::LeftButton, {}, to);
        if (random.Chance(0.3))
            QTest::mouseDClick(windows_.Vstup->windowHandle(), Qt::LeftButton, {},
                               graf0->mapTo(windows_.Vstup, to));
        ASSERT_EQ(presenter_.Shown.size(), afterCalculation) << presenter_.Shown.back();
        for (const QString& text : {Find<QLineEdit>(windows_.Vstup, "Edit17")->text(),
                                    Find<QLineEdit>(windows_.Vstup, "Edit18")->text()})
            ASSERT_FALSE(HasNonFiniteText(text.toStdString())) << text.toStdString();

        // Every 20th set saved and loaded back once a calculation has completed.
        if (n % 20 == 0 && VstupButton("Button7")->isEnabled()) {
            const size_t before = presenter_.Shown.size();
            const std::string message = SaveAs(report);
            if (message.empty()) {
                ASSERT_EQ(ReadBytes(report), ExpectedReport());
                ASSERT_EQ(LoadFrom(report), "");
            } else {
                ASSERT_TRUE(IsProgramMessage(message, set.Fields)) << message;
            }
            presenter_.Shown.resize(before);
        }
        if (n % 50 == 49) Click(VstupButton("Button2"));
    }
    EXPECT_GT(completed, SetCount / 4);
    EXPECT_EQ(FolderEntries(Dir()), std::vector<std::string>{LongCzechName});
}

} // namespace
