/*
 * Checks, quotes and escapes text for desktop entries. An Exec value passes two layers:
 * MakeExecLine quotes each argument, and the caller then applies EscapeDesktopEntryValue to the
 * whole line.
 */
#include "shell/DesktopEntry.h"

#include <QFile>
#include <QUrl>

namespace {

// Length of the UTF-8 sequence that starts with lead, or 0 when lead cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80)
    return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF)
    return 2;
  if (lead >= 0xE0 && lead <= 0xEF)
    return 3;
  if (lead >= 0xF0 && lead <= 0xF4)
    return 4;
  return 0;
}

// The caller must have made sure that length bytes exist from at on, since they are read here
// unchecked.
bool IsValidSequence(std::string_view text, std::size_t at, int length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  for (int i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
      return false;
  }
  if (length < 3)
    return true;
  // Overlong forms, surrogates and values beyond U+10FFFF.
  const auto second = static_cast<unsigned char>(text[at + 1]);
  // For example, E0 9F BF would spell U+07FF, which fits in two bytes, and ED A0 80 would be the
  // surrogate U+D800.
  if (lead == 0xE0 && second < 0xA0)
    return false;
  if (lead == 0xED && second > 0x9F)
    return false;
  if (lead == 0xF0 && second < 0x90)
    return false;
  if (lead == 0xF4 && second > 0x8F)
    return false;
  return true;
}

std::string QuoteExecArgument(std::string_view argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    // These four stay special inside double quotes in an Exec value, so a$b becomes "a\$b".
    if (c == '"' || c == '`' || c == '$' || c == '\\')
      quoted += '\\';
    quoted += c;
    // A single percent sign would start a field code; 50% is written as 50%%.
    if (c == '%')
      quoted += '%';
  }
  return quoted + '"';
}

}  // namespace

bool IsDesktopEntryText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(text[at]));
    // The length test must come before IsValidSequence, which would otherwise read past the end of
    // a cut-off sequence.
    if (length == 0 || text[at] == '\0' || at + static_cast<std::size_t>(length) > text.size() ||
        !IsValidSequence(text, at, length)) {
      return false;
    }
    at += static_cast<std::size_t>(length);
  }
  return true;
}

std::string EscapeDesktopEntryValue(std::string_view value) {
  std::string escaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    switch (value[i]) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case ' ':
        // Only the first blank needs the escape, because blanks after the equals sign are ignored
        // by readers.
        escaped += i == 0 ? "\\s" : " ";
        break;
      default:
        escaped += value[i];
    }
  }
  return escaped;
}

std::string MakeExecLine(const std::vector<std::string>& command) {
  std::string line;
  for (const std::string& argument : command) {
    if (!line.empty())
      line += ' ';
    line += QuoteExecArgument(argument);
  }
  return line;
}

std::string MakeFileUrl(const std::string& path) {
  return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)))
      .toEncoded()
      .toStdString();
}
