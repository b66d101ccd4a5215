#include "cli/CliPresenter.h"

#include <cstdio>

namespace ferolka::cli {

void CliPresenter::ShowMessage(const std::string& text) {
    std::string line = "ferolka-cli: ";
    if (!file_.empty()) line += file_ + ": ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace ferolka::cli
