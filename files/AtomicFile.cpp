#include "files/AtomicFile.h"

#include <QSaveFile>

#include "files/FilePath.h"

namespace ferolka {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // An uncommitted QSaveFile removes its temporary file when it goes out of scope.
    QSaveFile file(PathToQString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // write() only fills Qt's buffer; the disk's answer comes with the flush, and commit() would
    // rename a short file over the old one if a failed flush were left to it.
    return file.write(bytes.data(), size) == size && file.flush() && file.commit();
}

} // namespace ferolka
