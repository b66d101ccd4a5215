#include "cli/PlotRequest.h"

#include <cstring>
#include <type_traits>

#include "engine/InputFields.h"

namespace ferolka::cli {

namespace {

// The fields that the writer and the reader take in the same order, each list named once.
using HistorySeries = double (ShotHistory::*)[HistoryCapacity];
constexpr HistorySeries HistorySeriesOrder[] = {&ShotHistory::Time,           &ShotHistory::PelletTravel,
                                                &ShotHistory::PelletVelocity, &ShotHistory::PistonTravel,
                                                &ShotHistory::PistonVelocity, &ShotHistory::Pressure,
                                                &ShotHistory::Temperature};
constexpr double ShotDetails::*DetailNumbers[] = {&ShotDetails::BarrelTimeMs, &ShotDetails::SpringEnergyJ,
                                                  &ShotDetails::EfficiencyPct, &ShotDetails::PeakTemperatureC,
                                                  &ShotDetails::ExitPistonVelocity};
constexpr std::string ReportRow::*RowTexts[] = {&ReportRow::Label, &ReportRow::Value, &ReportRow::Unit};
constexpr std::string ChronographPicture::*PictureTexts[] = {
    &ChronographPicture::Title,           &ChronographPicture::ShotsXTitle,
    &ChronographPicture::ShotsYTitle,     &ChronographPicture::HistogramXTitle,
    &ChronographPicture::HistogramYTitle, &ChronographPicture::MeanLegend,
    &ChronographPicture::BandLegend};
constexpr std::string PlottedGun::*GunTexts[] = {&PlottedGun::Label, &PlottedGun::Description,
                                                 &PlottedGun::Message};
constexpr double PlottedTrajectory::*TrajectoryNumbers[] = {
    &PlottedTrajectory::MuzzleVelocity, &PlottedTrajectory::PelletMassG, &PlottedTrajectory::Bc,
    &PlottedTrajectory::ZeroRangeM, &PlottedTrajectory::LimitJ};

// Appends plain values, texts and arrays to a request.
class RequestWriter {
  public:
    void Flag(bool value) { Plain<std::uint8_t>(value ? 1 : 0); }
    template <class T> void Plain(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Text(std::string_view text) {
        Plain<std::uint64_t>(text.size());
        bytes_.append(text);
    }
    template <class T> void Array(const T* values, std::size_t count) {
        Plain<std::uint64_t>(count);
        // An empty vector's data() may be null.
        if (count) bytes_.append(reinterpret_cast<const char*>(values), count * sizeof(T));
    }
    // The count of items, then write(item) of each.
    template <class Items, class Write> void Each(const Items& items, Write write) {
        Plain<std::uint64_t>(items.size());
        for (const auto& item : items)
            write(item);
    }
    void Inputs(const WeaponInputs& inputs) {
        for (int field = 0; field < InputFieldCount; ++field)
            Plain(inputs.*InputFieldMembers[field]);
        Text(inputs.WeaponName);
    }
    void History(const ShotHistory& history) {
        for (HistorySeries series : HistorySeriesOrder)
            Array(history.*series, HistoryCapacity);
        Plain(history.StepCount);
    }
    std::string Take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

// Reads what RequestWriter wrote; throws MalformedPlotRequest past the end.
class RequestReader {
  public:
    explicit RequestReader(std::string_view bytes) : bytes_(bytes) {}
    template <class T> T Plain() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }
    bool Flag() {
        const auto value = Plain<std::uint8_t>();
        if (value > 1) throw MalformedPlotRequest();
        return value == 1;
    }
    std::string Text() {
        const std::size_t size = Count(1);
        return std::string(Take(size), size);
    }
    // A count of items of size bytes each that the rest of the request can hold.
    std::size_t Count(std::size_t size) {
        const std::uint64_t count = Plain<std::uint64_t>();
        if (count > (bytes_.size() - at_) / size) throw MalformedPlotRequest();
        return static_cast<std::size_t>(count);
    }
    // A count of items (each one byte at least), then read() once for each.
    template <class Read> void Each(Read read) {
        const std::size_t count = Count(1);
        for (std::size_t i = 0; i < count; ++i)
            read();
    }
    template <class T> std::vector<T> Array() {
        std::vector<T> values(Count(sizeof(T)));
        if (!values.empty())
            std::memcpy(values.data(), Take(values.size() * sizeof(T)), values.size() * sizeof(T));
        return values;
    }
    void Inputs(WeaponInputs& inputs) {
        for (int field = 0; field < InputFieldCount; ++field)
            inputs.*InputFieldMembers[field] = Plain<double>();
        inputs.WeaponName = Text();
    }
    void History(ShotHistory& history) {
        for (HistorySeries series : HistorySeriesOrder) {
            if (Count(sizeof(double)) != HistoryCapacity) throw MalformedPlotRequest();
            std::memcpy(history.*series, Take(HistoryCapacity * sizeof(double)),
                        HistoryCapacity * sizeof(double));
        }
        history.StepCount = Plain<std::int32_t>();
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    const char* Take(std::size_t size) {
        if (size > bytes_.size() - at_) throw MalformedPlotRequest();
        const char* data = bytes_.data() + at_;
        at_ += size;
        return data;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

RequestWriter Begin(PlotKind kind, Language language) {
    RequestWriter writer;
    writer.Plain(kind);
    writer.Plain(language);
    return writer;
}

// A shot's row of a batch: what the sweep's picture reads of it.
void WriteShot(RequestWriter& writer, const BatchShot& shot) {
    writer.Plain(shot.Outcome.Ending);
    writer.Plain<std::int32_t>(shot.Outcome.Field);
    writer.Text(shot.Outcome.Text);
    writer.Flag(shot.Ran);
    writer.Plain(shot.StepCount);
    writer.Plain(shot.Summary);
    writer.Plain(shot.MuzzleVelocity);
    for (double ShotDetails::*number : DetailNumbers)
        writer.Plain(shot.Details.*number);
    writer.Flag(shot.Details.DieselingRisk);
}

BatchShot ReadShot(RequestReader& reader) {
    BatchShot shot;
    shot.Outcome.Ending = reader.Plain<ShotEnding>();
    shot.Outcome.Field = reader.Plain<std::int32_t>();
    shot.Outcome.Text = reader.Text();
    shot.Ran = reader.Flag();
    shot.StepCount = reader.Plain<std::int32_t>();
    shot.Summary = reader.Plain<ShotSummary>();
    shot.MuzzleVelocity = reader.Plain<double>();
    for (double ShotDetails::*number : DetailNumbers)
        shot.Details.*number = reader.Plain<double>();
    shot.Details.DieselingRisk = reader.Flag();
    return shot;
}

void WriteDocument(RequestWriter& writer, const ReportDocument& document) {
    writer.Text(document.Title);
    writer.Text(document.PageNumbers);
    writer.Each(document.Blocks, [&](const ReportBlock& block) {
        writer.Plain(block.Kind);
        writer.Text(block.Text);
        writer.Each(block.Rows, [&](const ReportRow& row) {
            for (std::string ReportRow::*text : RowTexts)
                writer.Text(row.*text);
        });
        writer.Plain<std::int32_t>(block.Columns);
        writer.Each(block.Cells, [&](const std::vector<std::string>& row) {
            writer.Each(row, [&](const std::string& cell) { writer.Text(cell); });
        });
        writer.Plain<std::int32_t>(block.Picture);
        writer.Plain(block.PictureAspect);
    });
}

ReportDocument ReadDocument(RequestReader& reader) {
    ReportDocument document;
    document.Title = reader.Text();
    document.PageNumbers = reader.Text();
    reader.Each([&] {
        ReportBlock block;
        block.Kind = reader.Plain<ReportBlockKind>();
        if (block.Kind < ReportBlockKind::Heading || block.Kind > ReportBlockKind::Picture)
            throw MalformedPlotRequest();
        block.Text = reader.Text();
        reader.Each([&] {
            ReportRow& row = block.Rows.emplace_back();
            for (std::string ReportRow::*text : RowTexts)
                row.*text = reader.Text();
        });
        block.Columns = reader.Plain<std::int32_t>();
        if (block.Columns < 1 || block.Columns > 4) throw MalformedPlotRequest();
        reader.Each([&] {
            std::vector<std::string>& row = block.Cells.emplace_back();
            reader.Each([&] { row.push_back(reader.Text()); });
        });
        block.Picture = reader.Plain<std::int32_t>();
        block.PictureAspect = reader.Plain<double>();
        if (!(block.PictureAspect > 0 && block.PictureAspect < 100)) throw MalformedPlotRequest();
        document.Blocks.push_back(std::move(block));
    });
    return document;
}

void WriteChronographPicture(RequestWriter& writer, const ChronographPicture& picture) {
    for (std::string ChronographPicture::*text : PictureTexts)
        writer.Text(picture.*text);
    writer.Array(picture.Velocities.data(), picture.Velocities.size());
    writer.Plain(picture.Mean);
    writer.Plain(picture.StandardDeviation);
    writer.Each(picture.Notes, [&](const std::string& note) { writer.Text(note); });
}

ChronographPicture ReadChronographPicture(RequestReader& reader) {
    ChronographPicture picture;
    for (std::string ChronographPicture::*text : PictureTexts)
        picture.*text = reader.Text();
    picture.Velocities = reader.Array<double>();
    picture.Mean = reader.Plain<double>();
    picture.StandardDeviation = reader.Plain<double>();
    reader.Each([&] { picture.Notes.push_back(reader.Text()); });
    return picture;
}

// A history of the request, kept in its Histories for the shots that point to it.
const ShotHistory* ReadKeptHistory(RequestReader& reader, PlotRequest& request) {
    request.Histories.push_back(std::make_unique<ShotHistory>());
    reader.History(*request.Histories.back());
    return request.Histories.back().get();
}

} // namespace

std::string ShotPlotRequest(Language language, const ShotHistory& history, int xIndex, int yIndex) {
    RequestWriter writer = Begin(PlotKind::Shot, language);
    writer.Plain<std::int32_t>(xIndex);
    writer.Plain<std::int32_t>(yIndex);
    writer.History(history);
    return writer.Take();
}

std::string SweepPlotRequest(Language language, const std::vector<VaryRange>& ranges, const BatchPlan& plan,
                             const std::vector<BatchShot>& shots, const std::string& gunName) {
    RequestWriter writer = Begin(PlotKind::Sweep, language);
    writer.Array(ranges.data(), ranges.size());
    writer.Inputs(plan.Base);
    writer.Array(plan.Fields.data(), plan.Fields.size());
    writer.Array(plan.Values.data(), plan.Values.size());
    writer.Each(shots, [&](const BatchShot& shot) { WriteShot(writer, shot); });
    writer.Text(gunName);
    return writer.Take();
}

std::string ComparisonPlotRequest(Language language, const std::vector<PlottedGun>& guns, int xIndex,
                                  int yIndex) {
    RequestWriter writer = Begin(PlotKind::Comparison, language);
    writer.Plain<std::int32_t>(xIndex);
    writer.Plain<std::int32_t>(yIndex);
    writer.Each(guns, [&](const PlottedGun& gun) {
        for (std::string PlottedGun::*text : GunTexts)
            writer.Text(gun.*text);
        writer.Flag(gun.History != nullptr);
        if (gun.History) writer.History(*gun.History);
    });
    return writer.Take();
}

std::string ChronographPlotRequest(Language language, const ChronographString& string,
                                   const ChronographFigures& figures, const std::string& fileName) {
    RequestWriter writer = Begin(PlotKind::Chronograph, language);
    writer.Plain(string.Format);
    writer.Plain(string.Unit);
    writer.Array(string.Velocities.data(), string.Velocities.size());
    writer.Flag(string.PelletMassG.has_value());
    writer.Plain(string.PelletMassG.value_or(0));
    writer.Plain(figures);
    writer.Text(fileName);
    return writer.Take();
}

std::string TrajectoryPlotRequest(Language language, const PlottedTrajectory& trajectory) {
    RequestWriter writer = Begin(PlotKind::Trajectory, language);
    writer.Array(trajectory.Points.data(), trajectory.Points.size());
    for (double PlottedTrajectory::*number : TrajectoryNumbers)
        writer.Plain(trajectory.*number);
    writer.Text(trajectory.LawName);
    writer.Text(trajectory.Subject);
    return writer.Take();
}

std::string ReportPdfRequest(Language language, const ReportDocument& document,
                             const std::vector<ReportPictureData>& pictures, char decimalSeparator) {
    RequestWriter writer = Begin(PlotKind::Report, language);
    WriteDocument(writer, document);
    writer.Each(pictures, [&](const ReportPictureData& picture) {
        writer.Plain(picture.What);
        if (picture.What == ReportPictureData::Kind::Shot) {
            writer.Plain<std::int32_t>(picture.XIndex);
            writer.Plain<std::int32_t>(picture.YIndex);
            writer.History(*picture.History);
        } else {
            WriteChronographPicture(writer, picture.Chronograph);
            writer.Plain<std::int32_t>(picture.Width);
            writer.Plain<std::int32_t>(picture.Height);
        }
    });
    writer.Plain(decimalSeparator);
    return writer.Take();
}

PlotRequest DecodePlotRequest(std::string_view bytes) {
    RequestReader reader(bytes);
    PlotRequest request;
    request.Kind = reader.Plain<PlotKind>();
    request.TextLanguage = reader.Plain<Language>();
    if (request.TextLanguage != Language::Czech && request.TextLanguage != Language::English)
        throw MalformedPlotRequest();
    switch (request.Kind) {
    case PlotKind::Shot:
        request.XIndex = reader.Plain<std::int32_t>();
        request.YIndex = reader.Plain<std::int32_t>();
        ReadKeptHistory(reader, request);
        break;
    case PlotKind::Sweep: {
        request.Ranges = reader.Array<VaryRange>();
        reader.Inputs(request.Plan.Base);
        request.Plan.Fields = reader.Array<int>();
        request.Plan.Values = reader.Array<double>();
        reader.Each([&] { request.Shots.push_back(ReadShot(reader)); });
        request.Name = reader.Text();
        break;
    }
    case PlotKind::Comparison: {
        request.XIndex = reader.Plain<std::int32_t>();
        request.YIndex = reader.Plain<std::int32_t>();
        reader.Each([&] {
            PlottedGun gun;
            for (std::string PlottedGun::*text : GunTexts)
                gun.*text = reader.Text();
            if (reader.Flag()) gun.History = ReadKeptHistory(reader, request);
            request.Guns.push_back(std::move(gun));
        });
        break;
    }
    case PlotKind::Chronograph: {
        request.String.Format = reader.Plain<ChronographFormat>();
        request.String.Unit = reader.Plain<VelocityUnit>();
        request.String.Velocities = reader.Array<double>();
        const bool hasMass = reader.Flag();
        const double mass = reader.Plain<double>();
        if (hasMass) request.String.PelletMassG = mass;
        request.Figures = reader.Plain<ChronographFigures>();
        request.Name = reader.Text();
        break;
    }
    case PlotKind::Trajectory: {
        PlottedTrajectory& t = request.Trajectory;
        t.Points = reader.Array<TrajectoryPoint>();
        for (double PlottedTrajectory::*number : TrajectoryNumbers)
            t.*number = reader.Plain<double>();
        t.LawName = reader.Text();
        t.Subject = reader.Text();
        break;
    }
    case PlotKind::Report: {
        request.Document = ReadDocument(reader);
        reader.Each([&] {
            ReportPictureData picture;
            picture.What = reader.Plain<ReportPictureData::Kind>();
            if (picture.What == ReportPictureData::Kind::Shot) {
                picture.XIndex = reader.Plain<std::int32_t>();
                picture.YIndex = reader.Plain<std::int32_t>();
                picture.History = ReadKeptHistory(reader, request);
            } else if (picture.What == ReportPictureData::Kind::Chronograph) {
                picture.Chronograph = ReadChronographPicture(reader);
                picture.Width = reader.Plain<std::int32_t>();
                picture.Height = reader.Plain<std::int32_t>();
                if (picture.Width < 1 || picture.Height < 1 || picture.Width > 10000 ||
                    picture.Height > 10000)
                    throw MalformedPlotRequest();
            } else {
                throw MalformedPlotRequest();
            }
            request.Pictures.push_back(std::move(picture));
        });
        request.DecimalSeparator = reader.Plain<char>();
        if (request.DecimalSeparator != '.' && request.DecimalSeparator != ',') throw MalformedPlotRequest();
        break;
    }
    default:
        throw MalformedPlotRequest();
    }
    if (!reader.AtEnd()) throw MalformedPlotRequest();
    return request;
}

} // namespace ferolka::cli
