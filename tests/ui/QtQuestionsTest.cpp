// The real windows of the questions the end of a game asks.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include "QtPrinters.h"
#include "ui/QtDialogs.h"

TEST(QtQuestionsTest, TheGameOverBoxOffersNewGameAndClose) {
  const auto box =
      MakeMessageBox("Game over", "Score 3", TBoxButtons::NewGameClose | TBoxIcon::Information);
  QStringList texts;
  for (QAbstractButton* button : box->buttons())
    texts << button->text();
  texts.sort();
  EXPECT_EQ(texts, (QStringList{"Close", "New game"}));
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  EXPECT_EQ(box->defaultButton(), static_cast<QPushButton*>(box->button(QMessageBox::Yes)));
  EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Close));
  EXPECT_EQ(BoxAnswer(box->standardButton(box->button(QMessageBox::Yes))), TBoxAnswer::Yes);
  EXPECT_EQ(BoxAnswer(box->standardButton(box->button(QMessageBox::Close))), TBoxAnswer::Cancel);
}

TEST(QtQuestionsTest, TheTextQuestionOffersItsTextWithinItsLimit) {
  const auto dialog = MakeTextDialog({"Best scores", "Your name:", "Ann Smith", 12});
  EXPECT_EQ(dialog->windowTitle(), "Best scores");
  EXPECT_EQ(dialog->labelText(), "Your name:");
  EXPECT_EQ(dialog->textValue(), "Ann Smith");
  EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
  auto* edit = dialog->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->maxLength(), 12);
  edit->setText("A name longer than twelve");
  EXPECT_EQ(dialog->textValue(), "A name longe");
  // Without a limit the box keeps Qt's own.
  EXPECT_EQ(
      MakeTextDialog({"Best scores", "Your name:", "", 0})->findChild<QLineEdit*>()->maxLength(),
      QLineEdit().maxLength());
}
