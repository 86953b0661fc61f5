// Incoloy 890, 908, 925, 945 and 945X (zDefineNiAlloysP36): their records and
// version codes; the resistivity pairs holding one value; Incoloy 890's
// rupture on its master curve; the rod values of 945 and 945X; Incoloy 908's
// values stated at room temperature and worked out at load; the fatigue
// metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The 945X identifier does not follow on from the other four, so tests list the five alloys by
// name and never loop over a range.
constexpr long I890 = 1893, I908 = 1894, I925 = 1895, I945 = 1896, I945X = 3012;
// Property codes, matched against the property number that forEachDataSet passes and handed to
// at() and find(), so each must equal the number the data is stored under.
constexpr int K = 1, RES = 2, E = 3, UTS = 5, SN = 6, CP = 9, COND = 10, G = 11, YS = 13, EN = 14, NU = 19,
              RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29;

const Alloys& alloys() {
  // Built on the first call and then shared by the tests, which only read it.
  static const Alloys a(36, 36);
  return a;
}

// Shared by the 945 and 945X rows, which also expect the same N09945 designation.
const char* const C945 =
    "bal. Fe, (45-55) Ni, (19.5-23.0) Cr, (3.0-4.0) Mo, (2.5-4.5) Nb, (1.5-3.0) Cu, (0.5-2.5) Ti, (0.01-0.7) Al, 1 Mn "
    "max, 0.5 Si max, 0.03 S max, 0.03 P max, (0.005-0.04) C (wt %)";

}  // namespace

TEST(NiAlloysP36, AppendsFiveMaterials) {
  // The last two numbers of the five rows add up to 56 and 61. Their sum, 117, is also the total
  // of the 36 rod and 81 other data sets counted below, so a new set changes both places.
  Row i890{I890,
           "Incoloy 890",
           {{0, "N08890"}},
           "",
           "Fe Ni",
           "bal. Fe, 42.5 Ni, 25 Cr, 0.1 Al, 0.4 Nb, 1 max Ti, 0.1 C, 1 max Mn, 1.8 Si, 0.03 max P, 0.015 max S, 0.75 "
           "max Cu, 1.5 Mo, 0.2 Ta (wt %)",
           13,
           9};
  // In kelvin: 1582.15 is 1309 C. Only 890 and 925 get melting limits; the other rows keep the
  // defaults of Row.
  i890.solidus = 1582.15;
  i890.liquidus = 1656.15;
  Row i925{I925,
           "Incoloy 925",
           {{0, "N09925"}},
           "",
           "Ni",
           "bal. Ni, 28 Fe, 21 Cr, 3 Mo, 1.8 Cu, 2.1 Ti, 0.3 Al, 0.001 C (wt %)",
           15,
           2};
  i925.solidus = 1584.15;
  i925.liquidus = 1639.15;
  expectRows(alloys(), 36,
             {i890,
              {I908,
               "Incoloy 908",
               {{0, "N09908"}, {4, "B872"}},
               "",
               "Fe Ni",
               "bal. Fe, (47-51) Ni, (3.75-4.5) Cr, 1 max Mn, 0.03 max C, 0.5 max Cu, 0.5 max Si, 0.005 max S, "
               "(0.75-1.25) Al, (1.2-1.8) Ti, (2.7-3.3) Nb, 0.015 max P, 0.012 max B, 0.5 max Co (wt %)",
               4,
               10},
              i925,
              {I945, "Incoloy 945", {{0, "N09945"}}, "", "Ni Fe", C945, 13, 23},
              {I945X, "Incoloy 945X", {{0, "N09945"}}, "", "Ni Fe", C945, 11, 17}});
  EXPECT_EQ("Curie temperature = $$539F$$, age-hardenable alloy good for cryogenic applications",
            str(alloys().byId(I908).getMaterialNote()));
  // only the rod values carry the code 988
  int rods = 0, others = 0;
  for (long uid : {I890, I908, I925, I945, I945X}) {
    const Material& m = alloys().byId(uid);
    expectOwnIdentifiers(m);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      // Phase 0 is part of the test because yield strength also has sets in other phases, which
      // keep the code 948.
      const bool rod = (uid == I945 || uid == I945X) && q == 0 && (p == UTS || p == YS || p == EL);
      EXPECT_EQ(rod ? "988" : "948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      ++(rod ? rods : others);
    });
  }
  // Seven rod sizes of 945 and five of 945X, each with three properties: 21 + 15 = 36.
  EXPECT_EQ(36, rods);
  EXPECT_EQ(81, others);
}

TEST(NiAlloysP36, ResistivityPairsHoldOneValue) {
  const Alloys& a = alloys();
  const struct {
    long uid;
    double value;
  } pairs[] = {{I890, 3.532e-7}, {I925, 1.17e-6}, {I945, 1.1e-6}, {I945X, 1.134e-6}};
  for (const auto& p : pairs) {
    const BlockOfData &rho = a.at(p.uid, RES, 0), &sigma = a.at(p.uid, COND, 0);
    EXPECT_DOUBLE_EQ(p.value, valueAt(rho, RES, 293.15)) << p.uid;
    expectTwin(rho, sigma, "");
    EXPECT_EQ("calculated as the reciprocal of the resistivity", str(sigma.note));
  }
  // Incoloy 908 has no resistivity set, which is why it is missing from the pairs above.
  EXPECT_EQ(nullptr, a.find(I908, RES, 0));
}

// The 1600 F curve is the source's and lies within 6 % of the master curve;
// the others are read from it.
TEST(NiAlloysP36, Incoloy890RuptureOnItsMasterCurve) {
  const Alloys& a = alloys();
  // Orientations 0 to 3 are the curves at one temperature each, in the order of the array below;
  // orientation 4 is the master curve.
  const BlockOfData& m = a.at(I890, RUPTURE, 0, 4);
  expectMasterCurve(&m, a.orientation(I890, RUPTURE, 0, 4), {18.5, 1144, 1450, 10}, 24.13, 31.61);
  const double fahrenheit[] = {1600, 1800, 2000, 2150};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a.at(I890, RUPTURE, 0, o);
    const double T = TempConversion::convertFtoK(fahrenheit[o]);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    // The breakpoints of a rupture curve are times, despite the getter's name. The middle sample
    // is the geometric mean, halfway on a log scale: 10 and 1000 would give 100.
    for (double t : {d.getTemperature(0), std::sqrt(d.getTemperature(0) * d.getTemperature(1)), d.getTemperature(1)}) {
      // Larson-Miller parameter with C = 18.5: at 1600 F (1144.26 K) and t = 1000 it is 1144.26 *
      // 21.5 / 1000 = 24.60.
      const double p = T * (18.5 + std::log10(t)) / 1000;
      // Past the master curve's upper end there is nothing to compare with. At 2150 F this leaves
      // out times above about 2000.
      if (p > 31.61) continue;
      EXPECT_NEAR(1, valueAt(d, RUPTURE, t) / valueAt(m, RUPTURE, p), o == 0 ? 0.06 : 1e-6) << o << " " << t;
    }
  }
}

TEST(NiAlloysP36, RodValuesAndIncoloy908) {
  const Alloys& a = alloys();
  const std::string h =
      "annealed at $$1850F$$ to $$1950F$$ for 0.5 h to 4 h, water quenched, aged at $$1300F$$ to "
      "$$1350F$$ for 6 h to 8 h, furnace cooled at 50F to 100F per hour to $$1125F$$ to $$1175F$$, "
      "held for 6 h to 8 h, air cooled, ";
  for (long uid : {I945, I945X}) {
    // The number of rod sizes, stored as orientations from 0 up; the find() after the loops checks
    // that tensile strength has no further one.
    const int sizes = uid == I945 ? 7 : 5;
    for (int p : {UTS, YS, EL})
      for (int o = 0; o < sizes; ++o) {
        EXPECT_EQ(h + a.orientationLabel(uid, p, 0, o), str(a.at(uid, p, 0, o).note)) << uid << " " << p << " " << o;
        // Yield and tensile strength share the orientation index, so this compares the same rod
        // size.
        if (p == YS) {
          EXPECT_LT(valueAt(a.at(uid, YS, 0, o), YS, 293.15), valueAt(a.at(uid, UTS, 0, o), UTS, 293.15));
        }
      }
    EXPECT_EQ(nullptr, a.find(uid, UTS, 0, sizes));
  }
  // The same orientation stands for different diameters in the two alloys, so an index cannot be
  // carried from one to the other.
  EXPECT_EQ("LL(4.5 inch)LL rod", a.orientationLabel(I945, UTS, 0, 3));
  EXPECT_EQ("LL(6 inch)LL rod", a.orientationLabel(I945X, UTS, 0, 3));
  // Incoloy 908: the stated diffusivity, Poisson's ratio and bulk modulus agree
  // with its conductivity, specific heat, E and G and its density
  const double e = valueAt(a.at(I908, E, 0), E, 293.15), g = valueAt(a.at(I908, G, 0), G, 293.15);
  // Isotropic elasticity: E = 200 and G = 80 would give a Poisson's ratio of 0.25 and, by the next
  // check, a bulk modulus of 16000 / 120 = 133.3.
  EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(I908, NU, 0), NU, 293.15), 1e-6);
  EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(a.at(I908, BULK, 0), BULK, 293.15), 1e-4);
  const double cp = valueAt(a.at(I908, CP, 0), CP, 293.15);
  // 0.439 J/g-K is stored in cal/g-K, 0.1049.
  EXPECT_NEAR(0.439 * 0.2390057361376673, cp, 1e-9);
  // Conductivity is diffusivity times density times specific heat. The specific heat stays in
  // J/g-K here so that the product comes out in W/cm-K.
  EXPECT_NEAR(1,
              valueAt(a.at(I908, K, 0), K, 293.15) /
                  (valueAt(a.at(I908, DIF, 0), DIF, 293.15) * valueAt(a.at(I908, RHO, 0), RHO, 293) * 0.439),
              0.01);
}

TEST(NiAlloysP36, FatigueMetadataAndNotes) {
  const Alloys& a = alloys();
  for (long uid : {I925, I945}) {
    const BlockOfData& d = a.at(uid, SN, 0, 0);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    expectNoteEndsWithLabelKind(a.orientationLabel(uid, SN, 0, 0), str(d.note));
  }
  const BlockOfData& en = a.at(I945X, EN, 0, 0);
  expectExtras(en, -1, 1e10, 1.0);
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(450), en.getRefTemperatureK());
  expectNoteEndsWithLabelKind(a.orientationLabel(I945X, EN, 0, 0), str(en.note));
  EXPECT_EQ("tested at $$450F$$, R = -1, axial, total strain range", a.orientationLabel(I945X, EN, 0, 0));
  // the heat-treatment notes carry the degree token twice
  const std::string n = str(a.at(I945X, YS, 1, 0).note);
  // Equal positions mean that the first degree token opens the longer text. Both searches would
  // also return npos if neither text occurred, so the next check is needed as well.
  EXPECT_EQ(n.find(";deg;F/h to 100;deg;F/h"), n.find(";deg;"));
  EXPECT_NE(std::string::npos, n.find(";deg;"));
}

// The source's "hold for 608 h" in the age-hardened yield strength's note of
// Incoloy 945, where the alloy's other treatments hold 6 h to 8 h, stays as
// the source gives it, in that note alone.
TEST(NiAlloysP36, AgeHardeningHoldsReadAsGiven) {
  int holds = 0, given = 0;
  for (long uid : {I890, I908, I925, I945, I945X})
    DataTest::forEachDataSet(alloys().byId(uid), [&](int property, int phase, int orientation, const BlockOfData& d) {
      const std::string note = str(d.getNote());
      // The rod notes say "held for", not "hold for", and so do not count here.
      if (note.find("hold for 6 h to 8 h") != std::string::npos) ++holds;
      // Leaves only the lambda; the walk goes on with the next data set.
      if (note.find("608 h") == std::string::npos) return;
      ++given;
      EXPECT_EQ(I945, alloys().byId(uid).getUniqueID());
      EXPECT_EQ(DefinePropNames::YIELD_STRENGTH, property);
      EXPECT_EQ(1, phase);
      EXPECT_EQ(-1, orientation);
      EXPECT_NE(std::string::npos, note.find("$$1125F$$ to $$1175F$$, hold for 608 h, air cool, a 5% scatter")) << note;
    });
  EXPECT_EQ(3, holds);
  // Without this count the checks inside the lambda would pass unnoticed if no note held the text.
  EXPECT_EQ(1, given);
}
