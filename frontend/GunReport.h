#pragma once
// The printable report of a gun with what a tuning notebook adds to it, built once for both front
// ends: `ferolka-cli report` (a parameter file or a notebook, with chronograph strings) and the
// tuning window's "Tisk do PDF…" and "Tisk…" (its state as a notebook). The gun's part is the
// calculation window's (ShotReport.h); a notebook adds its chronograph strings, the kept shots side
// by side, its fits and the trajectory's table (ReportSections.h), and what the report leaves
// out. The texts are in the user's language, the numbers with the separator given. No Qt: the
// pictures are plain data (ReportPictureData), painted by graph/ReportPictures.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ShotHistory.h"
#include "engine/WeaponInputs.h"
#include "files/ChronographReader.h"
#include "files/Notebook.h"
#include "frontend/LadderTexts.h"
#include "graph/ReportDocument.h"
#include "graph/ReportPictureData.h"

namespace ferolka {

// A report shows at most this many chronograph strings of at most this many shots each: every
// string is a table and a picture of each of its shots, and beyond these the document grows past
// what a printer takes (one string of four million shots made a PDF of 300 MB from 1.9 GB of memory).
inline constexpr std::size_t MostReportStrings = 100;
inline constexpr std::size_t MostReportShots = 10000;

// The string a notebook keeps, as the chronograph reader gave it, and back (named name, its mass
// the file's, untagged).
ChronographString StringOf(const NotebookString& kept);
NotebookString NotebookStringOf(std::string name, const ChronographString& string);

// A chronograph string of the report, named as its file.
struct ReportString {
    std::string Name;
    ChronographString String;
    std::optional<double> PelletMassG;
};

// The finished document and its pictures; the shot pictures point into Histories.
struct GunReport {
    ReportDocument Document;
    std::vector<ReportPictureData> Pictures;
    std::vector<std::shared_ptr<const ShotHistory>> Histories;
};

// Where a shot's history (a zeroed ShotHistory, about 600 kB) comes from.
using NewShotHistory = std::function<std::shared_ptr<ShotHistory>()>;
std::shared_ptr<ShotHistory> NewHeapShotHistory();

// The report's start: the gun name with the fields (texts with separator) calculated as the
// calculate command calculates it, held to the energy ceiling energyLimitJ, its inputs, results,
// details and graph. A shot that ends with a message ends the command with it (CommandBoundary.h).
GunReport StartGunReport(const std::string& name, const FieldTexts& fields, char separator,
                         double energyLimitJ, const NewShotHistory& newHistory = NewHeapShotHistory);

// Each string's statistics and picture. More strings in the report than MostReportStrings, or a
// string of more shots than MostReportShots, ends the command with its message (CommandBoundary.h).
void AddReportStrings(GunReport& report, const std::vector<ReportString>& strings, char separator);

// A tuning ladder fitted (its Fit Fitted) to strings, of the gun called gunName: its section
// (AddLadderSection) and picture.
struct ReportLadder {
    std::string GunName;
    LadderRequest Request;
    std::vector<LadderStringRow> Strings;
    LadderFit Fit;
};
void AddReportLadder(GunReport& report, const ReportLadder& ladder, char separator);

// A ladder as a notebook keeps it, and back: figuresOf gives the figures of the string of a name
// while its shots are at hand (else the fit's mean stands alone).
NotebookLadder NotebookLadderOf(const ReportLadder& ladder);
ReportLadder
LadderOfNotebook(const std::string& gunName, const NotebookLadder& kept,
                 const std::function<std::optional<ChronographFigures>(const std::string&)>& figuresOf);

// What a notebook adds to its gun's start: its strings, the kept shots side by side (each
// calculated again, held to the notebook's ceiling), its fits, the trajectory's table, and what
// the report leaves out.
void AddNotebookParts(GunReport& report, const Notebook& notebook, char separator,
                      const NewShotHistory& newHistory = NewHeapShotHistory);

// The report of a notebook: its gun held to the notebook's ceiling, its strings and the rest, as
// `ferolka-cli report NOTEBOOK.ferolka` prints it.
GunReport BuildNotebookReport(const Notebook& notebook, char separator,
                              const NewShotHistory& newHistory = NewHeapShotHistory);

// A notebook's field texts (with the separator they were typed with) with separator instead.
FieldTexts WithSeparator(FieldTexts fields, char separator);

} // namespace ferolka
