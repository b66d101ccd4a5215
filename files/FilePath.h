#pragma once
// File names between the standard library and Qt. The file commands take a
// std::filesystem::path; the windows get a QString from the file dialogs. Both directions keep
// every character of the name (Czech letters, blanks) as the system spells it.

#include <filesystem>

#include <QString>

namespace ferolka {

QString PathToQString(const std::filesystem::path& path);
std::filesystem::path QStringToPath(const QString& name);

} // namespace ferolka
