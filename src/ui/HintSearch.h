// The tree of words behind the window's hints. A shipped dictionary brings its tree in a file
// beside its words list, read in one pass the first time a hint is asked for. Without a sound
// file of the list, the tree is made from the list on a thread of its own, since a long list
// takes longer to make into a tree than to read, and the hint waits for it; the search itself
// is quick and runs where it is asked. The check for the end of a game shares the tree, and
// waits for it the same way.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Lexicon.h"
#include "engine/WordsList.h"

class THintSearch final {
 public:
  // ready calls run on owner's thread, and only while owner lives. treeFile names the tree
  // file of the list in the game, or gives an empty path.
  THintSearch(QObject* owner, std::function<std::string()> treeFile)
      : Owner(owner), TreeFile(std::move(treeFile)) {}
  THintSearch(const THintSearch&) = delete;
  THintSearch& operator=(const THintSearch&) = delete;
  ~THintSearch();

  // The tree holds list as it is now, the words added since it was made taken in at once.
  // The first ask of a list reads its tree file, when there is a sound one.
  bool IsReadyFor(const TWordsList& list);
  // Makes the tree of a copy of list off this thread; ready runs once it is made. While one
  // is being made, the next ready of the same asker replaces the one before.
  void Prepare(const TWordsList& list, std::function<void()> ready, const void* asker = nullptr);
  bool IsPreparing() const { return Worker.joinable(); }
  // Valid once IsReadyFor said so.
  const TLexicon& Lexicon() const { return *Tree; }

 private:
  void Made(std::shared_ptr<TLexicon> tree, int revision);
  bool ReadTreeFile(const TWordsList& list);

  QObject* Owner;
  std::function<std::string()> TreeFile;
  // The list whose tree file was tried last, by its revision: a file is read once a list.
  std::optional<int> TriedRevision;
  std::shared_ptr<TLexicon> Tree;
  int TreeRevision = 0;
  std::thread Worker;
  std::vector<std::pair<const void*, std::function<void()>>> Ready;
};
