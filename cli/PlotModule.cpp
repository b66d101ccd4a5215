#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "cli/PlotPictures.h"
#include "frontend/CommandBoundary.h"
#include "frontend/Translation.h"

namespace ferolka::cli {

const PlotFunctions& Plots() {
    static const PlotFunctions* functions = nullptr;
    if (functions) return *functions;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    std::filesystem::path module = folder / PlotModuleFile;
    if (!std::filesystem::exists(module, error))
        module = (folder / FEROLKA_INSTALLED_PLOT_MODULE_DIR / PlotModuleFile).lexically_normal();
    void* handle = error ? nullptr : ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        handle ? reinterpret_cast<const PlotFunctions* (*)()>(::dlsym(handle, PlotModuleEntry)) : nullptr;
    if (!entry) {
        const char* reason = ::dlerror();
        ShowErrorAndAbort(
            reason ? FillIn(Translate("PlotModule", "Obrázek nelze nakreslit: modul kreslení %1 nelze "
                                                    "načíst (%2)."),
                            {module.string(), reason})
                   : FillIn(Translate("PlotModule", "Obrázek nelze nakreslit: modul kreslení %1 nelze "
                                                    "načíst."),
                            {module.string()}));
    }
    functions = entry();
    // The module keeps its own copy of the texts' language.
    functions->UseLanguage(CurrentLanguage());
    return *functions;
}

} // namespace ferolka::cli
