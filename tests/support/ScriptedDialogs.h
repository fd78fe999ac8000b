// Dialogs for tests: answers are queued in advance, and every request is recorded.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Dialogs.h"

struct TAskedBox {
  std::string Caption;
  std::string Text;
  TBoxStyle Style;
};

class TScriptedDialogs final : public IDialogs {
 public:
  TScriptedDialogs();            // installs itself
  ~TScriptedDialogs() override;  // restores the silent default

  // Answers for the next boxes, in order. With none queued a box answers OK, and the question
  // whether to save answers "Don't save" (No): a test that does not care goes on unasked.
  std::deque<TBoxAnswer> BoxAnswers;
  // Answers for the next file dialogs; nullopt means the player cancelled.
  std::deque<std::optional<std::string>> FileAnswers;
  std::deque<std::optional<std::string>> FolderAnswers;
  // Answers for the next text questions; nullopt means the player cancelled. With none queued
  // the player confirms the text the question offers.
  std::deque<std::optional<std::string>> TextAnswers;

  std::vector<TAskedBox> Boxes;
  std::vector<TFileDialogRequest> FileRequests;
  std::vector<std::string> FolderRequests;
  std::vector<TTextRequest> TextRequests;
  std::vector<TBeep> Beeps;

  TBoxAnswer MessageBox(const std::string& caption, const std::string& text,
                        TBoxStyle style) override;
  void MessageBeep(TBeep beep) override;
  std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest& request) override;
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& initialDir) override;
  std::optional<std::string> InputText(const TTextRequest& request) override;

  // Texts of the boxes shown so far, in order.
  std::vector<std::string> Texts() const;
};
