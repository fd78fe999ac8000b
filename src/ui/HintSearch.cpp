/*
 * Builds the word tree on a worker thread and passes it back by a queued call to the owner's
 * thread, where Made joins the worker, stores the tree and runs the waiting callback.
 */
#include "ui/HintSearch.h"

#include <QMetaObject>

THintSearch::~THintSearch() {
  if (Worker.joinable())
    Worker.join();
}

bool THintSearch::IsReadyFor(const TWordsList& list) {
  // Only a list of the same revision with no fewer entries than the tree can be caught up by
  // Update.
  if (!Tree || TreeRevision != list.Revision() || Tree->EntriesCount() > list.Count())
    return false;
  Tree->Update(list);
  return true;
}

void THintSearch::Prepare(const TWordsList& list, std::function<void()> ready) {
  Ready = std::move(ready);
  if (Worker.joinable())
    return;
  // The window goes on changing its own list; the thread reads a copy of its own.
  auto copy = std::make_shared<const TWordsList>(list);
  const int revision = list.Revision();
  Worker = std::thread([this, copy, revision] {
    auto tree = std::make_shared<TLexicon>();
    tree->Build(*copy);
    QMetaObject::invokeMethod(
        Owner, [this, tree, revision] { Made(tree, revision); }, Qt::QueuedConnection);
  });
}

void THintSearch::Made(std::shared_ptr<TLexicon> tree, int revision) {
  Worker.join();
  Tree = std::move(tree);
  TreeRevision = revision;
  // Emptied before the call, since ready may itself call Prepare and set a new one.
  if (auto ready = std::move(Ready)) {
    Ready = nullptr;
    ready();
  }
}
