// Hytrel 4068, 4068FG and 4069 (zDefinePolyestersP02): the records and
// their counts, the versions by source, the short-term values the two
// antioxidant grades share, 4068FG's copy of 4068's modulus and expansion
// data, the expansion groups with their densities (4069's over its wider
// range, with its thermal conductivity) and 4068's stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H4068 = 3302, H4068FG = 11871, H4069 = 2232;

const Polyesters& run() { return classRun(2, 3); }

// clang-format off
const Record RECORDS[] = {
    {H4068,   "Hytrel 4068",   218.15, 466.15, 0, 20, 7},
    {H4068FG, "Hytrel 4068FG", 218.15, 466.15, 0, 10, 2},
    {H4069,   "Hytrel 4069",   223.15, 466.15, 0, 13, 7},
};
// clang-format on

TEST(PolyestersP02_Hytrel4068, AppendsThreeRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {H4068, H4068FG, H4069}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(TPE_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ(str(run().byId(H4068).getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << uid;
  }
  // 4068FG: no note, no antioxidants; 4069's note opens with its rating and
  // then carries 4068's hardness and breakdown strengths.
  EXPECT_EQ("", str(run().byId(H4068FG).getMaterialNote()));
  const std::string comp = str(run().byId(H4068).getComposition());
  EXPECT_EQ(comp, str(run().byId(H4069).getComposition()));
  EXPECT_EQ(comp.substr(comp.size() - str(run().byId(H4068FG).getComposition()).size()),
            str(run().byId(H4068FG).getComposition()));
  EXPECT_NE(comp, str(run().byId(H4068FG).getComposition()));
  const std::string rating = str(UserLabels::getULFlammability("HB", "1.5", "1.5 mm", 50)) + ", ";
  const std::string note4069 = str(run().byId(H4069).getMaterialNote()),
                    note4068 = str(run().byId(H4068).getMaterialNote());
  EXPECT_EQ(0u, note4069.find(rating));
  EXPECT_EQ(std::string::npos, note4068.find("UL 94"));
  EXPECT_EQ(note4068.substr(note4068.find("breakdown")), note4069.substr(note4069.find("breakdown")));
}

// The surface resistivity carries "992", the product reference guide's
// tensile values "974", every other set the default.
TEST(PolyestersP02_Hytrel4068, VersionsBySource) {
  const std::map<int, std::string> guide = {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                                            {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                                            {P::PERCENT_ELONGATION, "974"}};
  expectVersions(run(), H4068, guide);
  expectVersions(run(), H4068FG);
  expectVersions(run(), H4069, guide);
}

// Hytrel 4068 and 4069 share their single values and dielectric lines: the
// resistivity stored alike as conductivity (1e-11 S/m read back), the
// permittivity from 5.1 at 100 Hz to 4.8 at 1 MHz, the dissipation factor
// from 0.015 to 0.017; the strength and elongation to ISO 527 cite the
// product reference guide.
TEST(PolyestersP02_Hytrel4068, SharedShortTermValues) {
  for (long uid : {H4068, H4069}) {
    SCOPED_TRACE(uid);
    expectResistivityPair(run(), uid, "NC010", 1e11);
    EXPECT_NEAR(1e-11, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
    expectDielectricLines(run(), uid, {5.1, 4.8, 0.015, 0.017});
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      EXPECT_EQ(str(run().at(H4068, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0))) << p;
    }
    for (int p :
         {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS}) {
      EXPECT_EQ(run().value(H4068, p, 0, -1, 293), run().value(uid, p, 0, -1, 293)) << p;
    }
    EXPECT_EQ(800.0, run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293));
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      const int o = p == P::PERCENT_ELONGATION ? 0 : -1;
      EXPECT_EQ(str(ReferencesDupont::DUPONT_HYTREL_PRODUCT_REFERENCE_GUIDE_PDF), str(run().at(uid, p, 0, o).reference))
          << p;
    }
  }
  EXPECT_EQ(29.0, run().value(H4068, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_EQ(1e14, run().value(H4068, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
}

// 4068FG carries 4068's modulus, expansion and density texts; only its
// flexural modulus is its own, 0.047 GPa against 0.045.
TEST(PolyestersP02_Hytrel4068, Hytrel4068FGSharesAllButItsFlexuralModulus) {
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(H4068, p, 0, o).getEquation(0)), str(run().at(H4068FG, p, 0, o).getEquation(0)))
          << p << ", " << o;
      EXPECT_EQ(str(run().at(H4068, p, 0, o).note), str(run().at(H4068FG, p, 0, o).note)) << p << ", " << o;
    }
  }
  EXPECT_EQ(str(run().at(H4068, P::DENSITY, 0).getEquation(0)), str(run().at(H4068FG, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ(0.045, run().value(H4068FG, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_EQ(0.045, run().value(H4068, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(0.047, run().value(H4068FG, P::FLEXURAL_MODULUS, 0, -1, 293));
  for (long uid : {H4068, H4068FG, H4069}) {
    EXPECT_EQ("ISO 178", run().phaseLabel(uid, P::FLEXURAL_MODULUS, 0)) << uid;
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
}

// The expansion groups: 4068's (and 4068FG's) the constant 2.3e-4 1/K in
// every direction from 293 to 328.16 K, 4069's from 233 to 393.16 K; all
// with the density 1.11 g/cm3 at 293 K along the weighted average (4069's
// 1.1645 at 233 K, 1.0518 at 393.16 K).  4069's conductivity, 0.00206
// W/cm-K at 293 K, falls to 0.00190 at 373.16 K.
TEST(PolyestersP02_Hytrel4068, ExpansionGroupsDensitiesAndConductivity) {
  expectHytrelExpansion(run(), H4068, 293, 1e-5);
  expectHytrelExpansion(run(), H4068FG, 293, 1e-5);
  expectHytrelExpansion(run(), H4069, 233, 5e-4, 393.16);
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::MTE, P::CTE}) {
      EXPECT_NEAR(2.3e-4, run().value(H4068, p, 0, o, 310), 1e-12) << p << ", " << o;
    }
  }
  for (long uid : {H4068, H4068FG, H4069}) {
    EXPECT_NEAR(1.11, run().value(uid, P::DENSITY, 0, -1, 293), 2e-4) << uid;
    EXPECT_EQ(0.0, run().at(uid, P::DENSITY, 0).getRefTemperatureK()) << uid;
  }
  EXPECT_NEAR(1.0835, run().value(H4068, P::DENSITY, 0, -1, 328.16), 1e-4);
  EXPECT_NEAR(1.1645, run().value(H4069, P::DENSITY, 0, -1, 233), 1e-4);
  EXPECT_NEAR(1.0518, run().value(H4069, P::DENSITY, 0, -1, 393.16), 1e-4);
  const BlockOfData& k = run().at(H4069, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(293.0, k.getTemperature(0));
  EXPECT_EQ(373.16, k.getTemperature(1));
  EXPECT_EQ(0.0, k.getRefTemperatureK());
  EXPECT_NEAR(0.00206, valueAt(k, P::THERMAL_CONDUCTIVITY, 293), 1e-9);
  EXPECT_NEAR(0.00190, valueAt(k, P::THERMAL_CONDUCTIVITY, 373.16), 1e-6);
  EXPECT_EQ(0u, str(k.note).find("data only given at $$50C$$ and $$100C$$, "));
  EXPECT_EQ(nullptr, run().find(H4068, P::THERMAL_CONDUCTIVITY, 0));
}

// 4068's tensile curves at eight temperatures, each stopped before
// fracture at 150 %: at 23 C 6.80 MPa at the inner breakpoint and 8.49 MPa
// at the end, each colder curve the stiffer.  The other grades have none.
TEST(PolyestersP02_Hytrel4068, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H4068,
                               {{-40, 0.185, 1.5},
                                {-20, 0.3, 1.5},
                                {0, 0.5, 1.5},
                                {23, 0.56, 1.5},
                                {40, 0.29, 1.5},
                                {60, 0.3, 1.5},
                                {90, 0.293, 1.5},
                                {120, 0.293, 1.5}});
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(6.80, run().value(H4068, SS, 0, 3, 0.56), 0.01);
  EXPECT_NEAR(8.49, run().value(H4068, SS, 0, 3, 1.5), 0.01);
  for (int o = 0; o < 7; ++o) {
    for (double e : {0.1, 0.5, 1.0, 1.5}) {
      EXPECT_GT(run().value(H4068, SS, 0, o, e), run().value(H4068, SS, 0, o + 1, e)) << o << ", " << e;
    }
  }
  EXPECT_EQ(nullptr, run().find(H4068FG, SS, 0, 0));
  EXPECT_EQ(nullptr, run().find(H4069, SS, 0, 0));
}

}  // namespace
