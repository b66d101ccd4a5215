#pragma once
// A one-line progress bar on standard error for the batch commands, drawn only when standard
// error is a terminal, so that redirected output and scripts see nothing of it.

#include <cstddef>
#include <string>

namespace ferolka::cli {

// "[#########...........]  45 %  450/1000": width characters between the brackets.
std::string ProgressBarText(std::size_t done, std::size_t total, int width);

class ProgressBar {
  public:
    // Draws only when enabled; StandardErrorIsTerminal() is what the commands pass.
    explicit ProgressBar(bool enabled) : enabled_(enabled) {}
    ~ProgressBar() { Finish(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Redraws the line in place.
    void Update(std::size_t done, std::size_t total);
    // Clears the line, so that what follows starts on a clean line; later updates draw again.
    void Finish();

    static bool StandardErrorIsTerminal();

  private:
    bool enabled_;
    bool drawn_ = false;
};

} // namespace ferolka::cli
