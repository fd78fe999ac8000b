// Draws the game's SVG icon as a square PNG picture of the given size, or as C++ source that
// holds its pixels at several sizes, for the windows' icon built into the program.
// Usage: MakeIcon ICON.svg SIZE PICTURE.png
//        MakeIcon ICON.svg PICTURES.cpp SIZE...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int MaxSize = 4096;

bool Draw(QSvgRenderer& icon, int size, QImage& picture) {
  if (size < 1 || size > MaxSize)
    return false;
  picture = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  icon.render(&painter);
  painter.end();
  return true;
}

// The pixels as 0xAARRGGBB without premultiplied alpha: what the window manager is handed, so
// the program passes them on as they stand.
bool WriteSource(QSvgRenderer& icon, const std::vector<int>& sizes, const char* path) {
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr)
    return false;
  std::fprintf(file, "// Made by MakeIcon from the game's SVG icon.\n#include <cstdint>\n\n"
                     "extern const int IconPictureCount;\n"
                     "extern const int IconPictureSizes[];\n"
                     "extern const std::uint32_t* const IconPictures[];\n\n");
  for (const int size : sizes) {
    QImage picture;
    if (!Draw(icon, size, picture)) {
      std::fclose(file);
      return false;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    std::fprintf(file, "static const std::uint32_t Icon%d[] = {", size);
    for (int y = 0; y < size; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      for (int x = 0; x < size; ++x)
        std::fprintf(file, "%s0x%08x,", x % 8 == 0 ? "\n  " : " ", line[x]);
    }
    std::fprintf(file, "\n};\n\n");
  }
  std::fprintf(file, "const int IconPictureCount = %zu;\n", sizes.size());
  std::fprintf(file, "const int IconPictureSizes[] = {");
  for (const int size : sizes)
    std::fprintf(file, "%d, ", size);
  std::fprintf(file, "};\nconst std::uint32_t* const IconPictures[] = {");
  for (const int size : sizes)
    std::fprintf(file, "Icon%d, ", size);
  std::fprintf(file, "};\n");
  return std::fclose(file) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool source = argc >= 4 && EndsWith(argv[2], ".cpp");
  if (argc != 4 && !source) {
    std::fprintf(stderr,
                 "Usage: MakeIcon ICON.svg SIZE PICTURE.png\n"
                 "       MakeIcon ICON.svg PICTURES.cpp SIZE...\n");
    return 2;
  }
  // No screen is needed to draw into a picture.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
  if (!icon.isValid()) {
    std::fprintf(stderr, "MakeIcon: cannot read %s\n", argv[1]);
    return 1;
  }
  if (source) {
    std::vector<int> sizes;
    for (int n = 3; n < argc; ++n)
      sizes.push_back(std::atoi(argv[n]));
    if (!WriteSource(icon, sizes, argv[2])) {
      std::fprintf(stderr, "MakeIcon: cannot write %s\n", argv[2]);
      std::remove(argv[2]);
      return 1;
    }
    return 0;
  }
  QImage picture;
  if (!Draw(icon, std::atoi(argv[2]), picture)) {
    std::fprintf(stderr, "MakeIcon: cannot draw %s at size %s\n", argv[1], argv[2]);
    return 1;
  }
  if (!picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "MakeIcon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
