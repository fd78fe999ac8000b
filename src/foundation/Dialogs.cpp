#include "foundation/Dialogs.h"

#include "foundation/Translate.h"

namespace {

// Used before any window exists: nobody can answer, so every box counts as not shown.
class TNoDialogs final : public IDialogs {
 public:
  TBoxAnswer MessageBox(const std::string&, const std::string&, TBoxStyle) override {
    return TBoxAnswer::NotShown;
  }
  void MessageBeep(TBeep) override {}
  std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest&) override { return {}; }
  std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override {
    return {};
  }
};

TNoDialogs NoDialogs;
IDialogs* Current = &NoDialogs;

bool IsOffered(TBoxButtons buttons, TBoxAnswer answer) {
  if (buttons == TBoxButtons::YesNoCancel)
    return answer == TBoxAnswer::Yes || answer == TBoxAnswer::No;
  if (buttons == TBoxButtons::NewGameClose)
    return answer == TBoxAnswer::Yes;
  return answer == TBoxAnswer::Ok;
}

}  // namespace

void SetDialogs(IDialogs* dialogs) {
  // Current is thus never null, and Dialogs() can dereference it untested.
  Current = dialogs != nullptr ? dialogs : &NoDialogs;
}

IDialogs& Dialogs() {
  return *Current;
}

TBoxAnswer ShowBox(const std::string& caption, const std::string& text, TBoxStyle style) {
  style.TaskModal = true;
  const TBoxAnswer answer = Dialogs().MessageBox(caption, text, style);
  if (answer == TBoxAnswer::NotShown)
    BeepWarning();
  // An Ok that comes back from a YesNoCancel box, for example, becomes Cancel.
  return IsOffered(style.Buttons, answer) ? answer : TBoxAnswer::Cancel;
}

void ShowMessageBox(const std::string& text) {
  ShowBox(Tr("Dialogs", "Message"), text, TBoxButtons::Ok | TBoxIcon::Information);
}

void ShowWarningBox(const std::string& text) {
  ShowBox(Tr("Dialogs", "Warning"), text, TBoxButtons::Ok | TBoxIcon::Exclamation);
}

bool ShowQueryBox(const std::string& text) {
  return ShowBox(Tr("Dialogs", "Query"), text, TBoxButtons::OkCancel | TBoxIcon::Question) ==
         TBoxAnswer::Ok;
}

TSaveAnswer ShowSaveQueryBox(const std::string& text) {
  switch (ShowBox(Tr("Dialogs", "Query"), text, TBoxButtons::YesNoCancel | TBoxIcon::Question)) {
    case TBoxAnswer::Yes:
      return TSaveAnswer::Save;
    case TBoxAnswer::No:
      return TSaveAnswer::DontSave;
    default:
      return TSaveAnswer::Cancel;
  }
}

std::optional<std::string> ShowTextQuery(const std::string& caption, const std::string& text,
                                         const std::string& initial, int maxLength) {
  return Dialogs().InputText({caption, text, initial, maxLength});
}

void BeepDefault() {
  Dialogs().MessageBeep(TBeep::Default);
}

void BeepWarning() {
  Dialogs().MessageBeep(TBeep::Exclamation);
}
