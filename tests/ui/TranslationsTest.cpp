#include "ui/Translations.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>

namespace {

const std::string Folder = CORVELLINE_TEST_TRANSLATIONS_DIR;
const char* const Score = "Score %1; possible score now %2";

// Every test leaves the game in English, as the other tests expect it.
class TranslationsTest : public ::testing::Test {
 protected:
  void TearDown() override { UnloadTranslations(); }
};

std::string CancelCaption() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text().toStdString();
}

}  // namespace

TEST_F(TranslationsTest, TheGameReadsItsTextsInTheLoadedLanguageAndBackInEnglish) {
  ASSERT_TRUE(LoadGameTranslation({"fr", "FR"}, Folder));
  EXPECT_EQ(LoadedLanguage(), "fr");
  // The translation puts the arguments in an order of its own.
  EXPECT_EQ(WithArgs(Tr("GameReports", Score), {"12", "30"}),
            "Possible maintenant : 30 ; score 12");
  // A text the translation lacks stays English.
  EXPECT_EQ(Tr("GameReports", "Saved %1."), "Saved %1.");
  UnloadTranslations();
  EXPECT_EQ(LoadedLanguage(), "en");
  EXPECT_EQ(WithArgs(Tr("GameReports", Score), {"12", "30"}), "Score 12; possible score now 30");
}

TEST_F(TranslationsTest, EnglishOrAMissingFileLeavesTheEnglishTexts) {
  for (const TPlayerLocale& locale :
       {TPlayerLocale{"en", "GB"}, TPlayerLocale{"de", "DE"}, TPlayerLocale{"fr", ""}}) {
    const std::string folder = locale.Language == "fr" ? std::string("/nonexistent/") : Folder;
    EXPECT_FALSE(LoadGameTranslation(locale, folder)) << locale.Language;
    EXPECT_EQ(LoadedLanguage(), "en");
    EXPECT_EQ(Tr("GameReports", Score), Score);
  }
}

TEST_F(TranslationsTest, TheHelpOpensInTheLoadedLanguageWhereItIsWritten) {
  QTemporaryDir folder;
  const std::string help = folder.path().toStdString() + "/Help.hlp";
  const std::string french = folder.path().toStdString() + "/Help.fr.hlp";
  std::ofstream(help) << "<p>Help</p>";
  EXPECT_EQ(InLoadedLanguage(help), help);
  ASSERT_TRUE(LoadGameTranslation({"fr", "FR"}, Folder));
  EXPECT_EQ(InLoadedLanguage(help), help) << "no French help written yet";
  std::ofstream(french) << "<p>Aide</p>";
  EXPECT_EQ(InLoadedLanguage(help), french);
  UnloadTranslations();
  EXPECT_EQ(InLoadedLanguage(help), help);
}

// Qt's own texts come from Debian's translations of Qt: the standard buttons speak the language.
TEST_F(TranslationsTest, QtsOwnButtonsSpeakTheLanguage) {
  const struct {
    TPlayerLocale Locale;
    const char* Cancel;
  } cases[] = {{{"de", "DE"}, "Abbrechen"}, {{"fr", "FR"}, "Annuler"},   {{"es", "ES"}, "Cancelar"},
               {{"it", "IT"}, "Annulla"},   {{"nl", "NL"}, "Annuleren"}, {{"pt", "PT"}, "Cancelar"},
               {{"pt", "BR"}, "Cancelar"},  {{"pt", ""}, "Cancelar"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(LoadQtTranslation(c.Locale)) << c.Locale.Language << "_" << c.Locale.Territory;
    EXPECT_EQ(CancelCaption(), c.Cancel) << c.Locale.Language << "_" << c.Locale.Territory;
  }
  EXPECT_FALSE(LoadQtTranslation({"en", "GB"}));
  EXPECT_EQ(CancelCaption(), "Cancel");
}
