// The composition search over a small array: alloys by base and rows,
// salts and glasses by their mol % or wt % part, filled polymers by filler
// content, and which list boxes take part.
#include <gtest/gtest.h>

#include <vector>

#include "catalog/ListBoxIDs.h"
#include "model/MaterialTypes.h"
#include "search/CompositionSearch.h"

namespace {

// List boxes: 0 alloys (by elements), 1 salts, 2 glasses, 3 polymers (text
// compositions), 4 complex oxides, 5 woods (not marked), 100 user materials.
enum Box { ALLOYS, SALTS, GLASSES, POLYMERS, OXIDES, WOODS };

// Runs the composition search over a handful of materials and compares the indices it finds. The
// constructor marks which list boxes take part, add() appends a material and stretches its box's
// index range over it, and run() searches with a limit too high to matter. A box is one span from
// its first to its last index, so a test must add all materials of one box in a row; otherwise the
// span would take in materials of another box.
struct Fixture {
  FXArray<Material> m;
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];

  // Returns the index of the new material, which tests compare with the search result. The filler
  // content matters only to the polymers.
  long add(int box, const char* name, const char* family, const char* composition,
           double filler = 0.0) {
    Material x;
    x.setFullName(name);
    x.setElementFamily(family);
    x.setComposition(composition);
    x.setFillerContentWtPct(filler);
    m.append(x);
    const long index = m.no() - 1;
    // A first index above the last marks a box with nothing in it. The first material added, at
    // index 0, turns 100000 and 0 into 0 and 0; the next one leaves the first index and moves the
    // last to 1.
    if (boxes[box].lastIndex < boxes[box].firstIndex) boxes[box].firstIndex = index;
    boxes[box].lastIndex = index;
    return index;
  }

  Fixture() {
    for (int b = 0; b < ListBoxIDs::NUM_LIST_BOXES; ++b) {
      // This inverted range is the empty state that add() looks for.
      boxes[b].firstIndex = 100000;
      boxes[b].lastIndex = 0;
    }
    boxes[ALLOYS].inCompositionSearch = true;
    boxes[SALTS].inCompositionSearch = true;
    boxes[GLASSES].inCompositionSearch = true;
    boxes[OXIDES].inCompositionSearch = true;
    // Polymers take part through the flag for text compositions and their type, not through the
    // flag the other boxes use.
    boxes[POLYMERS].compositionInTextSearch = true;
    boxes[POLYMERS].type = MaterialTypes::POLYMERS;
    // The user box is marked like the others, so when its materials are not found, a missing mark
    // is not the reason.
    boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].inCompositionSearch = true;
  }

  // Keeps only the indices; tests that need the filled or limitReached result call
  // CompositionSearch::run themselves.
  std::vector<long> run(const char* query, CompositionSearch::Options o = {}) {
    return CompositionSearch::run(m, boxes, query, o, 2000).indices;
  }
};

// Starts with a bar because that bar also closes the row written before it.
const char* const EMPTY_ROWS = "|-- -10.0000 -10.0000 0 |-- -10.0000 -10.0000 0 |";

TEST(CompositionSearchTest, AlloysByBaseAndRangeOfOneAddition) {
  Fixture f;
  const long s304 = f.add(ALLOYS, "304", "Fe Cr Ni", "bal. Fe, 18 Cr, 8 Ni (wt %)");
  // Its 12 % Cr is below the 16 asked for.
  f.add(ALLOYS, "410", "Fe Cr", "bal. Fe, 12 Cr (wt %)");
  // Has 18 % Cr, inside the range, but its base is Ni and not Fe.
  f.add(ALLOYS, "Inconel", "Ni Cr Fe", "bal. Ni, 18 Cr, 5 Fe (wt %) or 20 Cr (at %) (wt %)");
  // The amounts fit, but the composition has no "(wt %)" part to compare.
  f.add(ALLOYS, "no wt", "Fe Cr", "bal. Fe, 18 Cr");
  f.add(WOODS, "not marked", "Fe Cr", "bal. Fe, 18 Cr (wt %)");
  EXPECT_EQ(f.run((std::string("Fe|Cr 16.0000 20.0000 0 ") + EMPTY_ROWS).c_str()),
            std::vector<long>{s304});
  EXPECT_TRUE(f.run("Fe|").empty());  // no rows: nothing is searched
  EXPECT_TRUE(f.run("|Cr 16.0000 20.0000 0 |").empty());  // no base
}

TEST(CompositionSearchTest, AnExcludedAdditionMustBeAbsent) {
  Fixture f;
  f.add(ALLOYS, "304", "Fe Cr Ni", "bal. Fe, 18 Cr, 8 Ni (wt %)");
  const long s430 = f.add(ALLOYS, "430", "Fe Cr", "bal. Fe, 17 Cr (wt %)");
  // The first row accepts both steels, with 18 and 17 % Cr; the excluded Ni then drops 304 for its
  // 8 % Ni. The limits of -10 in the excluded row play no part.
  EXPECT_EQ(f.run("Fe|Cr 16.0000 20.0000 0 |Ni -10.0000 -10.0000 1 |"), std::vector<long>{s430});
}

TEST(CompositionSearchTest, SaltsNeedExactlyOneMolPercentPartAndCompareItUnlessWeightIsAsked) {
  Fixture f;
  const long mix = f.add(SALTS, "LiF - NaF", "Li Na F SALTS",
                         "60 LiF, 40 NaF (wt %) or 45 LiF, 55 NaF (mol %)");
  // Its 45 LiF would fit the range, but with two mol % parts the salt is left out.
  f.add(SALTS, "two mol parts", "Li Na F SALTS", "60 LiF (wt %) or 45 LiF (mol %) or 1 (mol %)");
  f.add(SALTS, "no mol part", "Li Na F SALTS", "60 LiF, 40 NaF (wt %)");
  // LiF is 45 in the mol % part of the first salt and 60 in its wt % part, so a range of 40 to 50
  // tells which of the two was compared.
  const char* molQuery = "Salts|LiF 40.0000 50.0000 0 |";
  EXPECT_EQ(f.run(molQuery), std::vector<long>{mix});
  CompositionSearch::Options byWeight;
  byWeight.saltsByWeightPercent = true;
  EXPECT_TRUE(f.run(molQuery, byWeight).empty());  // 60 wt %
  EXPECT_EQ(f.run("Salts|LiF 55.0000 65.0000 0 |", byWeight), std::vector<long>{mix});
  // Compound names match as whole words: NaF is no part of "NaF2".
  EXPECT_EQ(f.run("Salts|NaF 50.0000 60.0000 0 |"), std::vector<long>{mix});
}

TEST(CompositionSearchTest, GlassesTakeComplexOxidesOnlyWhenAsked) {
  Fixture f;
  const long glass = f.add(GLASSES, "Soda-lime", "Si Na Ca O GLASSES",
                           "72 SiO2, 14 Na2O (wt %) or 70 SiO2, 15 Na2O (mol %)");
  const long oxide = f.add(OXIDES, "Mullite", "Al Si O COMPLEX_OXIDES",
                           "72 Al2O3, 28 SiO2 (wt %) or 60 Al2O3, 40 SiO2 (mol %)");
  // Mullite has 28 wt % and 40 mol % SiO2. The lower bound of 30 lets it in only by its mol %
  // part.
  const char* query = "Glasses|SiO2 30.0000 80.0000 0 |";
  EXPECT_EQ(f.run(query), std::vector<long>{glass});
  CompositionSearch::Options withOxides;
  withOxides.includeComplexOxides = true;
  // The results come in the order of the material array, glass before oxide.
  EXPECT_EQ(f.run(query, withOxides), (std::vector<long>{glass, oxide}));
}

TEST(CompositionSearchTest, FilledPolymersByFillerWithBothBoundsRaised) {
  Fixture f;
  f.add(POLYMERS, "PA66 GF20", "C H N O", "PA66, 20 glass fibre (wt %)", 20.0);
  const long gf30 = f.add(POLYMERS, "PA66 GF30", "C H N O", "PA66, 30 glass fibre (wt %)", 30.0);
  const long unknown =
      f.add(POLYMERS, "PA66 GF", "C H N O", "PA66, glass fibre (wt %)",
            Material::UNDEFINED_FILLER_CONTENT_WT_PCT);
  // A content equal to the lower bound is left out and one equal to the upper bound is kept: 20
  // fails and 30 passes.
  const char* query = "Filled|Filler 20.0000 30.0000 0 |";
  EXPECT_EQ(f.run(query), std::vector<long>{gf30});
  CompositionSearch::Options unknownToo;
  unknownToo.includeUnknownFiller = true;
  // A polymer whose filler content is undefined cannot be compared with the bounds, so it is
  // listed only on request.
  EXPECT_EQ(f.run(query, unknownToo), (std::vector<long>{gf30, unknown}));
  EXPECT_TRUE(CompositionSearch::run(f.m, f.boxes, query, {}, 2000).filled);
}

TEST(CompositionSearchTest, UserMaterialsSeparatorsAndEmptyCompositionsNeverTakePart) {
  Fixture f;
  const long steel = f.add(ALLOYS, "304", "Fe Cr Ni", "bal. Fe, 18 Cr, 8 Ni (wt %)");
  const long sep = f.add(ALLOYS, Material::BREAK_STRING.text(), "", "");
  const long bare = f.add(ALLOYS, "bare", "Fe", "");
  const long user = f.add(ListBoxIDs::USER_MATERIALS_LIST_BOX, "My 304", "Fe Cr Ni",
                          "bal. Fe, 18 Cr, 8 Ni (wt %)");
  // Only the steel gets a search type other than 0. The separator and the material without
  // composition lie in the same marked box, so it is the materials themselves that rule them out.
  EXPECT_EQ(CompositionSearch::getSearchTypeForThisMaterial(f.m, f.boxes, steel), 3);
  EXPECT_EQ(CompositionSearch::getSearchTypeForThisMaterial(f.m, f.boxes, sep), 0);
  EXPECT_EQ(CompositionSearch::getSearchTypeForThisMaterial(f.m, f.boxes, bare), 0);
  EXPECT_EQ(CompositionSearch::getSearchTypeForThisMaterial(f.m, f.boxes, user), 0);
  // Only indices 0 to 3 exist here; one past the end gives 0 too.
  EXPECT_EQ(CompositionSearch::getSearchTypeForThisMaterial(f.m, f.boxes, 99), 0);
  EXPECT_EQ(f.run("Fe|Cr 16.0000 20.0000 0 |"), std::vector<long>{steel});
}

TEST(CompositionSearchTest, StopsAtTheLimit) {
  Fixture f;
  // All five alloys match, so only the limit of 3 can end the list, and the flag tells the caller
  // that it did.
  for (int i = 0; i < 5; ++i) f.add(ALLOYS, "304", "Fe Cr", "bal. Fe, 18 Cr (wt %)");
  const CompositionSearch::Result r =
      CompositionSearch::run(f.m, f.boxes, "Fe|Cr 16.0000 20.0000 0 |", {}, 3);
  EXPECT_EQ(r.indices.size(), 3u);
  EXPECT_TRUE(r.limitReached);
}

}  // namespace
