#include "support/ScriptedDialogs.h"

TScriptedDialogs::TScriptedDialogs() {
  SetDialogs(this);
}

TScriptedDialogs::~TScriptedDialogs() {
  SetDialogs(nullptr);
}

int TScriptedDialogs::MessageBox(const std::string& caption, const std::string& text, int flags) {
  Boxes.push_back({caption, text, flags});
  if (BoxAnswers.empty())
    return (flags & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
  const int answer = BoxAnswers.front();
  BoxAnswers.pop_front();
  return answer;
}

void TScriptedDialogs::MessageBeep(int type) {
  Beeps.push_back(type);
}

std::optional<std::string> TScriptedDialogs::ExecuteFileDialog(const TFileDialogRequest& request) {
  FileRequests.push_back(request);
  if (FileAnswers.empty())
    return std::nullopt;
  auto answer = FileAnswers.front();
  FileAnswers.pop_front();
  return answer;
}

std::optional<std::string> TScriptedDialogs::BrowseForFolder(const std::string& title,
                                                             const std::string&) {
  FolderRequests.push_back(title);
  if (FolderAnswers.empty())
    return std::nullopt;
  auto answer = FolderAnswers.front();
  FolderAnswers.pop_front();
  return answer;
}

std::vector<std::string> TScriptedDialogs::Texts() const {
  std::vector<std::string> texts;
  for (const auto& box : Boxes)
    texts.push_back(box.Text);
  return texts;
}
