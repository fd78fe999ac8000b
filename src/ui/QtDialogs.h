// The modal exchanges with the player, shown as real Qt windows.
#pragma once

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <memory>

#include "foundation/Dialogs.h"

class TQtDialogs final : public IDialogs {
 public:
  TQtDialogs();            // installs itself
  ~TQtDialogs() override;  // restores the silent default

  TBoxAnswer MessageBox(const std::string& caption, const std::string& text,
                        TBoxStyle style) override;
  void MessageBeep(TBeep beep) override;
  std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest& request) override;
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& initialDir) override;
  std::optional<std::string> InputText(const TTextRequest& request) override;
};

// The box MessageBox shows, ready to run: caption, text, icon and buttons from the style.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& caption, const std::string& text,
                                            TBoxStyle style);
// The answer for the button that closed a box: Ok, Yes for Save and for New game, No for
// Don't save, and Cancel for anything else.
TBoxAnswer BoxAnswer(int clickedButton);

// "Description|*.ext|..." as Qt's name filters, one per pair.
QStringList QtNameFilters(const std::string& filter);
// The dialog ExecuteFileDialog runs, ready to run.
std::unique_ptr<QFileDialog> MakeFileDialog(const TFileDialogRequest& request);

// The question InputText asks, ready to run.
std::unique_ptr<QInputDialog> MakeTextDialog(const TTextRequest& request);
