// Any bytes as the uninstall record: writing the game's entry and taking it away again never
// crashes, and each does what it says whatever else the file holds.
// The record is read from memory through the same parser a file goes through, and what a
// save would write is its Text(), read back the same way.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/StoredTextList.h"
#include "shell/UninstallRecord.h"

namespace {

const std::string Key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvelline";

// The game's entry in a record of that text: its display name and uninstall command, each
// "absent" when missing.
std::pair<std::string, std::string> EntryIn(const std::string& text) {
  TStoredTextList record("HKEY_LOCAL_MACHINE.ini");
  record.Quiet = true;
  std::pair<std::string, std::string> entry{"absent", "absent"};
  record.OnLoad = [&](TStoredTextList& s) {
    s.ReadText(Key, "DisplayName", 1000, entry.first, true);
    s.ReadText(Key, "UninstallString", 1000, entry.second, true);
  };
  if (!record.LoadText(text))
    __builtin_trap();
  return entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStoredTextList record("HKEY_LOCAL_MACHINE.ini");
  record.Quiet = true;
  if (!record.LoadText({reinterpret_cast<const char*>(data), size}))
    __builtin_trap();
  WriteUninstallEntry(record, "Corvelline", "Corvelline", "/games/Corvelline /Uninstall");
  if (EntryIn(record.Text()) !=
      std::pair<std::string, std::string>("Corvelline", "/games/Corvelline /Uninstall")) {
    __builtin_trap();
  }
  if (!EraseUninstallKey(record, "Corvelline") || EntryIn(record.Text()).first != "absent")
    __builtin_trap();
  return 0;
}
