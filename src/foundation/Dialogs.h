// Every modal exchange with the player: message boxes, beeps and the file and folder dialogs.
// The window layer installs the real implementation; tests install a script.
#pragma once

#include <optional>
#include <string>

// Message-box flags and answers, as the boxes take and give them.
enum : int {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  // The one three-way question, whether to save: its buttons read "Save", "Don't save" and
  // "Cancel".
  MB_YESNOCANCEL = 0x3,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_TASKMODAL = 0x2000,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

enum class TSaveAnswer { Save, DontSave, Cancel };

enum class TFileDialogKind { Open, Save };

// What a file dialog is asked to show. Filter is "Description|*.ext|Description|*.ext".
struct TFileDialogRequest {
  TFileDialogKind Kind = TFileDialogKind::Open;
  std::string Title;
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;
  std::string FileName;
};

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // Shows a message box; returns the system's answer: IDOK, IDCANCEL, IDYES or IDNO, 0 when it
  // could not show.
  virtual int MessageBox(const std::string& caption, const std::string& text, int flags) = 0;
  // type 0 is the default beep, 0x30 the exclamation sound.
  virtual void MessageBeep(int type) = 0;
  // The chosen file's path, or nothing when the player cancelled.
  virtual std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest& request) = 0;
  // The chosen folder, or nothing when the player cancelled.
  virtual std::optional<std::string> BrowseForFolder(const std::string& title,
                                                     const std::string& initialDir) = 0;
};

// nullptr restores the silent default, which answers Cancel to everything.
void SetDialogs(IDialogs* dialogs);
IDialogs& Dialogs();

// The answer, when the box offers it; anything else (closing the box, a box that could not
// show) is IDCANCEL.
int ShowBox(const std::string& caption, const std::string& text, int flags);
void ShowMessageBox(const std::string& text);
void ShowWarningBox(const std::string& text);
bool ShowQueryBox(const std::string& text);
// The "Query" box with "Save", "Don't save" and "Cancel".
TSaveAnswer ShowSaveQueryBox(const std::string& text);
void BeepDefault();
void BeepWarning();
