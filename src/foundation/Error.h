// The error record: where an error was raised, where it was trapped, and how it is reported.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

// Thrown to unwind once the error is recorded in Err. It carries nothing itself.
enum class TRaisedErr : unsigned char { Raised = 0 };

// The one who shows a report: the error dialog, or a recorder in tests.
class IErrorPresenter {
 public:
  virtual ~IErrorPresenter() = default;
  // Same contract as the error dialog's ShowError.
  virtual bool ShowError(const std::string& description, const std::string& contextText,
                         bool* noFurtherErrors) = 0;
};

// "Class::Method" or a bare function name, taken from __PRETTY_FUNCTION__.
std::string ErrFunctionName(std::string_view prettyFunction);
// ErrFunctionName of a function's own __PRETTY_FUNCTION__, worked out once for each function
// on each thread: a load that meets many invalid values reports every one of them.
const std::string& ErrSiteFunctionName(const char* prettyFunction);

// A source location as the error record keeps it. Guards stand around every load and save and
// seldom trap, so the function's name is worked out only when the site is recorded.
struct TErrSite {
  const char* File = "";
  const char* PrettyFunction = "";
  int Line = 0;

  const std::string& Function() const { return ErrSiteFunctionName(PrettyFunction); }
};

class TErr final {
 public:
  TErr();

  bool Pending = false;
  std::string RaiseFile;
  std::string RaiseFunction;
  int RaiseLine = 0;
  std::string Description;
  std::string Parameter1;
  std::string Parameter2;
  int SystemErrorCode = 0;
  std::string TrapFile;
  std::string TrapFunction;
  int TrapLine = 0;

  void Reset();
  void Raise(const std::string& file, const std::string& function, int line,
             const std::string& description, const std::string& parameter1 = {},
             const std::string& parameter2 = {}, int systemErrorCode = 0);
  // Records the exception being handled right now (call it from inside a catch block).
  void DescribeException(const std::string& message);
  void Trap(const std::string& file, const std::string& function, int line);
  void Trap(const TErrSite& site) { Trap(site.File, site.Function(), site.Line); }
  std::string ContextText() const;
  bool Show(const std::string& finalMessage, bool* noFurtherErrors = nullptr);
  void OnApplicationException(const std::exception& exception);

  // The error dialog installs itself here; nullptr takes the plain-box fallback.
  void SetPresenter(IErrorPresenter* presenter) { Presenter = presenter; }
  IErrorPresenter* GetPresenter() const { return Presenter; }

 private:
  IErrorPresenter* Presenter = nullptr;
};

extern TErr Err;

// Remembers where the project threw a library exception, for DescribeException.
void RecordThrowSite(const char* file, int line, const std::type_info& type);

#define ERR_SITE (TErrSite{__FILE__, __PRETTY_FUNCTION__, __LINE__})

// Records an error at this statement and unwinds.
#define RAISE_ERR(...)                                                                    \
  do {                                                                                    \
    Err.Raise(__FILE__, ErrSiteFunctionName(__PRETTY_FUNCTION__), __LINE__, __VA_ARGS__); \
    throw TRaisedErr::Raised;                                                             \
  } while (false)

// Records an error at this statement without unwinding (the last statement of a guarded body).
#define RECORD_ERR(...) \
  Err.Raise(__FILE__, ErrSiteFunctionName(__PRETTY_FUNCTION__), __LINE__, __VA_ARGS__)

// Throws a library exception and remembers this statement as its throw site.
#define THROW_LIB(exceptionValue)                                   \
  do {                                                              \
    auto corvellineThrown_ = (exceptionValue);                      \
    RecordThrowSite(__FILE__, __LINE__, typeid(corvellineThrown_)); \
    throw corvellineThrown_;                                        \
  } while (false)

// The guarded-operation pattern: clears Pending, runs the body under the three handlers,
// and traps at the given site when an error is pending afterwards. Returns Pending.
template <class Body>
bool RunGuarded(const TErrSite& trapSite, Body&& body) {
  Err.Pending = false;
  try {
    std::forward<Body>(body)();
  } catch (TRaisedErr&) {
    Err.Pending = true;
  } catch (std::exception& e) {
    Err.DescribeException(e.what());
  } catch (...) {
    Err.DescribeException("Unknown error.");
  }
  if (Err.Pending)
    Err.Trap(trapSite);
  return Err.Pending;
}

// Ending "report": shows the error dialog with finalMessage. Returns true when the body failed.
template <class Body>
bool GuardReport(const TErrSite& trapSite, const std::string& finalMessage, Body&& body) {
  if (!RunGuarded(trapSite, std::forward<Body>(body)))
    return false;
  Err.Pending = false;
  Err.Show(finalMessage);
  return true;
}

// Ending "propagate": runs cleanUp, then unwinds again to the nearest guarded caller.
template <class Body, class CleanUp>
void GuardPropagate(const TErrSite& trapSite, Body&& body, CleanUp&& cleanUp) {
  if (!RunGuarded(trapSite, std::forward<Body>(body)))
    return;
  Err.Pending = false;
  std::forward<CleanUp>(cleanUp)();
  throw TRaisedErr::Raised;
}

template <class Body>
void GuardPropagate(const TErrSite& trapSite, Body&& body) {
  GuardPropagate(trapSite, std::forward<Body>(body), [] {});
}

// Ending "recover": true when the body failed; the caller warns and uses its fallback.
template <class Body>
bool GuardRecover(const TErrSite& trapSite, Body&& body) {
  if (!RunGuarded(trapSite, std::forward<Body>(body)))
    return false;
  Err.Pending = false;
  return true;
}

// Ending "drop": the error stays recorded but is never shown. True when the body failed.
template <class Body>
bool GuardDrop(const TErrSite& trapSite, Body&& body) {
  const bool failed = RunGuarded(trapSite, std::forward<Body>(body));
  Err.Pending = false;
  return failed;
}

// The thread's last system error code (errno-style codes on this system).
int GetLastSystemError();
void SetLastSystemError(int code);
// Stores errno as the last system error code and returns it.
int StoreErrno();

std::string SystemErrorDescription(int code);
bool IsSystemError();
bool IsSystemErrorOnOpen();
bool IsFindResultOk(int code);
bool IsComError(int result);
