#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// Only the regular face: the bold file of this Tahoma has barely heavier strokes, so board
// letters drawn with it look regular. From the regular face Qt makes a bold that shows.
const QStringList TahomaFiles = {"tahoma.ttf"};
// Where Debian's fonts-wine puts the same files; used when running from the build tree.
const QString SystemFontFolder = "/usr/share/wine/fonts";

bool LoadFontFile(const QString& fileName) {
  for (const QString& folder : {QCoreApplication::applicationDirPath(), SystemFontFolder}) {
    const QString path = folder + '/' + fileName;
    if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
      return true;
  }
  return false;
}

}  // namespace

TFontConfigurationRead::TFontConfigurationRead() : Reader([] { FcInit(); }) {}

TFontConfigurationRead::~TFontConfigurationRead() {
  Wait();
}

void TFontConfigurationRead::Wait() {
  if (Reader.joinable())
    Reader.join();
}

bool LoadApplicationFonts() {
  bool loaded = true;
  for (const QString& file : TahomaFiles)
    loaded = LoadFontFile(file) && loaded;
  return loaded;
}

QFont TahomaFont(int pixelHeight, bool bold) {
  QFont font("Tahoma");
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}
