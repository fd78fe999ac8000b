// The windows in another language: the error dialog shows its message translated above the
// English record the log keeps, longer captions push the controls beside them aside instead of
// being cut, and each menu's accelerators stay unique in every language the game ships.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "foundation/Program.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"
#include "ui/CorvellineForm.h"
#include "ui/ErrorForm.h"
#include "ui/InstallForm.h"
#include "ui/Translations.h"

namespace {

// German runs some 30-40 % longer than English: every vowel twice, "&" and "%1" kept.
std::string Lengthened(const char*, const char* source) {
  std::string text;
  for (const char* c = source; *c != '\0'; ++c) {
    text += *c;
    if (std::strchr("aeiouAEIOU", *c) != nullptr)
      text += *c;
  }
  return text;
}

std::string Marked(const char* context, const char* source) {
  return std::strcmp(context, "Errors") == 0 ? std::string("<<") + source + ">>" : source;
}

// The hook for the length of one test.
class THookedTexts {
 public:
  explicit THookedTexts(TTranslateHook hook) { SetTranslateHook(hook); }
  ~THookedTexts() { SetTranslateHook(nullptr); }
  THookedTexts(const THookedTexts&) = delete;
  THookedTexts& operator=(const THookedTexts&) = delete;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The panels and boxes the windows place their controls in, and the windows themselves.
bool PlacesControls(const QWidget* widget) {
  const QMetaObject* kind = widget->metaObject();
  return widget->isWindow() || kind == &QWidget::staticMetaObject ||
         kind == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(widget) != nullptr;
}

std::string NameOf(const QWidget* widget) {
  QString name = widget->objectName();
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    name += " '" + label->text() + "'";
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    name += " '" + button->text() + "'";
  return name.toStdString();
}

// Every caption shows whole, no control of a fixed size runs past the edge of what holds it,
// and no two controls side by side cover each other.
void ExpectCaptionsFit(const QWidget& window) {
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible())
      continue;
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label != nullptr && label->wordWrap()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << NameOf(control);
    } else if (label != nullptr || qobject_cast<const QAbstractButton*>(control) != nullptr) {
      EXPECT_GE(control->width(), control->sizeHint().width()) << NameOf(control);
    }
  }
  std::vector<const QWidget*> parents = {&window};
  for (const QWidget* widget : window.findChildren<QWidget*>())
    if (widget->isVisible() && PlacesControls(widget))
      parents.push_back(widget);
  for (const QWidget* parent : parents) {
    std::vector<const QWidget*> siblings;
    for (const QWidget* child :
         parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child->isVisible() && !child->isWindow()) {
        // A label that sizes itself to a value may run past the edge; its hint shows it whole.
        const auto* label = qobject_cast<const QLabel*>(child);
        if (label == nullptr || label->wordWrap()) {
          EXPECT_TRUE(parent->rect().contains(child->geometry())) << NameOf(child);
        }
        siblings.push_back(child);
      }
    for (std::size_t a = 0; a < siblings.size(); ++a)
      for (std::size_t b = a + 1; b < siblings.size(); ++b)
        EXPECT_FALSE(siblings[a]->geometry().intersects(siblings[b]->geometry()))
            << NameOf(siblings[a]) << " and " << NameOf(siblings[b]);
  }
}

class TranslatedFormsTest : public testing::Test {
 protected:
  TranslatedFormsTest() { Err.Reset(); }

  TRecordingPresenter Presenter;
  TScriptedDialogs Dialogs;
};

}  // namespace

TEST_F(TranslatedFormsTest, ErrorDialogShowsTheTranslationAndLogsTheEnglishRecord) {
  QTemporaryDir folder;
  SetProgramFileName(folder.path().toStdString() + "/Corvelline");
  const THookedTexts hooked(Marked);
  TErrorForm form;
  std::string memo;
  std::string spoken;
  form.SetModalRunner([&](TErrorForm& shown) {
    memo = shown.MainMemo->toPlainText().toStdString();
    spoken = shown.accessibleDescription().toStdString();
    shown.LogButtonClick();
    return 1;
  });
  EXPECT_TRUE(form.ShowError("Failed to load game.", "CONTEXT", nullptr));
  EXPECT_EQ(memo, "<<Failed to load game.>>\n\nDESCRIPTION\nFailed to load game.\n\nCONTEXT");
  EXPECT_EQ(spoken, "<<Failed to load game.>>");
  EXPECT_EQ(form.MemoText(), "DESCRIPTION\r\nFailed to load game.\r\n\r\nCONTEXT");
  const std::string log = ReadFile(folder.path().toStdString() + "/Errors.log");
  EXPECT_NE(log.find("\r\n\r\nDESCRIPTION\r\nFailed to load game.\r\n\r\nCONTEXT\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("<<"), std::string::npos) << log;

  // The next report in English shows only its record.
  SetTranslateHook(nullptr);
  EXPECT_TRUE(form.ShowError("", "CONTEXT", nullptr));
  EXPECT_EQ(memo, "DESCRIPTION\nFailed to perform.\n\nCONTEXT");
  EXPECT_EQ(spoken, "Failed to perform.");
  SetProgramFileName("");
}

TEST_F(TranslatedFormsTest, LongerCaptionsFitInTheMainWindow) {
  const THookedTexts hooked(Lengthened);
  TCorvellineForm form;
  form.show();
  ExpectCaptionsFit(form);
  // The board keeps its room beside the grown panels, and the menus are all on the bar.
  const auto* board = form.findChild<QWidget*>("BoardGroupBox");
  EXPECT_GE(board->width(), 425);
  EXPECT_LE(form.menuBar()->sizeHint().width(), form.width());
  EXPECT_GE(form.minimumWidth(), TCorvellineForm::MinClientSize.width());
}

TEST_F(TranslatedFormsTest, LongerCaptionsFitInTheErrorDialog) {
  const THookedTexts hooked(Lengthened);
  TErrorForm form;
  form.show();
  ExpectCaptionsFit(form);
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_GE(form.width(), form.CancelButton->geometry().right() + 5);
}

TEST_F(TranslatedFormsTest, LongerCaptionsFitInTheInstallWindow) {
  TTempHome home;
  SetProgramFileName(home.Path("Install"));
  SetProgramArguments(0, nullptr);
  const THookedTexts hooked(Lengthened);
  {
    TInstallForm form;
    form.Setup("Corvelline", "Version 2.3", 300, 200);
    form.show();
    ExpectCaptionsFit(form);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
  }
  SetProgramFileName("");
}

namespace {

// The letter after each single "&", folded, or nothing for a caption without one.
std::optional<QChar> Accelerator(const QString& caption) {
  std::optional<QChar> found;
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&')
      continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    EXPECT_FALSE(found.has_value()) << caption.toStdString() << " has two accelerators";
    found = caption[i + 1].toCaseFolded();
  }
  return found;
}

void ExpectUniqueAccelerators(const QList<QAction*>& items, const std::string& where) {
  std::map<QChar, QString> taken;
  for (const QAction* item : items) {
    const std::optional<QChar> key = Accelerator(item->text());
    if (!key)
      continue;
    const auto [place, fresh] = taken.emplace(*key, item->text());
    EXPECT_TRUE(fresh) << where << ": " << item->text().toStdString() << " and "
                       << place->second.toStdString();
  }
}

}  // namespace

TEST_F(TranslatedFormsTest, EachLanguageKeepsTheMenusAcceleratorsUnique) {
  std::optional<std::map<QString, QString>> english;
  for (const char* language : {"en", "fr", "de", "es", "it", "nl", "pt"}) {
    SCOPED_TRACE(language);
    if (std::strcmp(language, "en") != 0) {
      ASSERT_TRUE(LoadGameTranslation({language, ""}, CORVELLINE_GAME_TRANSLATIONS_DIR));
    }
    {
      TCorvellineForm form;
      ExpectUniqueAccelerators(form.menuBar()->actions(), "menu bar");
      for (const QAction* item : form.menuBar()->actions())
        if (item->menu() != nullptr)
          ExpectUniqueAccelerators(item->menu()->actions(),
                                   item->menu()->objectName().toStdString());
      if (!english) {
        english.emplace();
        for (const QAction* item : form.findChildren<QAction*>())
          if (!item->objectName().isEmpty())
            (*english)[item->objectName()] = item->text();
      } else {
        // Translated, an item with an accelerator still has one.
        for (const QAction* item : form.findChildren<QAction*>()) {
          const auto source = english->find(item->objectName());
          if (source != english->end() && Accelerator(source->second)) {
            EXPECT_TRUE(Accelerator(item->text())) << item->text().toStdString();
          }
        }
      }
    }
    UnloadTranslations();
  }
}
