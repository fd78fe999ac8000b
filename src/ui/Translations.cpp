#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/WholeFile.h"

namespace {

std::unique_ptr<QTranslator> GameTexts;
// The last one installed is asked first.
std::vector<std::unique_ptr<QTranslator>> QtTexts;
std::string Language = "en";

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
  Language = "en";
  if (locale.Language == "en")
    return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromStdString(GameTranslationFile(folder, locale.Language))))
    return false;
  GameTexts = std::move(translator);
  SetTranslateHook(TranslateGameText);
  Language = locale.Language;
  return true;
}

bool LoadQtTranslation(const TPlayerLocale& locale) {
  for (const auto& translator : QtTexts)
    QCoreApplication::removeTranslator(translator.get());
  QtTexts.clear();
  if (locale.Language == "en")
    return false;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // qtbase holds the widgets' texts. European Portuguese has only an older, smaller "qt" file:
  // Brazilian Portuguese lies beneath it for the texts that one lacks.
  std::vector<std::pair<const char*, QLocale>> files = {{"qtbase", LocaleOf(locale)}};
  if (locale.Language == "pt")
    files = {{"qtbase", QLocale(QLocale::Portuguese, QLocale::Brazil)}, {"qt", LocaleOf(locale)}};
  for (const auto& [name, language] : files) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(language, name, "_", folder)) {
      QCoreApplication::installTranslator(translator.get());
      QtTexts.push_back(std::move(translator));
    }
  }
  return !QtTexts.empty();
}

const std::string& LoadedLanguage() {
  return Language;
}

std::string InLoadedLanguage(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  if (Language == "en" || dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return path;
  const std::string translated = path.substr(0, dot) + "." + Language + path.substr(dot);
  return IsRegularFile(translated) ? translated : path;
}

void UnloadTranslations() {
  LoadGameTranslation({}, {});
  LoadQtTranslation({});
}
