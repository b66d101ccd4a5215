// The notebook reader on arbitrary bytes. A file is either a whole notebook, which written out and
// read back is the same notebook (and writes the same bytes again), or a refusal that gives nothing
// of the file, names a place inside it and has a message. Under the Czech locale, so that a number
// read or written through the C locale's comma shows.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/NotebookFile.h"
#include "frontend/MessageCatalogue.h"
#include "fuzz/FuzzSupport.h"

using namespace ferolka;
using namespace ferolka::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TakeLocaleFromEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = BytesOf(data, size);
    const NotebookReading reading = ParseNotebook(bytes);
    if (!reading.Ok()) {
        Require(reading.Contents == Notebook{}, "a refusal gives nothing of the file");
        Require(reading.Offset <= bytes.size(), "a refusal's byte lies in the file");
        const int lines = 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
        RequirePlaceInFile(reading.Line, lines, reading.Text);
        Require(!NotebookText(reading, "x").empty(), "a refusal has a message");
        return 0;
    }
    const std::string written = NotebookJson(reading.Contents);
    const NotebookReading again = ParseNotebook(written);
    Require(again.Ok(), "a written notebook reads back", NotebookText(again, "x") + "\n" + written);
    Require(again.Contents == reading.Contents, "a notebook written and read back is the same", written);
    Require(NotebookJson(again.Contents) == written, "writing it again gives the same bytes", written);
    return 0;
}
