#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> GameTexts;
std::unique_ptr<QTranslator> QtTexts;

std::string TranslateGameText(const char* context, const char* source) {
  const QString text = GameTexts != nullptr ? GameTexts->translate(context, source) : QString();
  return text.isEmpty() ? std::string(source) : text.toStdString();
}

QLocale LocaleOf(const TPlayerLocale& locale) {
  return QLocale(QString::fromStdString(
      locale.Territory.empty() ? locale.Language : locale.Language + "_" + locale.Territory));
}

}  // namespace

std::string GameTranslationFile(const std::string& folder, const std::string& language) {
  return folder + "corvelline_" + language + ".qm";
}

bool LoadGameTranslation(const TPlayerLocale& locale, const std::string& folder) {
  SetTranslateHook(nullptr);
  GameTexts.reset();
  if (locale.Language == "en")
    return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromStdString(GameTranslationFile(folder, locale.Language))))
    return false;
  GameTexts = std::move(translator);
  SetTranslateHook(TranslateGameText);
  return true;
}

bool LoadQtTranslation(const TPlayerLocale& locale) {
  if (QtTexts != nullptr) {
    QCoreApplication::removeTranslator(QtTexts.get());
    QtTexts.reset();
  }
  if (locale.Language == "en")
    return false;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto translator = std::make_unique<QTranslator>();
  // qtbase holds the widgets' texts; an older "qt" file holds them where qtbase has none
  // (European Portuguese).
  for (const char* name : {"qtbase", "qt"}) {
    if (translator->load(LocaleOf(locale), name, "_", folder)) {
      QCoreApplication::installTranslator(translator.get());
      QtTexts = std::move(translator);
      return true;
    }
  }
  return false;
}

void UnloadTranslations() {
  LoadGameTranslation({}, {});
  LoadQtTranslation({});
}
