#include "support/ScriptedDialogs.h"

TScriptedDialogs::TScriptedDialogs() {
  SetDialogs(this);
}

TScriptedDialogs::~TScriptedDialogs() {
  SetDialogs(nullptr);
}

TBoxAnswer TScriptedDialogs::MessageBox(const std::string& caption, const std::string& text,
                                        TBoxStyle style) {
  Boxes.push_back({caption, text, style});
  // Unscripted boxes still get an answer that fits their buttons: No for YesNoCancel, Ok for
  // others.
  if (BoxAnswers.empty())
    return style.Buttons == TBoxButtons::YesNoCancel ? TBoxAnswer::No : TBoxAnswer::Ok;
  const TBoxAnswer answer = BoxAnswers.front();
  BoxAnswers.pop_front();
  return answer;
}

void TScriptedDialogs::MessageBeep(TBeep beep) {
  Beeps.push_back(beep);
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
  // Only the title is kept; the second string is ignored.
  FolderRequests.push_back(title);
  if (FolderAnswers.empty())
    return std::nullopt;
  auto answer = FolderAnswers.front();
  FolderAnswers.pop_front();
  return answer;
}

std::optional<std::string> TScriptedDialogs::InputText(const TTextRequest& request) {
  TextRequests.push_back(request);
  if (TextAnswers.empty())
    return request.Initial;
  auto answer = TextAnswers.front();
  TextAnswers.pop_front();
  return answer;
}

std::vector<std::string> TScriptedDialogs::Texts() const {
  std::vector<std::string> texts;
  for (const auto& box : Boxes)
    texts.push_back(box.Text);
  return texts;
}
