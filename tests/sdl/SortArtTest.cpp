// The sort mode's generated art: its names, and a symbol per colour that no other colour shares,
// so pieces can be told apart by shape alone.
#include <gtest/gtest.h>

#include "sdl/ArtCatalog.h"
#include "sdl/ArtGenerator.h"

namespace rb::sdl {
namespace {

TEST(SortArtTest, TheSortNamesAndOneDistinctSymbolPerColour) {
  EXPECT_EQ(ArtCatalog::RecipeFor("sort_tube").kind, ArtKind::SortTube);
  const ArtRecipe piece = ArtCatalog::RecipeFor("sort_piece_7");
  EXPECT_EQ(piece.kind, ArtKind::SortPiece);
  EXPECT_EQ(piece.index, 7);
  EXPECT_TRUE(piece.ownColors);
  const ArtRecipe symbol = ArtCatalog::RecipeFor("sort_symbol_11");
  EXPECT_EQ(symbol.kind, ArtKind::SortSymbol);
  EXPECT_EQ(symbol.index, 11);

  // Compared by shape only: which pixels are covered, whatever their colour.
  std::vector<std::vector<bool>> shapes;
  for (int colour = 0; colour < ArtGenerator::kSortColours; ++colour) {
    const Pixmap p = ArtGenerator::SortSymbol(colour, 64);
    std::vector<bool> covered;
    int count = 0;
    for (size_t i = 3; i < p.pixels().size(); i += 4) {
      covered.push_back(p.pixels()[i] > 128);
      count += covered.back();
    }
    EXPECT_GT(count, 64 * 64 / 20) << colour;  // something is drawn
    shapes.push_back(covered);
  }
  for (size_t a = 0; a < shapes.size(); ++a)
    for (size_t b = a + 1; b < shapes.size(); ++b) {
      int differ = 0;
      for (size_t i = 0; i < shapes[a].size(); ++i) differ += shapes[a][i] != shapes[b][i];
      EXPECT_GT(differ, 64 * 64 / 30) << a << " and " << b;
    }
}

}  // namespace
}  // namespace rb::sdl
