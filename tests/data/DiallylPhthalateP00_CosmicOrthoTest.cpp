// The Cosmic Plastics diallyl ortho-phthalate compounds
// (zDefineDiallylPhthalateP00): the records in order, the eight data-sheet
// sets of each through their stated values, the grades that share sets, and
// the notes and compositions.
#include <gtest/gtest.h>

#include <string>

#include "data/DiallylPhthalateTestSupport.h"

namespace {

using namespace DiallylPhthalateTest;

constexpr long START = 7;  // away from 0: the class appends from any index

const DiallylPhthalate& run() {
  static const DiallylPhthalate n(0, 0, START, 10);
  return n;
}

// The data sheets' values (see DataSheet).
const DataSheet GRADES[] = {
    {11551, 4.0e-5, 1.60, {3.4, 3.5}, {0.005, 0.010}, {3.5, 3.6}, {0.006, 0.012}},
    {11552, 4.2e-5, 1.52, {3.2, 3.1}, {0.020, 0.013}, {3.4, 3.3}, {0.022, 0.015}},
    {11553, 1.2e-5, 1.72, {4.2, 4.0}, {0.007, 0.013}, {4.3, 4.2}, {0.011, 0.015}},
    {11554, 4.5e-5, 1.72, {4.5, 4.2}, {0.009, 0.008}, {4.7, 4.4}, {0.010, 0.017}},
    {11555, 4.5e-5, 1.74, {4.5, 4.2}, {0.009, 0.008}, {4.7, 4.4}, {0.010, 0.017}},
    {11556, 2.4e-5, 1.82, {4.2, 4.0}, {0.006, 0.014}, {4.4, 4.2}, {0.009, 0.016}},
    {11557, 2.4e-5, 1.72, {4.0, 3.9}, {0.006, 0.013}, {4.2, 4.1}, {0.009, 0.015}},
    {11558, 1.6e-5, 1.82, {4.2, 4.0}, {0.007, 0.013}, {4.3, 4.2}, {0.011, 0.015}},
    {11559, 4.2e-5, 1.52, {3.2, 3.1}, {0.020, 0.013}, {3.4, 3.3}, {0.020, 0.018}},
    {11560, 4.0e-5, 1.39, {3.4, 3.5}, {0.005, 0.010}, {3.8, 3.6}, {0.015, 0.020}},
};

TEST(DiallylPhthalateP00_CosmicOrtho, AppendsTenCompoundsInOrder) {
  ASSERT_EQ(START + 10, run().end());
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(GRADES[i].uid, run().record(i).getUniqueID()) << i;
    EXPECT_NE(Material::BREAK_STRING, run().record(i).getFullName()) << i;
  }
  EXPECT_EQ("Cosmic 224 (Dacron fiber filled)", str(run().record(0).getFullName()));
  EXPECT_EQ("Cosmic ID-50 (Dacron-filled)", str(run().record(9).getFullName()));
}

TEST(DiallylPhthalateP00_CosmicOrtho, DataSheetSetsPassThroughTheStatedValues) {
  for (const DataSheet& g : GRADES) expectDataSheetSets(run(), g);
}

// Cosmic 224's density and dL/L at the ends of the range.
TEST(DiallylPhthalateP00_CosmicOrtho, ExpansionEnds) {
  EXPECT_NEAR(1.6116, valueOf(run(), 11551, P::DENSITY, 0, -1, 233), 5e-5);
  EXPECT_NEAR(1.5847, valueOf(run(), 11551, P::DENSITY, 0, -1, 373.16), 5e-5);
  EXPECT_NEAR(-2.4e-3, valueOf(run(), 11551, P::DL_L, 0, -1, 233), 1e-12);
  EXPECT_NEAR(3.2064e-3, valueOf(run(), 11551, P::DL_L, 0, -1, 373.16), 1e-12);
}

// D44 and D45 share their coefficient and dielectric pairs but not their
// densities; 306 and ID-40 share their expansion set and dry pair and part
// only in the wet dissipation factor.
TEST(DiallylPhthalateP00_CosmicOrtho, SharedSetsAreIdentical) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int phase = 0; phase < 2; ++phase)
    for (int p : {DK, DF}) EXPECT_TRUE(sameCurve(run().at(11554, p, phase, 0), run().at(11555, p, phase, 0))) << p;
  EXPECT_TRUE(sameCurve(run().at(11554, P::MTE, 0), run().at(11555, P::MTE, 0)));
  EXPECT_FALSE(sameCurve(run().at(11554, P::DENSITY, 0), run().at(11555, P::DENSITY, 0)));
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE})
    EXPECT_TRUE(sameCurve(run().at(11552, p, 0), run().at(11559, p, 0))) << p;
  for (int p : {DK, DF}) EXPECT_TRUE(sameCurve(run().at(11552, p, 0, 0), run().at(11559, p, 0, 0))) << p;
  EXPECT_TRUE(sameCurve(run().at(11552, DK, 1, 0), run().at(11559, DK, 1, 0)));
  EXPECT_FALSE(sameCurve(run().at(11552, DF, 1, 0), run().at(11559, DF, 1, 0)));
}

// The flame-retardant grades and Cosmic 224 lead with their UL 94 rating;
// every note gives the heat distortion load as a stress (kg/cm^2, mended
// from a density unit); the loadings of ID-40 and ID-50 are estimated.
TEST(DiallylPhthalateP00_CosmicOrtho, NotesAndCompositions) {
  const long rated[] = {11551, 11555, 11556, 11558};
  for (const DataSheet& g : GRADES) {
    const std::string note = str(run().byId(g.uid).getMaterialNote());
    bool isRated = false;
    for (long r : rated) isRated = isRated || r == g.uid;
    EXPECT_EQ(isRated ? 0u : std::string::npos, note.find("UL 94: V-0 (")) << g.uid;
    if (!isRated) {
      EXPECT_EQ(0u, note.find("breakdown strength (dry) = ")) << g.uid;
    }
    EXPECT_NE(std::string::npos, note.find("heat distortion temperature (18.6 kg/cm^2) = $$260C$$")) << g.uid;
    EXPECT_EQ(std::string::npos, note.find("kg/cm^3")) << g.uid;
    const std::string composition = str(run().byId(g.uid).getComposition());
    const bool estimated = g.uid == 11559 || g.uid == 11560;
    EXPECT_EQ(estimated, composition.size() > 12 && composition.substr(composition.size() - 12) == " (estimated)")
        << g.uid;
  }
  EXPECT_EQ(0u, str(run().byId(11555).getMaterialNote()).find("UL 94: V-0 (0.8), breakdown strength (dry)"));
}

}  // namespace
