#include "shell/UninstallRegistry.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Text.h"
#include "foundation/WholeFile.h"

namespace {

const std::string UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Lines before the first header belong to the section without a name.
struct TRegistrySection {
  std::string Name;
  std::vector<std::string> Lines;
};
using TRegistry = std::vector<TRegistrySection>;

QString ToQPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

bool IsHeader(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

TRegistry ParseRegistry(const std::string& text) {
  TRegistry registry{{}};
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    start = end + 1;
    if (IsHeader(line)) {
      registry.push_back({line.substr(1, line.size() - 2), {}});
    } else if (!line.empty()) {
      registry.back().Lines.push_back(line);
    }
  }
  return registry;
}

std::string SerializeRegistry(const TRegistry& registry) {
  std::string text;
  for (const TRegistrySection& section : registry) {
    if (section.Name.empty() && section.Lines.empty())
      continue;
    if (!section.Name.empty())
      text += "[" + section.Name + "]\r\n";
    for (const std::string& line : section.Lines)
      text += line + "\r\n";
    text += "\r\n";
  }
  return text;
}

// A missing file is an empty registry.
TRegistry ReadRegistry(const std::string& path) {
  if (!PathExists(path))
    return {{}};
  return ParseRegistry(ReadWholeFile(path));
}

void WriteRegistry(const std::string& path, const TRegistry& registry) {
  std::error_code ignored;
  std::filesystem::create_directories(GetParentPath(path), ignored);
  QSaveFile file(ToQPath(path));
  const QByteArray text = QByteArray::fromStdString(SerializeRegistry(registry));
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    RAISE_ERR("Failed to write registry file.", path, file.errorString().toStdString());
  }
}

TRegistrySection& FindOrAddKey(TRegistry& registry, const std::string& key) {
  for (TRegistrySection& section : registry) {
    if (!section.Name.empty() && SameText(section.Name, key))
      return section;
  }
  return registry.emplace_back(TRegistrySection{key, {}});
}

void WriteValue(TRegistrySection& section, const std::string& name, const std::string& value) {
  const std::string line = name + "=" + value;
  for (std::string& existing : section.Lines) {
    const auto equals = existing.find('=');
    if (equals != std::string::npos && SameText(existing.substr(0, equals), name)) {
      existing = line;
      return;
    }
  }
  section.Lines.push_back(line);
}

bool IsKeyOrSubkey(const std::string& name, const std::string& key) {
  if (name.size() < key.size() || !SameText(name.substr(0, key.size()), key))
    return false;
  return name.size() == key.size() || name[key.size()] == '\\';
}

// A line break would start a new value or key of its own.
bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::string GetRegistryFilePath() {
  const std::string data = GetDataHomePath();
  return data.empty() ? data : data + "/registry/HKEY_LOCAL_MACHINE.ini";
}

void SetUninstallRegistry(const std::string& keyName, const std::string& displayName,
                          const std::string& uninstallString) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = GetRegistryFilePath();
    const std::string key = UninstallKey + keyName;
    if (path.empty() || keyName.empty() || HasLineBreak(key) || HasLineBreak(displayName) ||
        HasLineBreak(uninstallString)) {
      RAISE_ERR("Failed to open key.", key, "", EINVAL);
    }
    TRegistry registry = ReadRegistry(path);
    TRegistrySection& section = FindOrAddKey(registry, key);
    WriteValue(section, "DisplayName", displayName);
    WriteValue(section, "UninstallString", uninstallString);
    WriteRegistry(path, registry);
  });
}

void DeleteUninstallerRegistry(const std::string& keyName) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = GetRegistryFilePath();
    if (path.empty() || keyName.empty() || !PathExists(path))
      return;
    const std::string key = UninstallKey + keyName;
    TRegistry registry = ReadRegistry(path);
    const auto before = registry.size();
    std::erase_if(registry, [&](const TRegistrySection& section) {
      return !section.Name.empty() && IsKeyOrSubkey(section.Name, key);
    });
    if (registry.size() != before)
      WriteRegistry(path, registry);
  });
}
