// The drawing requests that cross to the drawing module as bytes: what is encoded is what the
// module reads, and bytes that are no whole request (cut short, with a byte changed, of an
// unknown kind) are refused with MalformedPlotRequest, never read past their end.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/PlotRequest.h"

using namespace ferolka;
using namespace ferolka::cli;

namespace {

std::unique_ptr<ShotHistory> SomeHistory(double scale) {
    auto history = std::make_unique<ShotHistory>();
    for (int i = 0; i < HistoryCapacity; ++i) {
        history->Time[i] = i * 1e-5 * scale;
        history->Pressure[i] = 1e5 + i * scale;
        history->Temperature[HistoryCapacity - 1 - i] = 300 + i;
    }
    history->StepCount = 1234;
    return history;
}

ChronographString SomeString() {
    ChronographString string;
    string.Format = ChronographFormat::LabRadarCsv;
    string.Unit = VelocityUnit::FeetPerSecond;
    string.Velocities = {160.5, 161.25, 159.0};
    string.PelletMassG = 0.547;
    return string;
}

PlottedTrajectory SomeTrajectory() {
    PlottedTrajectory trajectory;
    trajectory.Points = {{0, -0.04, 250, 16.56, 0, 0}, {25, 0.0021, 231.5, 14.2, 0.104, 0.0013}};
    trajectory.MuzzleVelocity = 250;
    trajectory.PelletMassG = 0.53;
    trajectory.Bc = 0.021;
    trajectory.LawName = "const";
    trajectory.ZeroRangeM = 25;
    trajectory.LimitJ = 16;
    trajectory.Subject = "JSB Exact 4.52";
    return trajectory;
}

// The requests of every kind, as the commands make them.
std::vector<std::string> EveryKindOfRequest(const ShotHistory& history) {
    BatchPlan plan;
    plan.Base.CalibreMm = 4.5;
    plan.Base.WeaponName = "Zalamovací puška";
    plan.Fields = {2, 6};
    plan.Values = {300, 24, 600, 34};
    BatchShot completed;
    completed.Ran = true;
    completed.StepCount = 1043;
    completed.Summary.MuzzleEnergy = 8.18;
    completed.MuzzleVelocity = 180.88;
    completed.Details.DieselingRisk = true;
    BatchShot stopped;
    stopped.Ran = true;
    stopped.Outcome = ShotOutcome(ShotEnding::NotANumber, 3, "1,5x");
    return {
        ShotPlotRequest(Language::English, history, 1, 4),
        SweepPlotRequest(Language::Czech, {{2, 300, 600, 2}, {6, 24, 34, 2}}, plan, {completed, stopped},
                         "Puška"),
        ComparisonPlotRequest(Language::Czech,
                              {{"A", "a.txt", &history, ""}, {"B", "b.txt", nullptr, "Hlášení"}}, 0, 5),
        ChronographPlotRequest(Language::English, SomeString(), Chronograph(SomeString().Velocities),
                               "labradar.csv"),
        TrajectoryPlotRequest(Language::English, SomeTrajectory()),
    };
}

TEST(PlotRequest, TheModuleReadsWhatTheCommandWrote) {
    const std::unique_ptr<ShotHistory> history = SomeHistory(2);
    const std::vector<std::string> requests = EveryKindOfRequest(*history);

    const PlotRequest shot = DecodePlotRequest(requests[0]);
    EXPECT_EQ(shot.Kind, PlotKind::Shot);
    EXPECT_EQ(shot.TextLanguage, Language::English);
    EXPECT_EQ(shot.XIndex, 1);
    EXPECT_EQ(shot.YIndex, 4);
    ASSERT_EQ(shot.Histories.size(), 1u);
    EXPECT_EQ(shot.Histories[0]->StepCount, 1234);
    EXPECT_EQ(0, std::memcmp(shot.Histories[0].get(), history.get(), sizeof(ShotHistory)));

    const PlotRequest sweep = DecodePlotRequest(requests[1]);
    EXPECT_EQ(sweep.Kind, PlotKind::Sweep);
    ASSERT_EQ(sweep.Ranges.size(), 2u);
    EXPECT_EQ(sweep.Ranges[1].Field, 6);
    EXPECT_EQ(sweep.Ranges[1].Count, 2);
    EXPECT_EQ(sweep.Plan.Base.CalibreMm, 4.5);
    EXPECT_EQ(sweep.Plan.Base.WeaponName, "Zalamovací puška");
    EXPECT_EQ(sweep.Plan.Fields, (std::vector<int>{2, 6}));
    EXPECT_EQ(sweep.Plan.Values, (std::vector<double>{300, 24, 600, 34}));
    ASSERT_EQ(sweep.Shots.size(), 2u);
    EXPECT_TRUE(sweep.Shots[0].Completed());
    EXPECT_EQ(sweep.Shots[0].StepCount, 1043);
    EXPECT_EQ(sweep.Shots[0].Summary.MuzzleEnergy, 8.18);
    EXPECT_EQ(sweep.Shots[0].MuzzleVelocity, 180.88);
    EXPECT_TRUE(sweep.Shots[0].Details.DieselingRisk);
    EXPECT_EQ(sweep.Shots[1].Outcome, ShotOutcome(ShotEnding::NotANumber, 3, "1,5x"));
    EXPECT_EQ(sweep.Name, "Puška");

    const PlotRequest comparison = DecodePlotRequest(requests[2]);
    ASSERT_EQ(comparison.Guns.size(), 2u);
    EXPECT_EQ(comparison.YIndex, 5);
    EXPECT_EQ(comparison.Guns[0].Label, "A");
    ASSERT_NE(comparison.Guns[0].History, nullptr);
    EXPECT_EQ(comparison.Guns[0].History->Pressure[HistoryCapacity - 1],
              history->Pressure[HistoryCapacity - 1]);
    EXPECT_EQ(comparison.Guns[1].History, nullptr);
    EXPECT_EQ(comparison.Guns[1].Message, "Hlášení");

    const PlotRequest chronograph = DecodePlotRequest(requests[3]);
    EXPECT_EQ(chronograph.String.Format, ChronographFormat::LabRadarCsv);
    EXPECT_EQ(chronograph.String.Unit, VelocityUnit::FeetPerSecond);
    EXPECT_EQ(chronograph.String.Velocities, SomeString().Velocities);
    EXPECT_EQ(chronograph.String.PelletMassG, 0.547);
    EXPECT_EQ(chronograph.Figures.Count, 3);
    EXPECT_EQ(chronograph.Name, "labradar.csv");

    const PlotRequest trajectory = DecodePlotRequest(requests[4]);
    EXPECT_EQ(trajectory.Kind, PlotKind::Trajectory);
    const PlottedTrajectory& t = trajectory.Trajectory;
    ASSERT_EQ(t.Points.size(), 2u);
    EXPECT_EQ(0, std::memcmp(t.Points.data(), SomeTrajectory().Points.data(), 2 * sizeof(TrajectoryPoint)));
    EXPECT_EQ(t.MuzzleVelocity, 250);
    EXPECT_EQ(t.PelletMassG, 0.53);
    EXPECT_EQ(t.Bc, 0.021);
    EXPECT_EQ(t.LawName, "const");
    EXPECT_EQ(t.ZeroRangeM, 25);
    EXPECT_EQ(t.LimitJ, 16);
    EXPECT_EQ(t.Subject, "JSB Exact 4.52");
}

TEST(PlotRequest, BytesThatAreNoWholeRequestAreRefused) {
    const std::unique_ptr<ShotHistory> history = SomeHistory(1);
    for (const std::string& request : EveryKindOfRequest(*history)) {
        // Cut anywhere in the small parts (and a few places in the histories).
        for (size_t size = 0; size < request.size(); size += size < 200 ? 1 : 4099)
            EXPECT_THROW(DecodePlotRequest(std::string_view(request).substr(0, size)), MalformedPlotRequest)
                << size;
        EXPECT_THROW(DecodePlotRequest(request + '\0'), MalformedPlotRequest);
    }
    const std::string shot = ShotPlotRequest(Language::Czech, *history, 0, 0);
    const std::vector<std::pair<size_t, char>> changes = {
        {0, 9},  // an unknown kind
        {1, 7},  // an unknown language
        {17, 1}, // a history of another length
    };
    for (const auto& [at, value] : changes) {
        std::string changed = shot;
        changed[at] = value;
        EXPECT_THROW(DecodePlotRequest(changed), MalformedPlotRequest) << at;
    }
}

} // namespace
