#include "engine/BestWords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

// A letter laid in a cell may have no letter beside it across the line, so each empty cell
// either takes a stock letter or stops the letters laid before it.
struct TLineCell {
  char Letter = 0;  // a fixed letter; 0 for an empty cell
  bool Open = false;
  TBoardPosition Position;
};

bool IsAcross(const TPlacement& placement) {
  const auto& letters = placement.Letters;
  return letters.size() < 2 || letters[0].Position.Row == letters[1].Position.Row;
}

class TSearch final {
 public:
  // anyWord: the first word found ends the search; whether there is one is all it asks.
  TSearch(const TBoard& board, std::span<const char> stock, const TDictionary& dictionary,
          const TLexicon& lexicon, int count, bool anyWord = false)
      : Board(board),
        Stock(stock),
        Dictionary(dictionary),
        Lexicon(lexicon),
        Count(count),
        AnyWord(anyWord) {
    TakeStock();
  }

  std::vector<TPlacement> Run() {
    if (Count <= 0 || RackSize < 2 || Lexicon.Root() == TLexicon::NoNode)
      return {};
    if (Board.HasNoFixedLetters(Board.ColumnsCount, Board.RowsCount)) {
      SearchFirstWord();
    } else {
      IndexLeadingLetters(Lexicon.Root(), 0, 0);
      SearchLines();
    }
    return std::move(Best);
  }

 private:
  void TakeStock() {
    for (const char letter : Stock) {
      const int index = LetterIndex(letter);
      if (index < 0 || RackSize == MaxLooseLetters)
        continue;
      ++RackCounts[static_cast<std::size_t>(index)];
      ++RackSize;
    }
    for (int index = 0; index < LettersCount; ++index)
      LetterScores[static_cast<std::size_t>(index)] =
          Dictionary.LetterScore(static_cast<char>('A' + index));
    // The stock's letters from the best score down, for the bound on what a walk can still
    // gain.
    for (int index = 0; index < LettersCount; ++index) {
      if (RackCounts[static_cast<std::size_t>(index)] > 0)
        ByScore[ByScoreCount++] = index;
    }
    std::stable_sort(ByScore.begin(), ByScore.begin() + ByScoreCount, [&](int a, int b) {
      return LetterScores[static_cast<std::size_t>(a)] > LetterScores[static_cast<std::size_t>(b)];
    });
  }

  // The first word of a game may lie anywhere, and every place scores the same: the search
  // only asks which words the stock makes, and lays each across the middle of the board, or
  // down it on a board higher than wide.
  void SearchFirstWord() {
    FirstWord = true;
    FirstWordAcross = Board.ColumnsCount >= Board.RowsCount;
    Length = std::min(RackSize, FirstWordAcross ? Board.ColumnsCount : Board.RowsCount);
    for (int i = 0; i < Length; ++i) {
      const TBoardPosition p = FirstWordAcross ? TBoardPosition{i, Board.RowsCount / 2}
                                               : TBoardPosition{Board.ColumnsCount / 2, i};
      Line[static_cast<std::size_t>(i)] = {0, true, p};
    }
    Flipped = false;
    PrepareLine();
    Start = 0;
    Walk(0, Lexicon.Root(), true);
  }

  void SearchLines() {
    for (int row = 0; row < Board.RowsCount && !Done(); ++row) {
      for (const bool flipped : {false, true}) {
        ReadLine({0, row}, {1, 0}, Board.ColumnsCount, flipped);
        SearchLine();
      }
    }
    for (int column = 0; column < Board.ColumnsCount && !Done(); ++column) {
      for (const bool flipped : {false, true}) {
        ReadLine({column, 0}, {0, 1}, Board.RowsCount, flipped);
        SearchLine();
      }
    }
  }

  void ReadLine(TBoardPosition first, TBoardPosition step, int length, bool flipped) {
    Length = length;
    Flipped = flipped;
    const TBoardPosition across{step.Row, step.Column};
    for (int i = 0; i < length; ++i) {
      const TBoardPosition p{first.Column + step.Column * i, first.Row + step.Row * i};
      const TBoardCell cell = Board.Cell(p);
      TLineCell& lineCell = Line[static_cast<std::size_t>(flipped ? length - 1 - i : i)];
      lineCell.Position = p;
      lineCell.Letter = cell.IsFixed() ? cell.Letter : 0;
      lineCell.Open = lineCell.Letter == 0 &&
                      !IsFixedLetter(p.Column - across.Column, p.Row - across.Row) &&
                      !IsFixedLetter(p.Column + across.Column, p.Row + across.Row);
    }
    PrepareLine();
  }

  // Loose letters are this turn's and go back to the stock first.
  bool IsFixedLetter(int column, int row) const { return Board.Cell(column, row).IsFixed(); }

  void PrepareLine() {
    OpenAhead[static_cast<std::size_t>(Length)] = 0;
    NextLetter[static_cast<std::size_t>(Length)] = Length;
    for (int i = Length - 1; i >= 0; --i) {
      const TLineCell& cell = Line[static_cast<std::size_t>(i)];
      const auto at = static_cast<std::size_t>(i);
      if (cell.Letter != 0) {
        OpenAhead[at] = OpenAhead[at + 1];
        NextLetter[at] = i;
      } else {
        OpenAhead[at] = cell.Open ? OpenAhead[at + 1] + 1 : 0;
        NextLetter[at] = NextLetter[at + 1];
      }
    }
  }

  void SearchLine() {
    for (Start = 0; Start < Length && !Done(); ++Start) {
      // A letter just before the start would belong to the word.
      if (Start > 0 && Line[static_cast<std::size_t>(Start - 1)].Letter != 0)
        continue;
      if (!ReachesFixedLetter(Start))
        continue;
      if (!CanStillWin(0, std::min(RackSize, OpenAhead[static_cast<std::size_t>(Start)])))
        continue;
      WalkFromFixedLetter();
    }
  }

  // Every way the stock can begin a word, found once for the whole board: each line then
  // starts its walks at its first fixed letter, from the beginnings that lead into it.
  void IndexLeadingLetters(TLexicon::TNode node, int laid, int score) {
    const auto lead = static_cast<int>(Leads.size());
    TLead& entry = Leads.emplace_back();
    entry.Score = score;
    entry.Count = laid;
    std::copy_n(Lead.begin(), laid, entry.Letters.begin());
    std::uint32_t next = Lexicon.ChildLetters(node);
    while (next != 0) {
      const int index = std::countr_zero(next);
      next &= next - 1;
      LeadsInto[static_cast<std::size_t>(laid)][static_cast<std::size_t>(index)].push_back(
          {lead, Lexicon.Child(node, static_cast<char>('A' + index))});
    }
    if (laid == RackSize)
      return;
    std::uint32_t letters = Lexicon.ChildLetters(node) & RackMask();
    while (letters != 0) {
      const int index = std::countr_zero(letters);
      letters &= letters - 1;
      --RackCounts[static_cast<std::size_t>(index)];
      Lead[static_cast<std::size_t>(laid)] = static_cast<char>('A' + index);
      IndexLeadingLetters(Lexicon.Child(node, static_cast<char>('A' + index)), laid + 1,
                          score + LetterScores[static_cast<std::size_t>(index)]);
      ++RackCounts[static_cast<std::size_t>(index)];
    }
  }

  void WalkFromFixedLetter() {
    const int fixed = NextLetter[static_cast<std::size_t>(Start)];
    const int laid = fixed - Start;
    const int letter = LetterIndex(Line[static_cast<std::size_t>(fixed)].Letter);
    if (letter < 0)
      return;
    for (const TLeadInto& into :
         LeadsInto[static_cast<std::size_t>(laid)][static_cast<std::size_t>(letter)]) {
      if (Done())
        return;
      const TLead& lead = Leads[static_cast<std::size_t>(into.Lead)];
      for (int k = 0; k < laid; ++k) {
        const char c = lead.Letters[static_cast<std::size_t>(k)];
        --RackCounts[static_cast<std::size_t>(c - 'A')];
        Word[static_cast<std::size_t>(k)] = c;
        PlacedAt[static_cast<std::size_t>(k)] = Start + k;
      }
      Placed = laid;
      PlacedScore = lead.Score;
      Word[static_cast<std::size_t>(laid)] = Line[static_cast<std::size_t>(fixed)].Letter;
      Walk(fixed + 1, into.Node, true);
      for (int k = 0; k < laid; ++k)
        ++RackCounts[static_cast<std::size_t>(lead.Letters[static_cast<std::size_t>(k)] - 'A')];
      Placed = 0;
      PlacedScore = 0;
    }
  }

  bool Done() const { return AnyWord && !Best.empty(); }

  // The word must take in a fixed letter, and the stock must fill every cell up to it.
  bool ReachesFixedLetter(int start) const {
    const int letter = NextLetter[static_cast<std::size_t>(start)];
    if (letter == Length)
      return false;
    const int empties = letter - start;
    return empties <= RackSize && OpenAhead[static_cast<std::size_t>(start)] >= empties;
  }

  void Walk(int i, TLexicon::TNode node, bool joined) {
    if (Done())
      return;
    if (Placed >= 2 && joined && Lexicon.IsWord(node) &&
        (i == Length || Line[static_cast<std::size_t>(i)].Letter == 0))
      Record(i);
    if (i == Length)
      return;
    const TLineCell& cell = Line[static_cast<std::size_t>(i)];
    if (cell.Letter != 0) {
      const TLexicon::TNode next = Lexicon.Child(node, cell.Letter);
      if (next == TLexicon::NoNode)
        return;
      Word[static_cast<std::size_t>(i - Start)] = cell.Letter;
      Walk(i + 1, next, true);
      return;
    }
    if (!cell.Open || Placed == RackSize)
      return;
    // No word below this node is longer than LettersLeft, whatever the board leaves room for.
    const int room = std::min(
        {RackSize - Placed, OpenAhead[static_cast<std::size_t>(i)], Lexicon.LettersLeft(node)});
    if (!CanStillWin(PlacedScore, room))
      return;
    std::uint32_t letters = Lexicon.ChildLetters(node) & RackMask();
    while (letters != 0) {
      const int index = std::countr_zero(letters);
      letters &= letters - 1;
      const char letter = static_cast<char>('A' + index);
      Lay(i, index);
      Word[static_cast<std::size_t>(i - Start)] = letter;
      Walk(i + 1, Lexicon.Child(node, letter), joined);
      TakeBack(index);
    }
  }

  void Lay(int i, int index) {
    --RackCounts[static_cast<std::size_t>(index)];
    PlacedAt[static_cast<std::size_t>(Placed)] = i;
    ++Placed;
    PlacedScore += LetterScores[static_cast<std::size_t>(index)];
  }

  void TakeBack(int index) {
    ++RackCounts[static_cast<std::size_t>(index)];
    --Placed;
    PlacedScore -= LetterScores[static_cast<std::size_t>(index)];
  }

  std::uint32_t RackMask() const {
    std::uint32_t mask = 0;
    for (int index = 0; index < ByScoreCount; ++index) {
      const int letter = ByScore[static_cast<std::size_t>(index)];
      if (RackCounts[static_cast<std::size_t>(letter)] > 0)
        mask |= std::uint32_t{1} << letter;
    }
    return mask;
  }

  // Whether laying up to room more letters, the best the stock has left, could still reach
  // the worst of the words kept. Ties still count, since they may win on letters or alphabet.
  bool CanStillWin(int scoreSoFar, int room) const {
    if (static_cast<int>(Best.size()) < Count)
      return true;
    const int worstKept = Best.back().Score;
    int gain = scoreSoFar;
    int laid = Placed;
    for (int index = 0; index < ByScoreCount && room > 0; ++index) {
      const int letter = ByScore[static_cast<std::size_t>(index)];
      for (int n = RackCounts[static_cast<std::size_t>(letter)]; n > 0 && room > 0; --n, --room) {
        gain += LetterScores[static_cast<std::size_t>(letter)];
        ++laid;
        if (laid >= 2 && gain + Dictionary.LengthScore(laid) >= worstKept)
          return true;
      }
    }
    return false;
  }

  void Record(int end) {
    const int score = PlacedScore + Dictionary.LengthScore(Placed);
    if (static_cast<int>(Best.size()) == Count && score < Best.back().Score)
      return;
    TPlacement placement;
    placement.Score = score;
    placement.Flipped = Flipped;
    placement.Word.assign(Word.data(), static_cast<std::size_t>(end - Start));
    // Reading order on the board is the walk's order, or its reverse for a flipped word.
    for (int k = 0; k < Placed; ++k) {
      const int at = PlacedAt[static_cast<std::size_t>(Flipped ? Placed - 1 - k : k)];
      const TLineCell& cell = Line[static_cast<std::size_t>(at)];
      placement.Letters.push_back({cell.Position, Word[static_cast<std::size_t>(at - Start)], 0});
    }
    if (FirstWord)
      Centre(placement);
    AssignSlots(placement);
    Keep(std::move(placement));
  }

  void Centre(TPlacement& placement) const {
    const int room = FirstWordAcross ? Board.ColumnsCount : Board.RowsCount;
    const int shift = (room - static_cast<int>(placement.Letters.size())) / 2;
    for (TPlacedLetter& letter : placement.Letters)
      (FirstWordAcross ? letter.Position.Column : letter.Position.Row) += shift;
  }

  // Of equal letters, the first slots give theirs first.
  void AssignSlots(TPlacement& placement) const {
    std::array<bool, 64> used{};
    for (TPlacedLetter& letter : placement.Letters) {
      for (std::size_t slot = 0; slot < Stock.size() && slot < used.size(); ++slot) {
        if (!used[slot] && Stock[slot] == letter.Letter) {
          used[slot] = true;
          letter.Slot = static_cast<int>(slot);
          break;
        }
      }
    }
  }

  // One placement per word: the same word in another place is no other hint.
  void Keep(TPlacement placement) {
    const auto same = std::find_if(Best.begin(), Best.end(), [&](const TPlacement& kept) {
      return kept.Word == placement.Word;
    });
    if (same != Best.end()) {
      if (!IsBetterPlacement(placement, *same))
        return;
      Best.erase(same);
    }
    Best.insert(std::upper_bound(Best.begin(), Best.end(), placement,
                                 [](const TPlacement& a, const TPlacement& b) {
                                   return IsBetterPlacement(a, b);
                                 }),
                std::move(placement));
    if (static_cast<int>(Best.size()) > Count)
      Best.pop_back();
  }

  const TBoard& Board;
  std::span<const char> Stock;
  const TDictionary& Dictionary;
  const TLexicon& Lexicon;
  const int Count;
  const bool AnyWord;

  std::array<int, LettersCount> RackCounts{};
  std::array<int, LettersCount> LetterScores{};
  std::array<int, LettersCount> ByScore{};
  int ByScoreCount = 0;
  int RackSize = 0;

  bool FirstWord = false;
  bool FirstWordAcross = true;
  std::array<TLineCell, MaxBoardSize> Line{};
  int Length = 0;
  bool Flipped = false;
  // Open cells from here on before the first cell that takes no letter.
  std::array<int, MaxBoardSize + 1> OpenAhead{};
  // The first fixed letter from here on; Length for none.
  std::array<int, MaxBoardSize + 1> NextLetter{};

  int Start = 0;
  std::array<char, MaxBoardSize> Word{};
  std::array<int, MaxLooseLetters> PlacedAt{};
  int Placed = 0;
  int PlacedScore = 0;

  // A beginning the stock can lay, and which node each letter after it leads to.
  struct TLead {
    std::array<char, MaxLooseLetters> Letters{};
    int Count = 0;
    int Score = 0;
  };
  struct TLeadInto {
    int Lead = 0;
    TLexicon::TNode Node = TLexicon::NoNode;
  };
  std::vector<TLead> Leads;
  std::array<char, MaxLooseLetters> Lead{};
  // By the number of letters laid before the fixed letter, then by that letter.
  std::array<std::array<std::vector<TLeadInto>, LettersCount>, MaxLooseLetters + 1> LeadsInto;

  std::vector<TPlacement> Best;
};

}  // namespace

bool IsBetterPlacement(const TPlacement& first, const TPlacement& second) {
  if (first.Score != second.Score)
    return first.Score > second.Score;
  if (first.Letters.size() != second.Letters.size())
    return first.Letters.size() > second.Letters.size();
  if (first.Word != second.Word)
    return first.Word < second.Word;
  if (first.Flipped != second.Flipped)
    return !first.Flipped;
  if (IsAcross(first) != IsAcross(second))
    return IsAcross(first);
  const TBoardPosition a = first.Letters.empty() ? TBoardPosition{} : first.Letters[0].Position;
  const TBoardPosition b = second.Letters.empty() ? TBoardPosition{} : second.Letters[0].Position;
  if (a.Row != b.Row)
    return a.Row < b.Row;
  return a.Column < b.Column;
}

std::vector<TPlacement> FindBestPlacements(const TBoard& board, std::span<const char> stock,
                                           const TDictionary& dictionary, const TLexicon& lexicon,
                                           int count) {
  return TSearch(board, stock, dictionary, lexicon, count).Run();
}

std::optional<TPlacement> FindBestPlacement(const TBoard& board, std::span<const char> stock,
                                            const TDictionary& dictionary,
                                            const TLexicon& lexicon) {
  std::vector<TPlacement> best = FindBestPlacements(board, stock, dictionary, lexicon, 1);
  if (best.empty())
    return std::nullopt;
  return std::move(best.front());
}

bool CanLayAnyWord(const TBoard& board, std::span<const char> stock, const TDictionary& dictionary,
                   const TLexicon& lexicon) {
  return !TSearch(board, stock, dictionary, lexicon, 1, true).Run().empty();
}

int FirstEmptySlot(const TGameState& state) {
  for (int slot = 0; slot < StockSize; ++slot) {
    if (state.StockLetter(slot) == 0)
      return slot;
  }
  return -1;
}

TGameState WithLooseLettersInStock(TGameState state) {
  const std::vector<TBoardPosition> loose(state.LooseLetters().begin(), state.LooseLetters().end());
  for (const TBoardPosition position : loose) {
    const int slot = FirstEmptySlot(state);
    if (slot < 0)
      break;
    state.SetStockLetter(slot, state.Cell(position.Column, position.Row).Letter);
    state.SetCell(position.Column, position.Row, {});
  }
  return state;
}

std::vector<TPlacement> FindBestPlacements(const TGameState& state, const TDictionary& dictionary,
                                           const TLexicon& lexicon, int count) {
  const TGameState start = WithLooseLettersInStock(state);
  if (start.LooseLettersCount() != 0)
    return {};
  return FindBestPlacements(start.Board(), start.StockLetters(), dictionary, lexicon, count);
}
