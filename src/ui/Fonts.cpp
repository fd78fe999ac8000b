#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace {

// Only the regular face: the bold file of this Tahoma has barely heavier strokes, so board
// letters drawn with it look regular. From the regular face Qt makes a bold that shows.
const QStringList TahomaFiles = {"tahoma.ttf"};
// Where Debian's fonts-wine puts the same files; used when running from the build tree.
const QString SystemFontFolder = "/usr/share/wine/fonts";

// Beside the executable first, then the system's copy.
QStringList FontFolders() {
  return {QCoreApplication::applicationDirPath(), SystemFontFolder};
}

bool LoadFontFile(const QStringList& folders, const QString& fileName) {
  for (const QString& folder : folders) {
    const QString path = folder + '/' + fileName;
    if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
      return true;
  }
  return false;
}

bool LoadFontFiles(const QStringList& folders) {
  bool loaded = true;
  for (const QString& file : TahomaFiles)
    loaded = LoadFontFile(folders, file) && loaded;
  return loaded;
}

}  // namespace

TFontSetUp::TFontSetUp()
    : Worker([this] {
        FcInit();
        QStringList folders;
        {
          std::unique_lock<std::mutex> lock(Lock);
          Released.wait(lock, [this] { return Told; });
          if (!Load)
            return;
          folders = Folders;
        }
        LoadFontFiles(folders);
        // The first font looked for would fill Qt's list of the system's fonts.
        QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
      }) {}

TFontSetUp::~TFontSetUp() {
  Release(false);
  Wait();
}

void TFontSetUp::ApplicationMade() {
  {
    const std::lock_guard<std::mutex> lock(Lock);
    Folders = FontFolders();
  }
  Release(true);
}

void TFontSetUp::Release(bool load) {
  {
    const std::lock_guard<std::mutex> lock(Lock);
    if (Told)
      return;
    Told = true;
    Load = load;
  }
  Released.notify_one();
}

void TFontSetUp::Wait() {
  if (Worker.joinable())
    Worker.join();
}

bool LoadApplicationFonts() {
  return LoadFontFiles(FontFolders());
}

QFont TahomaFont(int pixelHeight, bool bold) {
  QFont font("Tahoma");
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}
