// The WebAssembly module's one export: the page (its worker) hands a request as JSON and takes the
// answer, and hears of a long job's progress through ferolka_progress.

#include <cstdlib>
#include <cstring>
#include <emscripten.h>
#include <string>

#include "web/core/PageCommands.h"

// clang-format off (it would split the JavaScript's "===")
EM_JS(void, ferolka_progress, (double done, double total), {
    if (self.FerolkaProgress) self.FerolkaProgress(done, total);
});
// clang-format on

// The answer, allocated with malloc: the caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* ferolka_call(const char* request) {
    const std::string answer = ferolka::web::AnswerPageRequest(
        request, [](double done, double total) { ferolka_progress(done, total); });
    char* copy = static_cast<char*>(std::malloc(answer.size() + 1));
    std::memcpy(copy, answer.c_str(), answer.size() + 1);
    return copy;
}

int main() {
    return 0;
}
