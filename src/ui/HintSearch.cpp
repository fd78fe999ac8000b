#include "ui/HintSearch.h"

#include <QMetaObject>

#include "game/WordTreeFile.h"

THintSearch::~THintSearch() {
  if (Worker.joinable())
    Worker.join();
}

bool THintSearch::IsReadyFor(const TWordsList& list) {
  if (!Tree || TreeRevision != list.Revision() || Tree->EntriesCount() > list.Count())
    return ReadTreeFile(list);
  Tree->Update(list);
  return true;
}

bool THintSearch::ReadTreeFile(const TWordsList& list) {
  // A tree being made will be of this list or an older one, and its ready calls must come.
  if (Worker.joinable() || TriedRevision == list.Revision())
    return false;
  TriedRevision = list.Revision();
  const std::string path = TreeFile ? TreeFile() : std::string();
  if (path.empty())
    return false;
  // The tree of another list goes first, so that the two are never both held.
  Tree.reset();
  auto tree = std::make_shared<TLexicon>();
  if (!ReadWordTreeFile(path, list, *tree))
    return false;
  Tree = std::move(tree);
  TreeRevision = list.Revision();
  return true;
}

void THintSearch::Prepare(const TWordsList& list, std::function<void()> ready, const void* asker) {
  std::erase_if(Ready, [&](const auto& waiting) { return waiting.first == asker; });
  Ready.emplace_back(asker, std::move(ready));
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
  // A ready may ask for a tree again, of a list changed meanwhile.
  const auto ready = std::exchange(Ready, {});
  for (const auto& [asker, call] : ready)
    call();
}
