// The running program: its file, its arguments, the single-instance lock and the way out.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TProgram final {
 public:
  // Arranges that an exception nothing can handle is reported before the program ends.
  TProgram();
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

 private:
  friend bool IsProgramInstanceRunning(const std::string& name);
  friend void ReleaseProgramInstance();
  friend int ListenForProgramInstances(const std::string& name);
  friend void SetProgramArguments(int argc, const char* const* argv);
  friend void SetProgramFileName(const std::string& fileName);
  friend std::string GetProgramFileName();
  friend std::string GetProgramParameter(int index);

  int InstanceLock = -1;
  // Where later starts ask for the window, while this copy holds the lock.
  int InstanceSocket = -1;
  std::string InstanceSocketName;
  void CloseInstanceSocket();
  std::optional<std::string> FileName;
  std::vector<std::string> Arguments;
};

extern TProgram Program;

// Takes the lock named "Mutex_ProgramInstance_" + name. True when another running process
// holds it already. When the lock cannot be taken at all the program runs without it (false).
bool IsProgramInstanceRunning(const std::string& name);
// Lets go of the lock, and of the socket that ListenForProgramInstances opened.
void ReleaseProgramInstance();

// For the copy that holds the lock name: opens the socket beside the lock through which later
// starts ask for the window, in place of one that a killed copy left. The descriptor turns
// readable when one asks; -1 when there is no lock or no socket.
int ListenForProgramInstances(const std::string& name);
// What a later start asks of the copy that holds the lock, beyond showing its window.
struct TProgramInstanceRequest {
  // A saved game for the window to open, as an absolute path; empty for none.
  std::string File;
  // The desktop's leave to raise the window (Wayland's activation token); empty for none.
  std::string ActivationToken;
};

// Takes one request off the listener; true when a later start of this user's asked for the
// window, and then request, when given, gets what it asked. Never waits long for a caller that
// says nothing.
bool TakeProgramInstanceRequest(int listener, TProgramInstanceRequest* request = nullptr);
// For a later start: asks the copy that holds the lock name to show its window. False when
// no such copy could be reached.
bool ShowProgramInstance(const std::string& name);
// The same, and the window is to do what request asks.
bool AskProgramInstance(const std::string& name, const TProgramInstanceRequest& request);

// main hands over its arguments; argv[0] is not used, the program file comes from the system.
void SetProgramArguments(int argc, const char* const* argv);
// Lets tests stand in another program file; an empty name goes back to the real one.
void SetProgramFileName(const std::string& fileName);

// The full path of the running program file.
std::string GetProgramFileName();
// The program's folder, always with a final delimiter.
std::string GetProgramPath();
// The program file's name alone.
std::string GetProgramName();
// Argument number index; 0 is the program file, past the last argument an empty text.
std::string GetProgramParameter(int index);

// A file-size limit then makes a write fail instead of ending the process, so a save reports
// its failure and the old file stays. Called first thing by the programs that save.
void IgnoreFileSizeLimitSignal();

// Ends the process at once with exit status 1: no exit handlers, no destructors, no flushing.
[[noreturn]] void TerminateProgram();
// The terminate handler: reports what Err holds, then ends the process.
[[noreturn]] void InterceptAbort();
