#include "game/WordTreeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

class WordTreeFileTest : public testing::Test {
 protected:
  WordTreeFileTest() {
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    List.Assign({"zebra", "Cat", "cat", "it's", "a", "abc", "dog"});
    Tree.Build(List);
  }
  ~WordTreeFileTest() override { fs::remove_all(Folder); }

  static std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  static void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  // Read into a tree that held other words before, which must not linger after a refusal.
  bool Read(const TWordsList& list) {
    Loaded.Build(Other);
    return ReadWordTreeFile(Path.string(), list, Loaded);
  }

  const fs::path Folder =
      fs::path(testing::TempDir()) /
      ("word-tree-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  const fs::path Path = Folder / "Words.tree";
  TWordsList List;
  TWordsList Other;
  TLexicon Tree;
  TLexicon Loaded;
};

TEST_F(WordTreeFileTest, TheTreeComesBackAsItWasWritten) {
  EXPECT_EQ(WordTreePathOf("/a/b.c/English Large.txt"), "/a/b.c/English Large.tree");
  WriteWordTreeFile(Path.string(), Tree, List);
  ASSERT_TRUE(Read(List));
  EXPECT_TRUE(std::ranges::equal(Loaded.NodeBytes(), Tree.NodeBytes()));
  EXPECT_EQ(Loaded.EntriesCount(), List.Count());
  for (const char* word : {"ZEBRA", "CAT", "A", "ABC", "DOG"})
    EXPECT_TRUE(Loaded.Contains(word)) << word;
  EXPECT_FALSE(Loaded.Contains("ITS"));
}

// The player's words come after the list the tree was made from, in the list itself or from
// the small list read on top of a shipped one.
TEST_F(WordTreeFileTest, WordsAddedAfterTheTreeWasMadeAreFound) {
  WriteWordTreeFile(Path.string(), Tree, List);
  for (const char* word : {"dogs", "Zz", "ab", "x-ray"})
    List.Add(word);
  ASSERT_TRUE(Read(List));
  EXPECT_EQ(Loaded.EntriesCount(), List.Count());
  for (const char* word : {"DOGS", "ZZ", "AB", "DOG", "CAT"})
    EXPECT_TRUE(Loaded.Contains(word)) << word;
  for (const char* word : {"DO", "XRAY"})
    EXPECT_FALSE(Loaded.Contains(word)) << word;
}

// A list changed anywhere in the entries the tree was made from is another list.
TEST_F(WordTreeFileTest, ATreeOfAnotherListIsRefused) {
  WriteWordTreeFile(Path.string(), Tree, List);
  const std::vector<std::vector<std::string>> changed = {
      {"zebra", "Cat", "cat", "it's", "a", "abd", "dog"},
      {"zebra", "Cat", "cat", "it's", "a", "abc"},
      {"zebra", "Cat", "cat", "it's", "a", "abc", "dog ", "dogs"},
      {"zebra", "Cat", "cat", "it's", "a", "ab", "cdog"},
      {"Cat", "zebra", "cat", "it's", "a", "abc", "dog"},
      {"zebra", "Cat", "new", "cat", "it's", "a", "abc", "dog"},
      {},
  };
  for (const auto& entries : changed) {
    TWordsList list;
    list.Assign(entries);
    EXPECT_FALSE(Read(list)) << entries.size();
    EXPECT_EQ(Loaded.NodesCount(), 0u);
    EXPECT_EQ(Loaded.EntriesCount(), 0);
  }
}

TEST_F(WordTreeFileTest, ADamagedFileIsRefused) {
  const std::string good = WordTreeFileBytes(Tree, List);
  constexpr std::size_t header = 56;
  ASSERT_EQ(good.size(), header + Tree.NodesCount() * TLexicon::NodeSize);
  // Nodes that pass the file's own checks, but lead out of the tree.
  TLexicon unsound;
  const auto nodes = unsound.NodeBuffer(Tree.NodesCount());
  std::memcpy(nodes.data(), Tree.NodeBytes().data(), nodes.size());
  const auto outside = static_cast<std::int32_t>(Tree.NodesCount());
  std::memcpy(nodes.data() + 4, &outside, sizeof outside);
  const std::string outOfRange = WordTreeFileBytes(unsound, List);

  const std::vector<std::pair<const char*, std::function<std::string()>>> cases = {
      {"empty", [] { return std::string(); }},
      {"header cut short", [&] { return good.substr(0, header - 1); }},
      {"header alone", [&] { return good.substr(0, header); }},
      {"last node cut short", [&] { return good.substr(0, good.size() - 1); }},
      {"a node too many", [&] { return good + std::string(TLexicon::NodeSize, '\0'); }},
      {"wrong magic", [&] { return "CVLTREE2" + good.substr(8); }},
      {"other byte order", [&] { return good.substr(0, 8) + "\1\2\3\4" + good.substr(12); }},
      {"a word mark lost",
       [&] {
         std::string bytes = good;
         bytes[bytes.size() - TLexicon::NodeSize + 3] ^= '\x80';
         return bytes;
       }},
      {"node count past the file",
       [&] {
         std::string bytes = good;
         bytes[40] = '\xff';
         return bytes;
       }},
      {"a node index out of range", [&] { return outOfRange; }},
  };
  for (const auto& [name, bytes] : cases) {
    WriteBytes(Path, bytes());
    EXPECT_FALSE(Read(List)) << name;
    EXPECT_EQ(Loaded.NodesCount(), 0u) << name;
  }
  fs::remove(Path);
  EXPECT_FALSE(Read(List));
  fs::create_directory(Path);
  EXPECT_FALSE(Read(List));
  // A pipe in the file's place is refused at once, not waited on for a writer.
  fs::remove(Path);
  ASSERT_EQ(::mkfifo(Path.c_str(), 0600), 0);
  EXPECT_FALSE(Read(List));
}

}  // namespace
