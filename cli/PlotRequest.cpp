#include "cli/PlotRequest.h"

#include <cstring>
#include <type_traits>

#include "engine/InputFields.h"

namespace ferolka::cli {

namespace {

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
    void Inputs(const WeaponInputs& inputs) {
        for (int field = 0; field < InputFieldCount; ++field)
            Plain(inputs.*InputFieldMembers[field]);
        Text(inputs.WeaponName);
    }
    void History(const ShotHistory& history) {
        for (const double* series :
             {history.Time, history.PelletTravel, history.PelletVelocity, history.PistonTravel,
              history.PistonVelocity, history.Pressure, history.Temperature})
            Array(series, HistoryCapacity);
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
        for (double* series :
             {history.Time, history.PelletTravel, history.PelletVelocity, history.PistonTravel,
              history.PistonVelocity, history.Pressure, history.Temperature}) {
            if (Count(sizeof(double)) != HistoryCapacity) throw MalformedPlotRequest();
            std::memcpy(series, Take(HistoryCapacity * sizeof(double)), HistoryCapacity * sizeof(double));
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
    const ShotDetails& d = shot.Details;
    for (double value :
         {d.BarrelTimeMs, d.SpringEnergyJ, d.EfficiencyPct, d.PeakTemperatureC, d.ExitPistonVelocity})
        writer.Plain(value);
    writer.Flag(d.DieselingRisk);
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
    ShotDetails& d = shot.Details;
    for (double* value :
         {&d.BarrelTimeMs, &d.SpringEnergyJ, &d.EfficiencyPct, &d.PeakTemperatureC, &d.ExitPistonVelocity})
        *value = reader.Plain<double>();
    d.DieselingRisk = reader.Flag();
    return shot;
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
    writer.Plain<std::uint64_t>(shots.size());
    for (const BatchShot& shot : shots)
        WriteShot(writer, shot);
    writer.Text(gunName);
    return writer.Take();
}

std::string ComparisonPlotRequest(Language language, const std::vector<PlottedGun>& guns, int xIndex,
                                  int yIndex) {
    RequestWriter writer = Begin(PlotKind::Comparison, language);
    writer.Plain<std::int32_t>(xIndex);
    writer.Plain<std::int32_t>(yIndex);
    writer.Plain<std::uint64_t>(guns.size());
    for (const PlottedGun& gun : guns) {
        writer.Text(gun.Label);
        writer.Text(gun.Description);
        writer.Text(gun.Message);
        writer.Flag(gun.History != nullptr);
        if (gun.History) writer.History(*gun.History);
    }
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
    for (double value : {trajectory.MuzzleVelocity, trajectory.PelletMassG, trajectory.Bc,
                         trajectory.ZeroRangeM, trajectory.LimitJ})
        writer.Plain(value);
    writer.Text(trajectory.LawName);
    writer.Text(trajectory.Subject);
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
        request.Histories.push_back(std::make_unique<ShotHistory>());
        reader.History(*request.Histories.back());
        break;
    case PlotKind::Sweep: {
        request.Ranges = reader.Array<VaryRange>();
        reader.Inputs(request.Plan.Base);
        request.Plan.Fields = reader.Array<int>();
        request.Plan.Values = reader.Array<double>();
        const std::size_t shots = reader.Count(1);
        for (std::size_t i = 0; i < shots; ++i)
            request.Shots.push_back(ReadShot(reader));
        request.Name = reader.Text();
        break;
    }
    case PlotKind::Comparison: {
        request.XIndex = reader.Plain<std::int32_t>();
        request.YIndex = reader.Plain<std::int32_t>();
        const std::size_t guns = reader.Count(1);
        for (std::size_t i = 0; i < guns; ++i) {
            PlottedGun gun;
            gun.Label = reader.Text();
            gun.Description = reader.Text();
            gun.Message = reader.Text();
            if (reader.Flag()) {
                request.Histories.push_back(std::make_unique<ShotHistory>());
                reader.History(*request.Histories.back());
                gun.History = request.Histories.back().get();
            }
            request.Guns.push_back(std::move(gun));
        }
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
        for (double* value : {&t.MuzzleVelocity, &t.PelletMassG, &t.Bc, &t.ZeroRangeM, &t.LimitJ})
            *value = reader.Plain<double>();
        t.LawName = reader.Text();
        t.Subject = reader.Text();
        break;
    }
    default:
        throw MalformedPlotRequest();
    }
    if (!reader.AtEnd()) throw MalformedPlotRequest();
    return request;
}

} // namespace ferolka::cli
