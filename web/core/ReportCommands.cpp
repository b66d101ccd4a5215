/*
 * Turns a notebook's report into data the page can lay out. The command parses the notebook,
 * builds the report with the call's decimal separator and has the document written block by block
 * with an empty list of pictures. It then fills that list in the report's order, each picture
 * reduced to titles and lines of x and y.
 */
#include "web/core/ReportCommands.h"

#include <cmath>

#include "frontend/GunReport.h"
#include "frontend/ShotAxisTexts.h"
#include "web/core/CalculationCommands.h"
#include "web/core/SessionCommands.h"

namespace ferolka::web {

namespace {

// These names are the page's only sign of a block's kind, so a new kind needs its own here. The
// return after the switch answers for a value outside the enumerators.
const char* KindName(ReportBlockKind kind) {
    switch (kind) {
    case ReportBlockKind::Heading:
        return "heading";
    case ReportBlockKind::Paragraph:
        return "paragraph";
    case ReportBlockKind::KeyValues:
        return "keyValues";
    case ReportBlockKind::Table:
        return "table";
    case ReportBlockKind::Picture:
        return "picture";
    }
    return "paragraph";
}

Json BlockObject(const ReportBlock& block) {
    Json object = {{"kind", KindName(block.Kind)}, {"text", block.Text}};
    switch (block.Kind) {
    case ReportBlockKind::KeyValues: {
        Json rows = Json::array();
        for (const ReportRow& row : block.Rows)
            rows.push_back({{"label", row.Label}, {"value", row.Value}, {"unit", row.Unit}});
        object["rows"] = std::move(rows);
        object["columns"] = block.Columns;
        break;
    }
    case ReportBlockKind::Table:
        object["cells"] = block.Cells;
        break;
    case ReportBlockKind::Picture:
        object["picture"] = block.Picture;
        object["aspect"] = block.PictureAspect;
        break;
    // Headings and paragraphs are complete with the kind and text set above.
    default:
        break;
    }
    return object;
}

// A line of a picture: the points where both coordinates are numbers (a shot that did not
// complete leaves a gap in a ladder's curve, which the page draws as the line going on).
Json Line(const std::vector<double>& x, const std::vector<double>& y) {
    Json xs = Json::array(), ys = Json::array();
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        // Both coordinates are dropped together, which keeps the lists equally long: x 1, 2, 3
        // with y 170, NaN, 172 gives x 1, 3 and y 170, 172. A NaN let through would be written as
        // null, because JSON has no such number.
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
        xs.push_back(x[i]);
        ys.push_back(y[i]);
    }
    return {{"x", std::move(xs)}, {"y", std::move(ys)}};
}

// A picture as lines over x and y with the axes' titles, for the page's chart.
Json PictureObject(const ReportPictureData& picture) {
    switch (picture.What) {
    case ReportPictureData::Kind::Shot: {
        // A shot picture must carry its History, which is dereferenced here. The two indices
        // choose one series for each axis, and the same indices choose the titles, so curve and
        // title stay matched.
        const Json histories = Histories(*picture.History);
        return {{"kind", "shot"},
                {"xTitle", ShotAxisXText(picture.XIndex)},
                {"yTitle", ShotAxisYText(picture.YIndex)},
                {"lines", Json::array({{{"x", histories["x"][picture.XIndex]},
                                        {"y", histories["y"][picture.YIndex]}}})}};
    }
    case ReportPictureData::Kind::Chronograph: {
        const ChronographPicture& shots = picture.Chronograph;
        // Shots are numbered from 1, and the mean is repeated for each of them to draw a level
        // line as long as the series. Three velocities give order 1, 2, 3 and three equal means;
        // no velocities give two empty lines.
        std::vector<double> order, mean;
        for (std::size_t i = 0; i < shots.Velocities.size(); ++i) {
            order.push_back(static_cast<double>(i + 1));
            mean.push_back(shots.Mean);
        }
        return {{"kind", "chronograph"},
                {"title", shots.Title},
                {"notes", shots.Notes},
                {"xTitle", shots.ShotsXTitle},
                {"yTitle", shots.ShotsYTitle},
                {"lines", Json::array({Line(order, shots.Velocities), Line(order, mean)})}};
    }
    case ReportPictureData::Kind::Ladder: {
        // The lines carry no names, so their order tells them apart: the strings' means first, the
        // fitted curve second.
        const LadderPicture& ladder = picture.Ladder;
        return {{"kind", "ladder"},
                {"title", ladder.Title},
                {"xTitle", ladder.XTitle},
                {"yTitle", ladder.YTitle},
                {"lines", Json::array({Line(ladder.Values, ladder.Means),
                                       Line(ladder.CurveInput, ladder.CurveVelocity)})}};
    }
    }
    // Even an unknown kind yields an object, so the pictures after it keep their places in the
    // list.
    return Json::object();
}

} // namespace

Json DocumentObject(const ReportDocument& document) {
    Json blocks = Json::array();
    for (const ReportBlock& block : document.Blocks)
        blocks.push_back(BlockObject(block));
    return {{"title", document.Title},
            {"pageNumbers", document.PageNumbers},
            {"blocks", std::move(blocks)},
            {"pictures", Json::array()}};
}

Json ReportDocumentCommand(const PageCall& call) {
    // An unreadable notebook ends the command inside NotebookArgument, before a report is begun.
    const GunReport report = BuildNotebookReport(NotebookArgument(call), call.DecimalSeparator);
    Json document = DocumentObject(report.Document);
    for (const ReportPictureData& picture : report.Pictures)
        document["pictures"].push_back(PictureObject(picture));
    return document;
}

} // namespace ferolka::web
