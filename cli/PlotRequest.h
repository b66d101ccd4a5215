#pragma once
// A drawing request of ferolka-cli to its drawing module, as plain bytes (PlotModuleInterface.h):
// which picture (or the report's PDF), the language of its texts, and the data it is drawn from. Encoded by
// ferolka-cli, decoded by the module; both are built from this one source, and the interface's
// version names the layout.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/BatchRunner.h"
#include "analysis/Statistics.h"
#include "analysis/SweepGrid.h"
#include "analysis/Trajectory.h"
#include "engine/ShotHistory.h"
#include "files/ChronographReader.h"
#include "graph/ChronographPicture.h"
#include "graph/ReportDocument.h"
#include "graph/ReportPictureData.h"
#include "platform/Language.h"

namespace ferolka::cli {

enum class PlotKind : std::uint8_t { Shot = 1, Sweep, Comparison, Chronograph, Trajectory, Report };

// One shot of a comparison as the plot shows it.
struct PlottedGun {
    std::string Label;                    // "A" to "D": series slot 0 to 3, red, blue, black, green
    std::string Description;              // the file and the weapon's name
    const ShotHistory* History = nullptr; // null when the shot ended with a message
    std::string Message;                  // that message
};

// The flight of trajectory --plot and what its title says of it.
struct PlottedTrajectory {
    std::vector<TrajectoryPoint> Points; // by rising range
    double MuzzleVelocity = 0;           // m/s
    double PelletMassG = 0;
    double Bc = 0;
    std::string LawName; // "G1", "const" or the drag table's file
    double ZeroRangeM = 20;
    double LimitJ = 16;  // the energy limit marked
    std::string Subject; // the pellet or the gun the flight is of; may be empty
};

std::string ShotPlotRequest(Language language, const ShotHistory& history, int xIndex, int yIndex);
std::string SweepPlotRequest(Language language, const std::vector<VaryRange>& ranges, const BatchPlan& plan,
                             const std::vector<BatchShot>& shots, const std::string& gunName);
std::string ComparisonPlotRequest(Language language, const std::vector<PlottedGun>& guns, int xIndex,
                                  int yIndex);
std::string ChronographPlotRequest(Language language, const ChronographString& string,
                                   const ChronographFigures& figures, const std::string& fileName);
std::string TrajectoryPlotRequest(Language language, const PlottedTrajectory& trajectory);

// The report's PDF: the finished document, pictures[i] drawing its picture blocks i, and the
// separator of the graph's labels.
std::string ReportPdfRequest(Language language, const ReportDocument& document,
                             const std::vector<ReportPictureData>& pictures, char decimalSeparator);

// A request as the module reads it: the fields its kind uses are filled.
struct PlotRequest {
    PlotKind Kind = PlotKind::Shot;
    Language TextLanguage = Language::Czech;
    int XIndex = 0;
    int YIndex = 0;
    std::vector<std::unique_ptr<ShotHistory>> Histories; // Shot: one; Comparison: the guns' own
    std::vector<PlottedGun> Guns;                        // pointing into Histories
    std::vector<VaryRange> Ranges;
    BatchPlan Plan;
    std::vector<BatchShot> Shots;
    std::string Name; // the gun's name (Sweep) or the file's (Chronograph)
    ChronographString String;
    ChronographFigures Figures;
    PlottedTrajectory Trajectory;
    ReportDocument Document;                 // Report
    std::vector<ReportPictureData> Pictures; // Report: shots point into Histories
    char DecimalSeparator = '.';             // Report
};

// Bytes that are no request of this version.
class MalformedPlotRequest : public std::runtime_error {
  public:
    MalformedPlotRequest() : std::runtime_error("malformed plot request") {}
};

// Throws MalformedPlotRequest.
PlotRequest DecodePlotRequest(std::string_view bytes);

} // namespace ferolka::cli
