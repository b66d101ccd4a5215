// The tuning window driven through its real widgets, its results held against ferolka-cli's for
// the same gun: a sweep, a target solved and applied, two shots compared, a string of shots,
// chronograph strings and the fit to them, and the window closed while a long sweep runs.
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "engine/InputFields.h"
#include "graph/ChartView.h"
#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TextLines.h"
#include "tests/ui/WindowsTestSupport.h"

namespace ferolka::test {

namespace {

namespace fs = std::filesystem;

// A number of the command line's output as the window shows it: with the locale's separator.
std::string Local(std::string text) {
    for (char& c : text)
        if (c == '.') c = DecimalSeparator();
    return text;
}

class TuningWindow : public WindowsTest {
  protected:
    void SetUp() override {
        OpenCalculationWindow();
        ASSERT_TRUE(folder_.isValid());
    }

    // Loads an example through "Načti", then opens the tuning window from the menu.
    void OpenWith(const char* example) {
        dialogs_.OpenAnswers.push_back(QString::fromStdString((ExamplesDir / example).string()));
        Click(VstupButton("Button1"));
        ClickMenu(windows_.Vstup, "Ladeni1");
        ASSERT_TRUE(Tuning()->isVisible());
        Click(Control<QPushButton>("takeFields"));
    }

    QWidget* Tuning() { return windows_.Ladeni; }
    template <class W> W* Control(const char* name) { return Find<W>(windows_.Ladeni, name); }
    void ShowTab(const char* page) {
        auto* tabs = Control<QTabWidget>("tabs");
        tabs->setCurrentWidget(Control<QWidget>(page));
    }
    void Choose(const char* combo, const char* fieldName) {
        Control<QComboBox>(combo)->setCurrentIndex(FindInputField(fieldName));
        emit Control<QComboBox>(combo)->activated(FindInputField(fieldName));
    }
    // The rows a table's CSV export writes.
    std::vector<std::string> Exported(const char* button) {
        const QString path = folder_.filePath(QStringLiteral("tabulka.csv"));
        dialogs_.ExportAnswers.push_back(path);
        Click(Control<QPushButton>(button));
        return Lines(ReadBytes(path.toStdString()));
    }
    static bool Settled(const std::function<bool()>& done) { return QTest::qWaitFor(done, 60000); }
    void Calculate() { Click(VstupButton("Button3")); }

    QTemporaryDir folder_;
};

TEST_F(TuningWindow, SweepGivesThePointsOfTheCommandLinesSweep) {
    OpenWith("reference-4.5mm.txt");
    Choose("sweepInput", "BarrelLengthMm");
    TypeInto(Control<QLineEdit>("sweepFrom"), Typed("300"));
    TypeInto(Control<QLineEdit>("sweepTo"), Typed("600"));
    Control<QSpinBox>("sweepCount")->setValue(7);
    Click(Control<QPushButton>("sweepRun"));
    std::vector<std::string> rows;
    ASSERT_TRUE(Settled([&] {
        rows = Exported("sweepSaveCsv");
        return rows.size() == 8 && rows[1].rfind("300,", 0) == 0;
    }));

    const CliResult cli = RunCli(
        {"sweep", (ExamplesDir / "reference-4.5mm.txt").string(), "--vary", "BarrelLengthMm=300:600:7"});
    ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
    const std::vector<std::string> table = Lines(cli.Out);
    ASSERT_EQ(table.size(), 8u);
    for (size_t i = 1; i < table.size(); ++i) {
        // Velocity, energy, pressure, steps and efficiency, as the command line prints them (the
        // CSV writes a point, whatever the locale).
        std::vector<std::string> expected;
        std::istringstream cells(table[i]);
        for (std::string cell; cells >> cell;)
            expected.push_back(cell);
        const std::vector<std::string> got = CsvCells(rows[i]);
        ASSERT_GE(got.size(), 6u) << rows[i];
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(got[k], expected[k]) << "row " << i << " column " << k;
    }
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Shown.front();
}

TEST_F(TuningWindow, TargetEnergyIsSolvedAndAppliedAndTheCalculationGivesIt) {
    OpenWith("reference-4.5mm.txt");
    ShowTab("targetPage");
    Choose("targetInput", "MaxSpringForceN");
    Control<QRadioButton>("targetEnergyOn")->setChecked(true);
    TypeInto(Control<QLineEdit>("targetEnergy"), Typed("7.5"));
    Click(Control<QPushButton>("targetSolve"));
    ASSERT_TRUE(Settled([&] { return Control<QPushButton>("targetApply")->isEnabled(); }))
        << Control<QLabel>("targetResult")->text().toStdString();

    Click(Control<QPushButton>("targetApply"));
    const QString applied = VstupField(12)->text();
    EXPECT_NE(applied, Typed("400"));
    EXPECT_TRUE(applied.contains(QLatin1Char(DecimalSeparator()))) << applied.toStdString(); // the locale's
    Calculate();
    EXPECT_EQ(MemoLines().back(), QStringLiteral(" Energie střely:           7.50  J"));
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Shown.front();
}

TEST_F(TuningWindow, TwoKeptShotsAreOverlaidAndTabled) {
    OpenWith("reference-4.5mm.txt");
    ShowTab("comparePage");
    // Nothing calculated yet: there is no shot to keep.
    Click(Control<QPushButton>("compareAdd"));
    ASSERT_EQ(presenter_.Shown.size(), 1u);
    Calculate();
    Click(Control<QPushButton>("compareAdd"));
    TypeInto(VstupField(12), Typed("500"));
    Calculate();
    Click(Control<QPushButton>("compareAdd"));
    EXPECT_EQ(Control<QListWidget>("compareShots")->count(), 2);

    const QImage picture = Control<ChartView>("compareChart")->Render(QSize(900, 600));
    int red = 0, blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);

    // The table: B's maximum force 100 N above A's, and B's faster shot.
    const std::vector<std::string> rows = Exported("compareSaveCsv");
    ASSERT_GT(rows.size(), 17u);
    EXPECT_EQ(CsvCells(rows[0]), (std::vector<std::string>{"", "A", "B", "B−A"}));
    EXPECT_EQ(CsvCells(rows[12]), (std::vector<std::string>{"Maximální síla [N]", "400", "500", "+100"}));

    Control<QListWidget>("compareShots")->setCurrentRow(0);
    Click(Control<QPushButton>("compareRemove"));
    EXPECT_EQ(Control<QListWidget>("compareShots")->count(), 1);
    Click(Control<QPushButton>("compareClear"));
    EXPECT_EQ(Control<QListWidget>("compareShots")->count(), 0);
}

TEST_F(TuningWindow, StringWithAFixedSeedIsTheCommandLinesSpread) {
    OpenWith("rifle-4.5mm.txt");
    ShowTab("spreadPage");
    Control<QSpinBox>("spreadShots")->setValue(100);
    Control<QSpinBox>("spreadSeed")->setValue(1);
    Click(Control<QPushButton>("spreadRun")); // 2 % on the pellet mass and 10 % on the friction
    auto* figures = Control<QTableWidget>("spreadFigures");
    ASSERT_TRUE(Settled([&] { return figures->rowCount() == 2 && figures->item(0, 1); }));

    const CliResult cli = RunCli({"spread", (ExamplesDir / "rifle-4.5mm.txt").string(), "--shots", "100",
                                  "--sd", "PelletMassG=2", "--sd", "FrictionCoefficient=10", "--seed", "1"});
    ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
    const std::vector<std::string> lines = Lines(cli.Out);
    for (int row = 0; row < 2; ++row) {
        std::vector<std::string> expected;
        std::istringstream cells(lines[2 + row].substr(lines[2 + row].find(']') + 1));
        for (std::string cell; cells >> cell;)
            expected.push_back(Local(cell));
        ASSERT_EQ(expected.size(), 5u);
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(figures->item(row, column + 1)->text().toStdString(), expected[column])
                << "row " << row << " column " << column;
    }
}

TEST_F(TuningWindow, ChronographStringsFitTheBarrelResistanceOfTheCommandLine) {
    OpenWith("reference-4.5mm.txt");
    ShowTab("chronoPage");
    for (const char* file : {"xero-0.51g.csv", "labradar-0.55g.csv", "list-0.68g.txt"}) {
        dialogs_.OpenAnswers.push_back(QString::fromStdString((ExamplesDir / "chrono" / file).string()));
        Click(Control<QPushButton>("chronoOpen"));
    }
    auto* strings = Control<QTableWidget>("chronoStrings");
    ASSERT_EQ(strings->rowCount(), 3);
    // The Xero file gives its weight in grains and the LabRadar file in grams; the list gives none.
    const auto mass = [&](int row) { return static_cast<QDoubleSpinBox*>(strings->cellWidget(row, 4)); };
    EXPECT_NEAR(mass(0)->value(), 0.51, 0.001);
    EXPECT_NEAR(mass(1)->value(), 0.547, 0.001);
    EXPECT_EQ(mass(2)->value(), 0);
    // The chosen string's figures: the list's ten shots, without energy until its mass is known.
    EXPECT_EQ(Control<QTableWidget>("chronoFigures")->rowCount(), 1);
    Click(Control<QPushButton>("chronoCalibrate"));
    ASSERT_EQ(presenter_.Shown.size(), 1u);
    EXPECT_NE(presenter_.Shown[0].find("list-0.68g.txt"), std::string::npos) << presenter_.Shown[0];
    mass(2)->setValue(0.68);
    EXPECT_EQ(Control<QTableWidget>("chronoFigures")->rowCount(), 2);

    Click(Control<QPushButton>("chronoCalibrate"));
    ASSERT_TRUE(Settled([&] { return Control<QPushButton>("chronoApply")->isEnabled(); }))
        << Control<QLabel>("chronoFitted")->text().toStdString();
    const CliResult cli =
        RunCli({"calibrate", (ExamplesDir / "reference-4.5mm.txt").string(), "--chrono",
                (ExamplesDir / "chrono" / "xero-0.51g.csv").string(), "--chrono",
                (ExamplesDir / "chrono" / "labradar-0.55g.csv").string(), "--chrono",
                (ExamplesDir / "chrono" / "list-0.68g.txt").string() + "@0.68", "--fit", "BarrelResistance"});
    ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
    const std::vector<std::string> lines = Lines(cli.Out);
    const std::string value = lines[0].substr(lines[0].find("= ") + 2);
    EXPECT_EQ(Control<QLabel>("chronoFitted")->text().toStdString(), "Koef. odporu [-] = " + Local(value));
    // The model's velocity of each string, as the command line prints it.
    auto* result = Control<QTableWidget>("chronoResult");
    ASSERT_EQ(result->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        std::vector<std::string> cells;
        std::istringstream words(lines[2 + row]);
        for (std::string cell; words >> cell;)
            cells.push_back(cell);
        EXPECT_EQ(result->item(row, 4)->text().toStdString(), Local(cells[6])) << lines[2 + row];
    }

    // "Použít", then "Výpočet" with the list's pellet: the model's velocity of that string.
    Click(Control<QPushButton>("chronoApply"));
    EXPECT_EQ(VstupField(4)->text().toStdString(), Local(value));
    TypeInto(VstupField(2), Typed("0.68"));
    Calculate();
    EXPECT_EQ(MemoLines()[MemoLines().size() - 2].toStdString(),
              " Rychlost střely:      " +
                  result->item(2, 4)->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString() +
                  "  m/s");
    EXPECT_EQ(presenter_.Shown.size(), 1u) << presenter_.Last();
}

TEST_F(TuningWindow, ChronographFileThatIsNoStringIsRefusedByName) {
    OpenWith("reference-4.5mm.txt");
    ShowTab("chronoPage");
    dialogs_.OpenAnswers.push_back(QString::fromStdString((ExamplesDir / "reference-4.5mm.txt").string()));
    Click(Control<QPushButton>("chronoOpen"));
    ASSERT_EQ(presenter_.Shown.size(), 1u);
    EXPECT_EQ(presenter_.Shown[0].rfind("reference-4.5mm.txt: ", 0), 0u) << presenter_.Shown[0];
    EXPECT_EQ(Control<QTableWidget>("chronoStrings")->rowCount(), 0);
    // Nothing loaded: calibrating says what to do first.
    Click(Control<QPushButton>("chronoCalibrate"));
    EXPECT_EQ(presenter_.Shown.size(), 2u);
}

TEST_F(TuningWindow, ClosingDuringALongSweepIsSafe) {
    OpenWith("reference-4.5mm.txt");
    TypeInto(VstupField(16), Typed("0.00113")); // the longest shots there are
    Click(Control<QPushButton>("takeFields"));
    Control<QSpinBox>("sweepCount")->setValue(1001);
    Click(Control<QPushButton>("sweepRun"));
    QTest::qWait(100);
    Tuning()->close();
    EXPECT_FALSE(Tuning()->isVisible());
    // Open again and start another before the program itself ends with the run under way.
    ClickMenu(windows_.Vstup, "Ladeni1");
    Click(Control<QPushButton>("sweepRun"));
    QTest::qWait(100);
}

} // namespace

} // namespace ferolka::test
