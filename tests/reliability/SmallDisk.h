#pragma once
// Real read-only folders and full disks for the file tests, where the process may mount: the test
// program enters a mount namespace of its own and mounts small tmpfs folders there, invisible to
// the rest of the machine and gone with the process. Elsewhere (no right to mount) the functions
// say no and the tests fall back to folder permissions or a file-size limit.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "tests/support/FileSizeLimit.h"

namespace ferolka::test {

// Entered while the process is still single-threaded (a namespace cannot be entered later, and
// the window tests start threads with their application object): at static initialisation.
inline const bool HasPrivateMounts =
    ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;

// Mounts a tmpfs of the given size at folder; false where the process may not mount.
inline bool MountSmallDisk(const std::filesystem::path& folder, int kibibytes) {
    if (!HasPrivateMounts) return false;
    const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0777";
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

inline bool RemountReadOnly(const std::filesystem::path& folder) {
    return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

inline void Unmount(const std::filesystem::path& folder) {
    ::umount2(folder.c_str(), MNT_DETACH);
}

// Fills the disk holding folder with the file "výplň" until a write fails for lack of space.
inline bool FillDisk(const std::filesystem::path& folder) {
    FILE* filler = std::fopen((folder / "výplň").c_str(), "wb");
    if (!filler) return false;
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
    return true;
}

} // namespace ferolka::test
