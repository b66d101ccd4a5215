#include "ui/ProgramLook.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace ferolka {

void ApplyProgramLook() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
}

} // namespace ferolka
