#include "ui/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "frontend/Translation.h"

namespace ferolka {

namespace {

const QString TranslatorName = QStringLiteral("FerolkaLanguage");

// A translator owned by the application, marked as one of ours so a later call can remove it.
bool Install(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(TranslatorName);
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

QString QtTranslationFile(Language language) {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           QString::fromLatin1(LanguageCode(language).data(), LanguageCode(language).size()) +
           QStringLiteral(".qm");
}

bool UseLanguage(Language language) {
    SetLanguage(language);
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return false;
    for (QTranslator* old :
         application->findChildren<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    // The program's own texts are written in Czech and Qt's in English: each needs a translator in
    // the other language only (qtbase_en.qm holds no texts).
    if (language == Language::English) return Install(QStringLiteral(":/translations/ferolka_en.qm"));
    return Install(QtTranslationFile(language));
}

} // namespace ferolka
