// The program's own help viewer: it shows the help file, an HTML document beside the program,
// at the topic asked for. Each topic is an anchor named by its number.
#pragma once

#include <QWidget>
#include <string>

class QTextBrowser;

class THelpWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* owner);

  // False when the help file cannot be read; the window then keeps what it showed before.
  bool LoadHelpFile(const std::string& path);
  // Brings the window up scrolled so that the topic's anchor is at the top.
  void ShowTopic(int topic);

  QTextBrowser* Browser() const { return Text; }
  const std::string& HelpFileName() const { return FileName; }

 private:
  QTextBrowser* Text;
  std::string FileName;
};

// The application's help file, or "Help.hlp" in the program's folder.
std::string HelpFilePath();
// Shows a topic of the help file in owner's help window, made at the first call and kept
// with owner. A missing help file only warns. Returns the window, or nullptr then.
THelpWindow* ShowHelp(QWidget* owner, int topic);
