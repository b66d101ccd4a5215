// The graph inside the calculation window, driven through the window's real controls: the reset
// at creation, the plot after a calculation and at every axis choice, the readout and zoom on
// Graf0, and the plot of histories an interrupted run left behind.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "graph/GraphImage.h"
#include "graph/PlotImage.h"
#include "graph/ShotPlot.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/LocaleSeparator.h"
#include "tests/support/Guns.h"
#include "tests/support/RecordingPresenter.h"
#include "ui/ProgramState.h"
#include "ui/ProgramWindows.h"

using namespace ferolka;

namespace {

class NoDialogs : public FileDialogs {
  public:
    QString AskSavePath(QWidget*) override { return {}; }
    QString AskOpenPath(QWidget*, const QString&) override { return {}; }
    QString AskExportPath(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// A literal number as the window writes it: with the locale's separator.
std::string Local(std::string text) {
    for (char& c : text)
        if (c == '.') c = DecimalSeparator();
    return text;
}

struct GraphWindowTest : testing::Test {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    test::RecordingPresenter presenter;
    ScopedPresenter scope{presenter};
    NoDialogs dialogs;
    ProgramWindows windows = CreateProgramWindows(*state, dialogs);
    Tvstup* window = windows.Vstup;
    GraphImage* graf0 = window->findChild<GraphImage*>("Graf0");
    const GraphStore& store = state->Graphs;

    GraphWindowTest() {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    template <class W> W* Control(const std::string& name) {
        W* control = window->findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    std::string Text(const char* edit) { return Control<QLineEdit>(edit)->text().toStdString(); }
    void Choose(const char* group, int item) {
        QTest::mouseClick(Control<QRadioButton>(std::string(group) + "Item" + std::to_string(item)),
                          Qt::LeftButton);
    }
    void TypeGun(const FieldTexts& values) {
        for (int i = 0; i < 16; ++i)
            Control<QLineEdit>("Edit" + std::to_string(i + 1))
                ->setText(QString::fromStdString(Local(values[i])));
    }
    void Calculate() { QTest::mouseClick(Control<QPushButton>("Button3"), Qt::LeftButton); }

    // Whether slot 0 of graph 1 holds entries 0..StepCount of the pair, and nothing after them.
    bool Plotted(const double* xs, const double* ys) {
        const int n = state->History.StepCount;
        for (int i = 0; i <= n; ++i)
            if (store.XPoints[1][0][i] != xs[i] || store.YPoints[1][0][i] != ys[i]) return false;
        return store.SeriesActive[1][0] == 1 && store.XPoints[1][0][n + 1] == 0 &&
               SeriesLength(store, 1, 0, n) == n + 1;
    }
    int RedPixels() {
        int red = 0;
        const QImage& picture = graf0->Picture();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                red += picture.pixel(x, y) == ColorRed;
        return red;
    }
};

TEST_F(GraphWindowTest, TheWindowStartsWithAResetGraphOnGraf0) {
    ASSERT_NE(graf0, nullptr);
    EXPECT_EQ(graf0->size(), QSize(426, 258));
    EXPECT_EQ(graf0->Picture().size(), QSize(426, 258));
    EXPECT_EQ(store.XMax[1], 1.05);
    EXPECT_EQ(store.YMax[1], 1.05);
    EXPECT_EQ(store.XDecimals[1], 2);
    EXPECT_EQ(graf0->Picture().pixel(35, 20), ColorBlack);
    EXPECT_EQ(graf0->Picture().pixel(406, 223), ColorBlack);
    EXPECT_EQ(RedPixels(), 0);

    // The readout of a press, in the locale's notation, two decimals more than the labels.
    QTest::mouseClick(graf0, Qt::LeftButton, {}, QPoint(235, 123));
    EXPECT_EQ(Text("Edit17"), Local("0.566"));
    EXPECT_EQ(Text("Edit18"), Local("0.5172"));
    EXPECT_EQ(store.Dragging, 0);
}

TEST_F(GraphWindowTest, ACalculationPlotsTheChosenPairAndEachChoiceReplotsAtOnce) {
    const ShotHistory& h = state->History;
    TypeGun(test::ReferenceFields());
    Calculate();
    ASSERT_TRUE(presenter.Shown.empty());
    ASSERT_GT(h.StepCount, 100);
    // Pellet velocity against time, rescaled to the shot, in red.
    EXPECT_TRUE(Plotted(h.Time, h.PelletVelocity));
    EXPECT_EQ(store.XMin[1], 0.01); // the first entry is the state after one step
    EXPECT_DOUBLE_EQ(store.XMax[1], h.Time[h.StepCount] * 1.05);
    EXPECT_GT(RedPixels(), 300);

    // The axis table, walked through the radio buttons. Pellet travel on X against pellet
    // travel, piston velocity or piston travel plots nothing and leaves the previous plot.
    const double* const yArrays[] = {h.PelletVelocity, h.PelletTravel, h.PistonVelocity,
                                     h.PistonTravel,   h.Pressure,     h.Temperature};
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 6; ++y) {
            Choose("RadioGroup2", 0);
            Choose("RadioGroup1", 4); // pressure against time
            Choose("RadioGroup1", y);
            Choose("RadioGroup2", x);
            const bool plotsNothing = x == 1 && (y == 1 || y == 2 || y == 3);
            const double* xs = x == 0 ? h.Time : h.PelletTravel;
            if (plotsNothing)
                EXPECT_TRUE(Plotted(h.Time, yArrays[y])) << x << "," << y; // as chosen on time
            else
                EXPECT_TRUE(Plotted(xs, yArrays[y])) << x << "," << y;
        }
    }
    EXPECT_TRUE(presenter.Shown.empty());
}

TEST_F(GraphWindowTest, PressureAgainstPelletTravelStandsAtTravelZeroUntilTheRelease) {
    const ShotHistory& h = state->History;
    TypeGun(test::ReferenceFields());
    Calculate();
    Choose("RadioGroup1", 4);
    Choose("RadioGroup2", 1);
    ASSERT_TRUE(Plotted(h.PelletTravel, h.Pressure));
    ASSERT_EQ(h.PelletTravel[0], 0);
    // The vertical stroke at x = 35 (34 and 35 with the 2-pixel pen), from the first pressure up
    // to the pressure at release.
    int released = 0;
    while (h.PelletTravel[released + 1] == 0)
        ++released;
    ASSERT_GT(released, 5);
    const PlotFrame frame = CurrentFrame(GraphContext(state->Graphs), 1);
    PlotFrame sized = frame;
    sized.Width = 426, sized.Height = 258;
    const int bottom = int(DataToPixelY(sized, h.Pressure[0])),
              top = int(DataToPixelY(sized, h.Pressure[released]));
    ASSERT_LT(top + 10, bottom);
    for (int y = top + 1; y < bottom; ++y)
        EXPECT_EQ(graf0->Picture().pixel(34, y), ColorRed) << y;
}

TEST_F(GraphWindowTest, DragZoomsOnGraf0AndADoubleClickRestoresTheAutomaticScale) {
    TypeGun(test::ReferenceFields());
    Calculate();
    const double automatic[] = {store.XMin[1], store.XMax[1], store.YMin[1], store.YMax[1]};

    // Too narrow (37 pixels): refused, the outline was red.
    QTest::mousePress(graf0, Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseMove(graf0, QPoint(137, 160));
    EXPECT_TRUE(graf0->ZoomBandVisible());
    EXPECT_TRUE(graf0->ZoomBandRefused());
    QTest::mouseRelease(graf0, Qt::LeftButton, {}, QPoint(137, 160));
    EXPECT_FALSE(graf0->ZoomBandVisible());
    EXPECT_EQ(store.XMax[1], automatic[1]);

    // From bottom right to top left: zoomed to the rectangle, black outline on the way.
    QTest::mousePress(graf0, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(graf0, QPoint(100, 60));
    EXPECT_FALSE(graf0->ZoomBandRefused());
    QTest::mouseRelease(graf0, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_LT(store.XMax[1] - store.XMin[1], 0.6 * (automatic[1] - automatic[0]));
    // The curve now runs over the margins too.
    int redInMargins = 0;
    for (int y = 0; y < 258; ++y)
        for (int x = 0; x < 426; ++x)
            if ((x < 34 || x > 407 || y < 19 || y > 224) && graf0->Picture().pixel(x, y) == ColorRed)
                ++redInMargins;
    EXPECT_GT(redInMargins, 0);

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, graf0->mapTo(window, QPoint(200, 100)));
    EXPECT_EQ(store.XMin[1], automatic[0]);
    EXPECT_EQ(store.XMax[1], automatic[1]);
    EXPECT_EQ(store.YMin[1], automatic[2]);
    EXPECT_EQ(store.YMax[1], automatic[3]);
    EXPECT_EQ(store.Dragging, 0);
}

TEST_F(GraphWindowTest, AfterAnInterruptedRunAPickPlotsItsHistoriesUpToTheOldCount) {
    const ShotHistory& h = state->History;
    TypeGun(test::ReferenceFields());
    Calculate();
    const int completed = h.StepCount;
    const double lastTimeMs = h.Time[completed];

    // A step a tenth as long runs into the step limit: a message, nothing replotted.
    Control<QLineEdit>("Edit16")->setText(QString::fromStdString(Local("0.001")));
    Calculate();
    ASSERT_EQ(presenter.Shown.size(), 1u);
    EXPECT_EQ(h.StepCount, completed);
    EXPECT_EQ(store.XMax[1], lastTimeMs * 1.05);

    // The interrupted run's values, still in seconds, up to the completed run's count.
    Choose("RadioGroup1", 2);
    EXPECT_TRUE(Plotted(h.Time, h.PistonVelocity));
    EXPECT_NEAR(store.XPoints[1][0][completed], (completed + 1) * 0.001e-3, 1e-12);
    EXPECT_DOUBLE_EQ(store.XMax[1], h.Time[completed] * 1.05);
    EXPECT_LT(store.XMax[1], lastTimeMs / 100);
}

TEST_F(GraphWindowTest, TheOffscreenShotPlotIsThePictureTheWindowShows) {
    const ShotHistory& h = state->History;
    Choose("RadioGroup1", 4);
    Choose("RadioGroup2", 1);
    TypeGun(test::ReferenceFields());
    Calculate();
    EXPECT_TRUE(graf0->Picture() == ShotPlotImage(h, 1, 4, DecimalSeparator()));
    for (auto [x, y] : {std::pair{0, 0}, {0, 5}, {1, 0}}) {
        Choose("RadioGroup2", x);
        Choose("RadioGroup1", y);
        EXPECT_TRUE(graf0->Picture() == ShotPlotImage(h, x, y, DecimalSeparator())) << x << "," << y;
    }
    const QImage png = QImage::fromData(QByteArray::fromStdString(PngBytes(graf0->Picture())), "PNG");
    EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == graf0->Picture());
}

} // namespace
