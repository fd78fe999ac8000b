// Every modal exchange with the player: message boxes, beeps, the file and folder dialogs, and
// questions answered with a line of text. The window layer installs the real implementation;
// tests install a script.
#pragma once

#include <optional>
#include <string>

// What a message box offers and how it shows.
enum class TBoxButtons {
  Ok,
  OkCancel,
  // The one three-way question, whether to save: its buttons read "Save", "Don't save" and
  // "Cancel".
  YesNoCancel,
  // The end of a game: "New game", which answers Yes, and "Close".
  NewGameClose,
};
enum class TBoxIcon { None, Error, Question, Exclamation, Information };

struct TBoxStyle {
  TBoxButtons Buttons = TBoxButtons::Ok;
  TBoxIcon Icon = TBoxIcon::None;
  // The box holds back every window of the program, not only the active one.
  bool TaskModal = false;
  bool operator==(const TBoxStyle&) const = default;
};

constexpr TBoxStyle operator|(TBoxButtons buttons, TBoxIcon icon) {
  return {buttons, icon, false};
}

// The button that closed a box; NotShown when the box could not show at all.
enum class TBoxAnswer { NotShown, Ok, Cancel, Yes, No };

enum class TBeep { Default, Exclamation };

enum class TSaveAnswer { Save, DontSave, Cancel };

enum class TFileDialogKind { Open, Save };

// A question answered with a line of text, such as the player's name.
struct TTextRequest {
  std::string Caption;
  std::string Text;
  // What the box holds when it opens.
  std::string Initial;
  // The most characters it takes; 0 for no limit.
  int MaxLength = 0;
};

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
  // Shows a message box and returns the button that closed it.
  virtual TBoxAnswer MessageBox(const std::string& caption, const std::string& text,
                                TBoxStyle style) = 0;
  virtual void MessageBeep(TBeep beep) = 0;
  // The chosen file's path, or nothing when the player cancelled.
  virtual std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest& request) = 0;
  // The chosen folder, or nothing when the player cancelled.
  virtual std::optional<std::string> BrowseForFolder(const std::string& title,
                                                     const std::string& initialDir) = 0;
  // The text the player confirmed, or nothing when the player cancelled. Dialogs that have
  // nobody to ask answer as if cancelled.
  virtual std::optional<std::string> InputText(const TTextRequest&) { return std::nullopt; }
};

// nullptr restores the silent default, which answers Cancel to everything.
void SetDialogs(IDialogs* dialogs);
IDialogs& Dialogs();

// A task-modal box. The answer, when the box offers it; anything else (closing the box, a box
// that could not show) is Cancel.
TBoxAnswer ShowBox(const std::string& caption, const std::string& text, TBoxStyle style);
void ShowMessageBox(const std::string& text);
void ShowWarningBox(const std::string& text);
bool ShowQueryBox(const std::string& text);
// The "Query" box with "Save", "Don't save" and "Cancel".
TSaveAnswer ShowSaveQueryBox(const std::string& text);
// A task-modal question for a line of text; nothing when the player cancelled.
std::optional<std::string> ShowTextQuery(const std::string& caption, const std::string& text,
                                         const std::string& initial, int maxLength = 0);
void BeepDefault();
void BeepWarning();
