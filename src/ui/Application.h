// The application object: title, hint timing, help file, and the last stop for exceptions
// that escape an event handler.
#pragma once

#include <QApplication>
#include <string>

class TApplication final : public QApplication {
  Q_OBJECT

 public:
  // argc must outlive the application, as QApplication keeps a reference to it.
  TApplication(int& argc, char** argv);

  void SetTitle(const std::string& title);
  const std::string& Title() const { return TitleText; }

  // How hints behave over every control, in milliseconds: the wait before a hint shows, the
  // wait when the mouse moves on to a neighbour, and how long a hint stays.
  int HintPause = 500;
  int HintShortPause = 50;
  int HintHidePause = 2500;

  void SetHelpFile(const std::string& path) { HelpFileName = path; }
  const std::string& HelpFile() const { return HelpFileName; }

  // Puts every window of the program away; the task bar brings them back.
  void Minimize();
  // Brings back what Minimize put away, with window in front, for a desktop without a task
  // bar: a later start of the program asks for it.
  void Restore(QWidget* window);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::string TitleText;
  std::string HelpFileName;
};

// The running application, or nullptr before it exists (or when a plain QApplication runs).
TApplication* Application();

// Gives a control its hint, shown for as long as the application keeps hints.
void SetHint(class QWidget* control, const std::string& hint);
