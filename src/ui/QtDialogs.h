// The modal exchanges with the player, shown as real Qt windows.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <memory>

#include "foundation/Dialogs.h"

class TQtDialogs final : public IDialogs {
 public:
  TQtDialogs();            // installs itself
  ~TQtDialogs() override;  // restores the silent default

  int MessageBox(const std::string& caption, const std::string& text, int flags) override;
  void MessageBeep(int type) override;
  std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest& request) override;
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& initialDir) override;
};

// The box MessageBox shows, ready to run: caption, text, icon and buttons from the flags.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& caption, const std::string& text,
                                            int flags);
// The answer for the button that closed a box: IDOK for OK, IDCANCEL for anything else.
int BoxAnswer(int clickedButton);

// "Description|*.ext|..." as Qt's name filters, one per pair.
QStringList QtNameFilters(const std::string& filter);
// The dialog ExecuteFileDialog runs, ready to run.
std::unique_ptr<QFileDialog> MakeFileDialog(const TFileDialogRequest& request);
