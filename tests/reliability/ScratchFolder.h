#pragma once
// A temporary folder for the file-failure tests that undoes what they did to it before it goes:
// unmounts the small disks made inside it and gives a folder made read-only its permissions back.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/reliability/SmallDisk.h"
#include "tests/support/TempFolder.h"

namespace ferolka::test {

class ScratchFolder {
  public:
    ScratchFolder() = default;
    ~ScratchFolder() {
        for (const std::filesystem::path& folder : mounted_)
            Unmount(folder);
        if (!readOnly_.empty()) std::filesystem::permissions(readOnly_, std::filesystem::perms::owner_all);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const { return !dir_.Path().empty(); }
    std::filesystem::path Path() const { return dir_.Path(); }

    // A folder on a tmpfs of its own; empty where the process may not mount.
    std::filesystem::path SmallDisk(const std::string& name, int kibibytes) {
        const std::filesystem::path folder = Path() / name;
        std::filesystem::create_directory(folder);
        if (!MountSmallDisk(folder, kibibytes)) return {};
        mounted_.push_back(folder);
        return folder;
    }

    // A folder whose permissions a test takes away; they come back before the folder is removed.
    void RestorePermissionsOf(const std::filesystem::path& folder) { readOnly_ = folder; }

  private:
    TempFolder dir_;
    std::vector<std::filesystem::path> mounted_;
    std::filesystem::path readOnly_;
};

} // namespace ferolka::test
