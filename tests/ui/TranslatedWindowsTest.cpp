// The windows as a French or German player first sees them: everything in the language, nothing
// cut. Each test also leaves its pictures in the build's "pictures" folder, to look at.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "FormControls.h"
#include "QtPrinters.h"
#include "foundation/Program.h"
#include "support/LocaleVariables.h"
#include "support/RecordingPresenter.h"
#include "ui/CorvellineForm.h"
#include "ui/QtDialogs.h"
#include "ui/Translations.h"

namespace {

const std::string Translations = CORVELLINE_GAME_TRANSLATIONS_DIR;
const QString Pictures = CORVELLINE_PICTURES_DIR;

struct TLanguage {
  TPlayerLocale Locale;
  const char* Name;
};

void PrintTo(const TLanguage& language, std::ostream* out) {
  *out << language.Name;
}

class TranslatedWindowsTest : public testing::TestWithParam<TLanguage> {
 protected:
  TranslatedWindowsTest() {
    SetProgramFileName(Folder.path().toStdString() + "/Corvelline");
    QDir().mkpath(Pictures);
  }
  ~TranslatedWindowsTest() override {
    UnloadTranslations();
    SetProgramFileName("");
  }

  void SetUp() override {
    ASSERT_TRUE(LoadGameTranslation(GetParam().Locale, Translations));
    ASSERT_TRUE(LoadQtTranslation(GetParam().Locale));
  }

  QString Picture(const char* what) const {
    return Pictures + "/" + GetParam().Name + "-" + what + ".png";
  }

  // What a modal window showed; it is gone once it is answered.
  struct TSeen {
    bool Shown = false;
    bool FileDialog = false;
    QString Title;
    QStringList Buttons;
  };

  // Whatever modal window opens next, pictured, read and closed once it is painted.
  void PictureNextModal(const char* what, TSeen* seen) {
    QTimer::singleShot(300, [this, what, seen] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr)
        return;
      seen->Shown = true;
      seen->FileDialog = qobject_cast<QFileDialog*>(modal) != nullptr;
      seen->Title = modal->windowTitle();
      for (const QAbstractButton* button : modal->findChildren<QAbstractButton*>())
        seen->Buttons << button->text();
      EXPECT_TRUE(modal->grab().save(Picture(what)));
      CheckNothingCut(*modal);
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    });
  }

  // A text wider than its control is cut: its control is at least as wide as the text wants.
  static void CheckNothingCut(const QWidget& window) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (!control->isVisible() || control->width() <= 0)
        continue;
      // Texts only: the file dialog's small picture buttons are Qt's own business.
      const auto* label = qobject_cast<const QLabel*>(control);
      const auto* button = qobject_cast<const QAbstractButton*>(control);
      const bool cuttable = (label != nullptr && !label->wordWrap() && !label->text().isEmpty()) ||
                            (button != nullptr && !button->text().isEmpty() &&
                             qobject_cast<const QToolButton*>(control) == nullptr);
      if (cuttable) {
        EXPECT_GE(control->width(), control->sizeHint().width())
            << control->objectName().toStdString() << " in " << window.objectName().toStdString();
      }
    }
  }

  QTemporaryDir Folder;
  TRecordingPresenter Presenter;
};

}  // namespace

TEST_P(TranslatedWindowsTest, TheMainWindowSpeaksTheLanguageAtItsDefaultSizeWithNothingCut) {
  TCorvellineForm form;
  form.BeforeRun();
  form.show();
  QApplication::processEvents();
  ASSERT_TRUE(form.grab().save(Picture("main")));
  CheckNothingCut(form);
  // Every menu of the bar is in reach, and in the language.
  const QMenuBar* bar = form.menuBar();
  EXPECT_LE(bar->sizeHint().width(), form.width());
  for (const QAction* menu : bar->actions()) {
    EXPECT_NE(menu->text(), "&Work");
    EXPECT_NE(menu->text(), "&Help");
  }
  EXPECT_NE(FindControl<QCheckBox>(form, "AddToWordsListCheckBox")->text(),
            "Automatically add unknown words to words list");
}

TEST_P(TranslatedWindowsTest, TheSaveQuestionAndTheFileDialogSpeakTheLanguage) {
  TCorvellineForm form;
  form.BeforeRun();
  form.show();
  TQtDialogs dialogs;

  TSeen box;
  PictureNextModal("message", &box);
  const TSaveAnswer answer =
      ShowSaveQueryBox(Tr("Messages", "The game has been modified. Save it?"));
  ASSERT_TRUE(box.Shown);
  EXPECT_EQ(answer, TSaveAnswer::Cancel);
  EXPECT_FALSE(box.Buttons.contains("Don't save")) << box.Buttons.join(", ").toStdString();
  EXPECT_FALSE(box.Buttons.contains("Cancel"));

  // The file dialog the game's "Load game" opens: its title and its file type are the game's,
  // its own buttons and labels are Qt's, all of them in the language.
  TSeen dialog;
  PictureNextModal("file-dialog", &dialog);
  form.findChild<QAction*>("LoadGameMenu")->trigger();
  ASSERT_TRUE(dialog.FileDialog);
  EXPECT_NE(dialog.Title, "Load game");
  EXPECT_FALSE(dialog.Buttons.contains("Cancel")) << dialog.Buttons.join(", ").toStdString();
  EXPECT_TRUE(Presenter.Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest,
                         testing::Values(TLanguage{{"de", "DE"}, "German"},
                                         TLanguage{{"fr", "FR"}, "French"}),
                         [](const testing::TestParamInfo<TLanguage>& info) {
                           return std::string(info.param.Name);
                         });

namespace {

// A program folder with the shipped French and English dictionaries and no options file.
class FirstStartTest : public testing::Test {
 protected:
  FirstStartTest() {
    const std::filesystem::path shipped =
        std::filesystem::path(Translations).parent_path().parent_path() / "CorvellineDictionaries";
    const std::filesystem::path own = Folder.path().toStdString() + "/CorvellineDictionaries";
    std::filesystem::create_directories(own);
    for (const char* name : {"English", "French"}) {
      for (const char* extension : {".cvd", ".txt", ".tree"})
        std::filesystem::copy_file(shipped / (std::string(name) + extension),
                                   own / (std::string(name) + extension));
    }
    SetProgramFileName(Folder.path().toStdString() + "/Corvelline");
  }
  ~FirstStartTest() override {
    UnloadTranslations();
    SetProgramFileName("");
  }

  // The start as the program makes it: the locale's language, then the window.
  void Start() {
    LoadGameTranslation(PlayerLocale(), Translations);
    Form.emplace();
    Form->BeforeRun();
  }

  std::vector<std::string> MenuTitles() const {
    std::vector<std::string> titles;
    for (const QAction* menu : Form->menuBar()->actions())
      titles.push_back(menu->text().toStdString());
    return titles;
  }

  QTemporaryDir Folder;
  TRecordingPresenter Presenter;
  std::optional<TCorvellineForm> Form;
};

}  // namespace

TEST_F(FirstStartTest, UnderAFrenchLocaleTheMenusAndTheDictionaryAreFrench) {
  const TLocaleVariables french({{"LANG", "fr_FR.UTF-8"}});
  Start();
  EXPECT_EQ(LoadedLanguage(), "fr");
  const std::vector<std::string> english = {"&Work", "&Help"};
  EXPECT_NE(MenuTitles(), english);
  EXPECT_EQ(Form->GameFiles().Dictionary.DictionaryName, "French.cvd");
  EXPECT_EQ(FindControl<QLineEdit>(*Form, "DictionaryEdit")->text(), "French");
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(FirstStartTest, UnderTheCLocaleEverythingIsEnglishEvenWithALanguageListed) {
  const TLocaleVariables plain({{"LANG", "C"}, {"LANGUAGE", "fr"}});
  Start();
  EXPECT_EQ(LoadedLanguage(), "en");
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&Work", "&Help"}));
  EXPECT_EQ(FindControl<QCheckBox>(*Form, "AddToWordsListCheckBox")->text(),
            "Automatically add unknown words to words list");
  EXPECT_EQ(Form->GameFiles().Dictionary.DictionaryName, "English.cvd");
  EXPECT_TRUE(Presenter.Reports.empty());
}
