#pragma once
// Parameter files made by hand, in the loader's minimal form.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/WeaponInputs.h"
#include "files/CodePage1250.h"

namespace ferolka::test {

// A star line, the name after "Zbraň:" as given, then one "X: value" line per value (CR LF).
inline void WriteParameterFile(const std::filesystem::path& path, const std::vector<std::string>& values,
                               const std::string& name = " Zkouška") {
    std::string text = "\r\n *** \r\n Zbraň:" + name + "\r\n";
    for (const std::string& value : values)
        text += " X: " + value + "\r\n";
    std::ofstream(path, std::ios::binary) << Utf8ToCp1250(text);
}

inline std::vector<std::string> ValuesOf(const FieldTexts& fields) {
    return {fields.begin(), fields.end()};
}

} // namespace ferolka::test
