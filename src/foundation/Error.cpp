#include "foundation/Error.h"

#include <cxxabi.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "foundation/Dialogs.h"
#include "foundation/Translate.h"

TErr Err;

namespace {

struct TThrowSite {
  std::string File;
  int Line = 0;
  const std::type_info* Type = nullptr;
};

// Written just before a throw and read in the handler, which runs on the same thread, so throws on
// other threads cannot mix up the sites.
thread_local TThrowSite LastThrowSite;
thread_local int LastSystemError = 0;

std::string Demangle(const char* name) {
  if (name == nullptr)
    return {};
  int status = 0;
  // The demangler returns a buffer from malloc, so it has to be released with free and not delete.
  // A name it cannot read is returned as it came.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

// Only the source file's own name shows in the context text.
std::string_view FileNameOf(std::string_view path) {
  // Both slashes and the colon end a folder part: "src/foundation/Error.cpp" gives "Error.cpp".
  const auto slash = path.find_last_of("/\\:");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

TErr::TErr() {
  Reset();
}

// Clears the record only; the presenter stays installed.
void TErr::Reset() {
  Pending = false;
  RaiseFile.clear();
  RaiseFunction.clear();
  RaiseLine = 0;
  Description.clear();
  Parameter1.clear();
  Parameter2.clear();
  SystemErrorCode = 0;
  TrapFile.clear();
  TrapFunction.clear();
  TrapLine = 0;
}

void TErr::Raise(const std::string& file, const std::string& function, int line,
                 const std::string& description, const std::string& parameter1,
                 const std::string& parameter2, int systemErrorCode) {
  // The trap fields keep their former values until a guard traps this error.
  Pending = true;
  RaiseFile = file;
  RaiseFunction = function;
  RaiseLine = line;
  Description = description;
  Parameter1 = parameter1;
  Parameter2 = parameter2;
  SystemErrorCode = systemErrorCode;
}

void TErr::DescribeException(const std::string& message) {
  // This is null when no exception is being handled, and the record then gets no type name and no
  // site.
  const std::type_info* type = abi::__cxa_current_exception_type();
  // A remembered site may belong to an exception that was handled elsewhere. Requiring the same
  // type keeps it from being blamed for, say, an exception that the standard library threw itself.
  const bool siteKnown =
      type != nullptr && LastThrowSite.Type != nullptr && *type == *LastThrowSite.Type;
  Raise(siteKnown ? LastThrowSite.File : std::string(), std::string(),
        siteKnown ? LastThrowSite.Line : 0, message, type ? Demangle(type->name()) : std::string(),
        std::string(), 0);
  // Used once: the next exception without a recorded site must not inherit this one.
  LastThrowSite = {};
}

void TErr::Trap(const std::string& file, const std::string& function, int line) {
  // Setting Pending here too means that a direct call also marks an error; the guard endings clear
  // it again.
  Pending = true;
  TrapFile = file;
  TrapFunction = function;
  TrapLine = line;
}

std::string TErr::ContextText() const {
  // Put together in one piece of memory: a load reports each invalid value it meets.
  std::string text;
  text.reserve(512);
  const auto add = [&text](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces)
      text.append(piece);
  };
  add({"RAISE CONTEXT\r\n* Raise file: \"", FileNameOf(RaiseFile), "\""});
  add({"\r\n* Function: \"", RaiseFunction, "\""});
  add({"\r\n* Line: ", std::to_string(RaiseLine)});
  add({"\r\n* Description: \"", Description, "\""});
  add({"\r\n* Parameter 1: \"", Parameter1, "\""});
  add({"\r\n* Parameter 2: \"", Parameter2, "\""});
  add({"\r\n* System error code: ", std::to_string(SystemErrorCode)});
  add({"\r\n* System error description: \"", SystemErrorDescription(SystemErrorCode), "\""});
  add({"\r\n\r\nTRAP CONTEXT"});
  add({"\r\n* File: \"", FileNameOf(TrapFile), "\""});
  add({"\r\n* Function: \"", TrapFunction, "\""});
  add({"\r\n* Line: ", std::to_string(TrapLine)});
  return text;
}

bool TErr::Show(const std::string& finalMessage, bool* noFurtherErrors) {
  if (Presenter != nullptr)
    return Presenter->ShowError(finalMessage, ContextText(), noFurtherErrors);
  if (noFurtherErrors != nullptr)
    *noFurtherErrors = false;
  ShowBox(Tr("Dialogs", "Error"),
          Tr("Messages", "The error-dialog form is not created. You must create it."), TBoxStyle{});
  return false;
}

void TErr::OnApplicationException(const std::exception& exception) {
  Show(std::string("Unhandled error.\r\n") + exception.what());
}

namespace {

// Free functions of a source file live in its anonymous namespace; that is no part of a name.
std::string WithoutAnonymousNamespaces(std::string_view pretty) {
  std::string text(pretty);
  for (const std::string_view marker : {"{anonymous}::", "(anonymous namespace)::"}) {
    // Erasing moves the rest of the text down to the same position, so the search goes on from
    // there without a step forward.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
      text.erase(at, marker.size());
    }
  }
  return text;
}

// Where the name of the outermost function ends: at its parameter list. A raise inside a lambda
// thus belongs to the function around it, whichever way the compiler spells the lambda.
std::size_t ParameterListStart(const std::string& text) {
  for (auto paren = text.find('('); paren != std::string::npos; paren = text.find('(', paren + 1)) {
    // In "TLess::operator()(int)" the first parenthesis is part of the name. It is skipped
    // together with its closing partner, and the second one is taken as the start of the
    // parameters.
    const bool callOperator = std::string_view(text).substr(0, paren).ends_with("operator") &&
                              paren + 1 < text.size() && text[paren + 1] == ')';
    if (callOperator) {
      ++paren;
      continue;
    }
    return paren;
  }
  return text.size();
}

}  // namespace

// For example, "void app::TErr::Trap(int)" is cut to "void app::TErr::Trap", loses its return type
// to give "app::TErr::Trap", and ends as "TErr::Trap".
std::string ErrFunctionName(std::string_view prettyFunction) {
  const std::string text = WithoutAnonymousNamespaces(prettyFunction);
  std::string_view pretty = std::string_view(text).substr(0, ParameterListStart(text));
  // Drop the return type and any template arguments of the return type.
  int depth = 0;
  std::size_t start = 0;
  // Only a space outside angle brackets separates the return type from the name: in "std::map<int,
  // int> A::B" the space after the comma is at depth 1 and does not count.
  for (std::size_t i = 0; i < pretty.size(); ++i) {
    const char c = pretty[i];
    if (c == '<')
      ++depth;
    if (c == '>')
      --depth;
    if (c == ' ' && depth == 0)
      start = i + 1;
  }
  pretty = pretty.substr(start);
  // Keep at most "Class::Method": namespaces are not part of the name.
  const auto last = pretty.rfind("::");
  // With last at 0 there is nothing before the separator, and last - 1 would wrap round to a
  // search of the whole text.
  if (last != std::string_view::npos && last > 0) {
    const auto before = pretty.rfind("::", last - 1);
    if (before != std::string_view::npos)
      pretty = pretty.substr(before + 2);
  }
  return std::string(pretty);
}

const std::string& ErrSiteFunctionName(const char* prettyFunction) {
  // Keyed by the text's address: each function has its own, and equal texts give equal names.
  thread_local std::unordered_map<const char*, std::string> names;
  // The returned reference stays good until the thread ends, because an unordered_map does not
  // move its elements when it grows.
  auto found = names.find(prettyFunction);
  if (found == names.end())
    found = names.emplace(prettyFunction, ErrFunctionName(prettyFunction)).first;
  return found->second;
}

void RecordThrowSite(const char* file, int line, const std::type_info& type) {
  // Keeping the address of the type is enough, as type_info objects live until the program ends.
  LastThrowSite = {file, line, &type};
}

int GetLastSystemError() {
  return LastSystemError;
}
void SetLastSystemError(int code) {
  LastSystemError = code;
}
int StoreErrno() {
  // Call this straight after the failed system call, since a later library call may change errno.
  LastSystemError = errno;
  return LastSystemError;
}

std::string SystemErrorDescription(int code) {
  const char* text = strerrordesc_np(code);
  if (text == nullptr)
    return {};
  std::string description(text);
  // Trailing blanks, control characters and full stops go, because the report puts the text in
  // quotes. The cast keeps bytes above 127 from comparing as negative and being cut off too.
  while (!description.empty() &&
         (static_cast<unsigned char>(description.back()) <= 32 || description.back() == '.')) {
    description.pop_back();
  }
  return description;
}

bool IsSystemError() {
  const int code = LastSystemError;
  // Running out of memory and a cancelled operation do not count as system errors here, though the
  // code itself stays readable through GetLastSystemError.
  return code != 0 && code != ENOMEM && code != ECANCELED;
}

bool IsSystemErrorOnOpen() {
  return IsSystemError() && LastSystemError != EEXIST;
}

// The end of a listing and a search that found nothing are no failure.
bool IsFindResultOk(int code) {
  return code == 0 || code == ENOENT;
}

bool IsComError(int result) {
  // This value is negative as an int, like every failure result, so the sign test alone would
  // report it as an error.
  constexpr int Cancelled = static_cast<int>(0x800704C7u);
  return result < 0 && result != Cancelled;
}
