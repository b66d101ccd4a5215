#include "files/RecoveryFile.h"

#include <cstdlib>
#include <system_error>

#include "files/NotebookFile.h"

namespace ferolka {

namespace {

// An absolute folder from the variable name, or empty.
std::filesystem::path AbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return {};
    std::filesystem::path folder(value);
    return folder.is_absolute() ? folder : std::filesystem::path();
}

} // namespace

std::filesystem::path RecoveryFilePath() {
    std::filesystem::path state = AbsoluteFolder("XDG_STATE_HOME");
    if (state.empty()) {
        const std::filesystem::path home = AbsoluteFolder("HOME");
        if (home.empty()) return {};
        state = home / ".local" / "state";
    }
    return state / "ferolka" / RecoveryFileName;
}

bool WriteRecoveryFile(const std::filesystem::path& path, const Notebook& notebook) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    return WriteNotebookFile(path, notebook);
}

void RemoveRecoveryFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace ferolka
