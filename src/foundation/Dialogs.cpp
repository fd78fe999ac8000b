#include "foundation/Dialogs.h"

namespace {

// Used before any window exists: nobody can answer, so every box counts as not shown.
class TNoDialogs final : public IDialogs {
 public:
  int MessageBox(const std::string&, const std::string&, int) override { return 0; }
  void MessageBeep(int) override {}
  std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest&) override { return {}; }
  std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override {
    return {};
  }
};

TNoDialogs NoDialogs;
IDialogs* Current = &NoDialogs;

bool IsOffered(int flags, int answer) {
  if ((flags & 0xF) == MB_YESNOCANCEL)
    return answer == IDYES || answer == IDNO;
  return answer == IDOK;
}

}  // namespace

void SetDialogs(IDialogs* dialogs) {
  Current = dialogs != nullptr ? dialogs : &NoDialogs;
}

IDialogs& Dialogs() {
  return *Current;
}

int ShowBox(const std::string& caption, const std::string& text, int flags) {
  const int answer = Dialogs().MessageBox(caption, text, flags | MB_TASKMODAL);
  if (answer == 0)
    BeepWarning();
  return IsOffered(flags, answer) ? answer : IDCANCEL;
}

void ShowMessageBox(const std::string& text) {
  ShowBox("Message", text, MB_OK | MB_ICONINFORMATION);
}

void ShowWarningBox(const std::string& text) {
  ShowBox("Warning", text, MB_OK | MB_ICONEXCLAMATION);
}

bool ShowQueryBox(const std::string& text) {
  return ShowBox("Query", text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

TSaveAnswer ShowSaveQueryBox(const std::string& text) {
  switch (ShowBox("Query", text, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return TSaveAnswer::Save;
    case IDNO:
      return TSaveAnswer::DontSave;
    default:
      return TSaveAnswer::Cancel;
  }
}

void BeepDefault() {
  Dialogs().MessageBeep(0);
}

void BeepWarning() {
  Dialogs().MessageBeep(MB_ICONEXCLAMATION);
}
