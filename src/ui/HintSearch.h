// The tree of words behind the window's hints. A long words list takes longer to make into a
// tree than to read, so the tree is made on a thread of its own the first time a hint is
// asked for, and the hint waits for it; the search itself is quick and runs where it is asked.
// The check for the end of a game shares the tree, and waits for it the same way.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Lexicon.h"
#include "engine/WordsList.h"

class THintSearch final {
 public:
  // ready calls run on owner's thread, and only while owner lives.
  explicit THintSearch(QObject* owner) : Owner(owner) {}
  THintSearch(const THintSearch&) = delete;
  THintSearch& operator=(const THintSearch&) = delete;
  ~THintSearch();

  // The tree holds list as it is now, the words added since it was made taken in at once.
  bool IsReadyFor(const TWordsList& list);
  // Makes the tree of a copy of list off this thread; ready runs once it is made. While one
  // is being made, the next ready of the same asker replaces the one before.
  void Prepare(const TWordsList& list, std::function<void()> ready, const void* asker = nullptr);
  bool IsPreparing() const { return Worker.joinable(); }
  // Valid once IsReadyFor said so.
  const TLexicon& Lexicon() const { return *Tree; }

 private:
  void Made(std::shared_ptr<TLexicon> tree, int revision);

  QObject* Owner;
  std::shared_ptr<TLexicon> Tree;
  int TreeRevision = 0;
  std::thread Worker;
  std::vector<std::pair<const void*, std::function<void()>>> Ready;
};
