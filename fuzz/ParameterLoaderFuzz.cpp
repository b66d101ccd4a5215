// The parameter loader on arbitrary bytes. A file is either a parameter set (a name of at most
// 189 characters on one line and sixteen finite numbers, the same whichever decimal separator
// the fields use, the same read from memory or from the disk) or one of the loader's messages.
// A loaded set saved again and reloaded gives its numbers to three decimals and its name with a
// blank added at each end.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

#include "files/CodePage1250.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

using namespace ferolka;
using namespace ferolka::fuzz;
namespace fs = std::filesystem;

namespace {

// One scratch file for the whole run, removed at the end.
class ScratchFile {
  public:
    ScratchFile() {
        folder_ = fs::temp_directory_path() / ("ferolka-fuzz-loader-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    ~ScratchFile() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path Write(const std::string& bytes) const {
        const fs::path path = folder_ / "Výstup.txt";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

  private:
    fs::path folder_;
};

std::optional<LoadedParameters> Load(const std::function<LoadedParameters()>& load) {
    std::optional<LoadedParameters> loaded;
    const Outcome outcome = RunCommand([&] { loaded = load(); });
    if (outcome.Finished) {
        Require(outcome.Shown.empty(), "a loaded file shows no message");
        return loaded;
    }
    Require(outcome.Shown.size() == 1, "a refused file shows one message");
    const std::string& message = outcome.Shown.front();
    Require(message == NotParameterFileText || message == OverflowText,
            "a refused file shows a loader message", message);
    return std::nullopt;
}

std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

void CheckLoaded(const LoadedParameters& loaded, char separator) {
    Require(CharacterCount(loaded.Name) <= 189, "a name of at most 189 characters", loaded.Name);
    Require(loaded.Name.find('\n') == std::string::npos, "the name is one line", loaded.Name);
    for (const std::string& field : loaded.Fields) {
        Require(!HasNonFiniteText(field), "a loaded field holds a number", field);
        std::optional<double> value;
        RunCommand([&] { value = StrToFloat(field, separator); });
        Require(value && std::isfinite(*value), "a loaded field converts back", field);
    }
}

double FieldValue(const std::string& field, char separator) {
    double value = 0;
    RunCommand([&] { value = StrToFloat(field, separator); });
    return value;
}

// Saving the loaded set and loading it again.
void CheckSaveAndReload(const LoadedParameters& loaded, char separator) {
    std::string report;
    const Outcome saved =
        RunCommand([&] { report = BuildReport(loaded.Name, loaded.Fields, separator, {}, 0); });
    Require(saved.Finished, "a loaded set can be saved", saved.Shown.empty() ? "" : saved.Shown.front());
    const std::optional<LoadedParameters> again = Load([&] { return ParseParameters(report, separator); });
    // The rest of a name line longer than 189 characters joins the search for the values' colons,
    // where a colon in it is taken for a value's: such a set need not come back.
    const std::string expectedName = Cp1250ToUtf8(Utf8ToCp1250(" " + loaded.Name + " "));
    if (CharacterCount(expectedName) > 189) return;
    Require(again.has_value(), "a saved set loads again");
    Require(again->Name == expectedName, "the name comes back with a blank at each end", again->Name);
    for (int i = 0; i < InputFieldCount; ++i) {
        const double value = FieldValue(loaded.Fields[i], separator);
        const double reloaded = FieldValue(again->Fields[i], separator);
        Require(std::fabs(reloaded - value) <= 0.0005 + std::fabs(value) * 1e-14,
                "a number to three decimals", loaded.Fields[i] + " -> " + again->Fields[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TakeLocaleFromEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const auto point = Load([&] { return ParseParameters(bytes, '.'); });
    const auto comma = Load([&] { return ParseParameters(bytes, ','); });
    Require(point.has_value() == comma.has_value(), "the separator does not decide whether a file loads");

    // Reading as it goes from the disk sees the same file.
    const fs::path path = scratch.Write(bytes);
    const auto fromDisk = Load([&] { return LoadParameters(path, ','); });
    Require(fromDisk.has_value() == comma.has_value(), "memory and disk agree on the file");

    if (!point) return 0;
    CheckLoaded(*point, '.');
    CheckLoaded(*comma, ',');
    Require(point->Name == comma->Name && fromDisk->Name == comma->Name, "one name whatever the separator");
    Require(fromDisk->Fields == comma->Fields, "memory and disk give the same fields");
    for (int i = 0; i < InputFieldCount; ++i)
        Require(FieldValue(point->Fields[i], '.') == FieldValue(comma->Fields[i], ','),
                "one value whatever the separator", point->Fields[i] + " / " + comma->Fields[i]);
    CheckSaveAndReload(*point, '.');
    CheckSaveAndReload(*comma, ',');
    return 0;
}
