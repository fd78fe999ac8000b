#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

#include "foundation/Translate.h"

namespace {

QString ToQt(const std::string& text) {
  return QString::fromLocal8Bit(text);
}

QMessageBox::Icon IconOf(TBoxIcon icon) {
  switch (icon) {
    case TBoxIcon::Error:
      return QMessageBox::Critical;
    case TBoxIcon::Question:
      return QMessageBox::Question;
    case TBoxIcon::Exclamation:
      return QMessageBox::Warning;
    case TBoxIcon::Information:
      return QMessageBox::Information;
    case TBoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(TBoxButtons buttons) {
  switch (buttons) {
    case TBoxButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case TBoxButtons::YesNoCancel:
      return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    case TBoxButtons::NewGameClose:
      return QMessageBox::Yes | QMessageBox::Close;
    case TBoxButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// The style would name them after the desktop's habits; the game's texts stand as they are.
void NameSaveButtons(QMessageBox& box) {
  box.button(QMessageBox::Save)->setText(ToQt(Tr("Dialogs", "Save")));
  box.button(QMessageBox::Discard)->setText(ToQt(Tr("Dialogs", "Don't save")));
  box.button(QMessageBox::Cancel)->setText(ToQt(Tr("Dialogs", "Cancel")));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
}

void NameNewGameButtons(QMessageBox& box) {
  box.button(QMessageBox::Yes)->setText(ToQt(Tr("Dialogs", "New game")));
  box.button(QMessageBox::Close)->setText(ToQt(Tr("Dialogs", "Close")));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Close);
}

// A wildcard name only filters the listing; a plain name is offered as the file to pick.
bool IsPattern(const QString& name) {
  return name.contains('*') || name.contains('?');
}

void PlaceFileDialog(QFileDialog& dialog, const TFileDialogRequest& request) {
  const QString fileName = QFile::decodeName(request.FileName.c_str());
  const QFileInfo info(fileName);
  QString folder = QFile::decodeName(request.InitialDir.c_str());
  if (fileName.contains('/'))
    folder = info.path();
  if (!folder.isEmpty())
    dialog.setDirectory(folder);
  if (!fileName.isEmpty() && !IsPattern(info.fileName()))
    dialog.selectFile(info.fileName());
}

}  // namespace

TQtDialogs::TQtDialogs() {
  SetDialogs(this);
}

TQtDialogs::~TQtDialogs() {
  SetDialogs(nullptr);
}

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& caption, const std::string& text,
                                            TBoxStyle style) {
  auto box = std::make_unique<QMessageBox>(IconOf(style.Icon), ToQt(caption), ToQt(text),
                                           ButtonsOf(style.Buttons), QApplication::activeWindow());
  box->setTextFormat(Qt::PlainText);
  if (style.Buttons == TBoxButtons::YesNoCancel)
    NameSaveButtons(*box);
  if (style.Buttons == TBoxButtons::NewGameClose)
    NameNewGameButtons(*box);
  if (style.TaskModal)
    box->setWindowModality(Qt::ApplicationModal);
  return box;
}

TBoxAnswer BoxAnswer(int clickedButton) {
  switch (clickedButton) {
    case QMessageBox::Ok:
      return TBoxAnswer::Ok;
    case QMessageBox::Save:
    case QMessageBox::Yes:
      return TBoxAnswer::Yes;
    case QMessageBox::Discard:
      return TBoxAnswer::No;
    default:
      return TBoxAnswer::Cancel;
  }
}

TBoxAnswer TQtDialogs::MessageBox(const std::string& caption, const std::string& text,
                                  TBoxStyle style) {
  auto box = MakeMessageBox(caption, text, style);
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  return BoxAnswer(clicked != nullptr ? box->standardButton(clicked) : QMessageBox::Cancel);
}

void TQtDialogs::MessageBeep(TBeep) {
  QApplication::beep();
}

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = ToQt(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // Qt reads the patterns from the parentheses at the end of the label.
    QString label = parts[i];
    if (!label.endsWith('(' + patterns + ')'))
      label += " (" + patterns + ')';
    filters << label;
  }
  return filters;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const TFileDialogRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), ToQt(request.Title));
  const bool save = request.Kind == TFileDialogKind::Save;
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The caller asks before it overwrites, so the dialog asks nothing itself.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setNameFilters(QtNameFilters(request.Filter));
  if (!request.DefaultExt.empty())
    dialog->setDefaultSuffix(ToQt(request.DefaultExt));
  PlaceFileDialog(*dialog, request);
  return dialog;
}

std::optional<std::string> TQtDialogs::ExecuteFileDialog(const TFileDialogRequest& request) {
  auto dialog = MakeFileDialog(request);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return std::nullopt;
  return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

std::optional<std::string> TQtDialogs::BrowseForFolder(const std::string& title,
                                                       const std::string& initialDir) {
  const QString folder = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), ToQt(title), QFile::decodeName(initialDir.c_str()));
  if (folder.isEmpty())
    return std::nullopt;
  return QFile::encodeName(folder).toStdString();
}

std::unique_ptr<QInputDialog> MakeTextDialog(const TTextRequest& request) {
  auto dialog = std::make_unique<QInputDialog>(QApplication::activeWindow());
  dialog->setWindowTitle(ToQt(request.Caption));
  dialog->setInputMode(QInputDialog::TextInput);
  dialog->setLabelText(ToQt(request.Text));
  dialog->setTextValue(ToQt(request.Initial));
  dialog->setWindowModality(Qt::ApplicationModal);
  if (auto* edit = dialog->findChild<QLineEdit*>(); edit != nullptr && request.MaxLength > 0)
    edit->setMaxLength(request.MaxLength);
  return dialog;
}

std::optional<std::string> TQtDialogs::InputText(const TTextRequest& request) {
  auto dialog = MakeTextDialog(request);
  if (dialog->exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog->textValue().toLocal8Bit().toStdString();
}
