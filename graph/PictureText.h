#pragma once
// The texts of the batch pictures: UTF-8 into Qt, and the pictures' font.

#include <string>

#include <QFont>
#include <QString>

namespace ferolka {

inline QString PictureText(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QFont PictureFont(int pixels, bool bold = false) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace ferolka
