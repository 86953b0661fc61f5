// The grades of zDefinePBTsP56, the PBT-ASA blends Ultradur S 4090 G6, GX
// and G6X, the High Speed grades B 4040 G6 and B 4300 G2 to G6, and the
// PBT-ASA High Speed grades S 4090 G4 and G6: records and counts, notes,
// the product ranges' single values and resistivities, S 4090 G6's thermal
// values and strength against temperature, and the dielectric lines
// through their two values.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesBASF.h"

namespace {

using namespace PBTsTest;

constexpr long S4090G6 = 3199, S4090GX = 9839, S4090G6X = 9840, B4040G6HS = 9845, B4300G2HS = 9841, B4300G3HS = 9842,
               B4300G4HS = 9843, B4300G6HS = 9844, S4090G4HS = 9846, S4090G6HS = 11801;
constexpr long GRADES[] = {S4090G6,   S4090GX,   S4090G6X,  B4040G6HS, B4300G2HS,
                           B4300G3HS, B4300G4HS, B4300G6HS, S4090G4HS, S4090G6HS};

const PBTs& run() { return classRun(56, 12); }

const std::string RANGE_2013 = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_2013_PDF),
                  RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                  BROCHURE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PDF);

// clang-format off
const Record RECORDS[] = {
    {S4090G6,   "Ultradur S 4090 G6",            0, 496.15, 30, 3, 11},
    {S4090GX,   "Ultradur S 4090 GX",            0, 496.15, 20, 2, 8},
    {S4090G6X,  "Ultradur S 4090 G6X",           0, 496.15, 30, 2, 8},
    {-1,        "-----",                         0, 0,      0,  0, 0},
    {B4040G6HS, "Ultradur B 4040 G6 High Speed", 0, 0,      30, 2, 7},
    {B4300G2HS, "Ultradur B 4300 G2 High Speed", 0, 496.15, 10, 2, 7},
    {B4300G3HS, "Ultradur B 4300 G3 High Speed", 0, 496.15, 15, 2, 7},
    {B4300G4HS, "Ultradur B 4300 G4 High Speed", 0, 496.15, 20, 2, 7},
    {B4300G6HS, "Ultradur B 4300 G6 High Speed", 0, 496.15, 30, 2, 9},
    {-1,        "-----",                         0, 0,      0,  0, 0},
    {S4090G4HS, "Ultradur S 4090 G4 High Speed", 0, 496.15, 20, 2, 9},
    {S4090G6HS, "Ultradur S 4090 G6 High Speed", 0, 496.15, 30, 2, 6},
};
// clang-format on

// Three PBT-ASA blends, a separator, the five High Speed PBT and PBT + PET
// grades, a separator and two PBT-ASA High Speed grades; the blends of the
// ASA type, B 4040 G6 High Speed of the third PBT type, the B 4300 grades
// of the first; every note the one UL 94 rating but S 4090 GX's, empty.
TEST(PBTsP56_UltradurS4090G6ToUltradurS4090G6HighSpeed, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : GRADES) {
    const int type = (int)run().byId(uid).getGenericPolymerType();
    const bool asa = uid == S4090G6 || uid == S4090GX || uid == S4090G6X || uid == S4090G4HS || uid == S4090G6HS;
    EXPECT_EQ(asa ? ASA_TYPE : uid == B4040G6HS ? 44 : 42, type) << uid;
    EXPECT_EQ(uid == S4090GX ? "" : str(UserLabels::getULFlammability("HB", "0.8-1.6")),
              str(run().byId(uid).getMaterialNote()))
        << uid;
  }
}

// The single values and their references, the surface resistivity (1e14
// ohm for the blends, 1e13 for the others) alone "992": the tensile
// strength at 5 mm/min, its note the standard's first for S 4090 GX and
// G6X; the flexural modulus from the product range; the density under no
// note.
TEST(PBTsP56_UltradurS4090G6ToUltradurS4090G6HighSpeed, SingleValues) {
  struct Row {
    long uid;
    double sr, e, uts, el, fm, fs, rho;
  };
  for (const Row& r :
       {Row{S4090G6, 1e14, 9.7, 0, 2.2, 8.7, 183, 1.48}, Row{S4090GX, 1e14, 5.5, 95, 3.2, 0, 140, 1.33},
        Row{S4090G6X, 1e14, 9.6, 128, 2.5, 0, 190, 1.47}, Row{B4040G6HS, 1e13, 10.5, 140, 2.1, 0, 0, 1.56},
        Row{B4300G2HS, 1e13, 4.4, 85, 3.9, 0, 0, 1.374}, Row{B4300G3HS, 1e13, 5.6, 100, 3.7, 0, 0, 1.41},
        Row{B4300G4HS, 1e13, 7, 115, 3.3, 0, 0, 1.45}, Row{B4300G6HS, 1e13, 9.7, 140, 2.7, 10, 210, 1.53},
        Row{S4090G4HS, 1e14, 6.9, 100, 2.4, 6.8, 155, 1.39}, Row{S4090G6HS, 1e14, 9.6, 0, 2.1, 0, 0, 1.48}}) {
    SCOPED_TRACE(r.uid);
    auto v = [&](int p, int o) { return run().value(r.uid, p, 0, o, 293.15); };
    auto ref = [&](int p, int o) { return str(run().at(r.uid, p, 0, o).getReference()); };
    P23Line::expectVersions(run(), r.uid);
    EXPECT_NEAR(r.sr, v(P::SURFACE_ELECTRICAL_RESISTIVITY, -1), 1e-9 * r.sr);
    EXPECT_NEAR(r.e, v(P::ELASTIC_MODULUS, -1), 1e-12);
    EXPECT_NEAR(r.el, v(P::PERCENT_ELONGATION, 0), 1e-12);
    const std::string early = r.uid == S4090G6HS ? RANGE : RANGE_2013;
    EXPECT_EQ(early, ref(P::ELASTIC_MODULUS, -1));
    EXPECT_EQ(early, ref(P::PERCENT_ELONGATION, 0));
    const BlockOfData* uts = run().find(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
    EXPECT_EQ(r.uts > 0, uts != nullptr && uts->isSinglePointData());
    if (r.uts > 0) {
      EXPECT_NEAR(r.uts, v(P::ULTIMATE_TENSILE_STRENGTH, 0), 1e-12);
      const bool standardFirst = r.uid == S4090GX || r.uid == S4090G6X;
      EXPECT_EQ(0u, str(uts->note).find(standardFirst ? "ISO(527)ISO, " : str(UserLabels::getCrossHeadSpeedNote(5))));
    }
    EXPECT_EQ(r.fm > 0, run().find(r.uid, P::FLEXURAL_MODULUS, 0) != nullptr);
    if (r.fm > 0) {
      EXPECT_NEAR(r.fm, v(P::FLEXURAL_MODULUS, -1), 1e-12);
      EXPECT_EQ(RANGE, ref(P::FLEXURAL_MODULUS, -1));
    }
    EXPECT_EQ(r.fs > 0, run().find(r.uid, P::FLEXURAL_STRENGTH, 0) != nullptr);
    if (r.fs > 0) {
      EXPECT_NEAR(r.fs, v(P::FLEXURAL_STRENGTH, -1), 1e-12);
      EXPECT_EQ(r.uid == S4090G4HS ? RANGE : RANGE_2013, ref(P::FLEXURAL_STRENGTH, -1));
    }
    EXPECT_NEAR(r.rho, v(P::DENSITY, -1), 1e-12);
    EXPECT_EQ("", str(run().at(r.uid, P::DENSITY, 0).note));
  }
}

// The volume pair 1e14 ohm-m of every grade: B 4040 G6 High Speed's from
// the 2013 product range to IEC 60093, the others' from the product range
// unnoted, the conductivity noted as the reciprocal alone.
TEST(PBTsP56_UltradurS4090G6ToUltradurS4090G6HighSpeed, ResistivityPairs) {
  for (long uid : GRADES) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NEAR(1e-14, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    if (uid == B4040G6HS) {
      expectResistivityValuePair(run(), uid, 1e14, -1);
      EXPECT_EQ("IEC(60093)IEC", str(r.note));
      EXPECT_EQ(RANGE_2013, str(r.getReference()));
    } else {
      EXPECT_EQ("", str(r.note));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
      EXPECT_EQ(RANGE, str(r.getReference()));
    }
  }
}

// S 4090 G6's thermal values (conductivity 0.0029 W/cm-K, specific heat
// 1.5 J/g-K in cal/g-K under no note, the diffusivity k / (rho cp)) and its
// strength of injection-moulded samples at 5 mm/min from the brochure:
// 195.15 MPa at 233 K, 126.27 at 303 K, 78.20 at 355 K and 34.00 at 423.16
// K, the pieces meeting within 0.001 MPa; no other grade has either.
TEST(PBTsP56_UltradurS4090G6ToUltradurS4090G6HighSpeed, S4090G6ThermalValuesAndStrength) {
  auto v = [](int p) { return run().value(S4090G6, p, 0, -1, 293.15); };
  EXPECT_NEAR(0.0029, v(P::THERMAL_CONDUCTIVITY), 1e-15);
  EXPECT_NEAR(1.5 * ConstantsForSinglePointData::JOULES_TO_CALS, v(P::SPECIFIC_HEAT), 1e-9);
  EXPECT_NEAR(0.0029 / (1.48 * 1.5), v(P::THERMAL_DIFFUSIVITY), 1e-9);
  EXPECT_EQ("", str(run().at(S4090G6, P::SPECIFIC_HEAT, 0).note));
  const BlockOfData& d = run().at(S4090G6, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  ASSERT_EQ(3, d.getNumOfEqu());
  EXPECT_EQ(BROCHURE, str(d.getReference()));
  const double T[] = {233, 303, 355, 423.16}, s[] = {195.15, 126.27, 78.20, 34.00};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(T[k], d.getTemperature(k));
    EXPECT_NEAR(s[k], run().value(S4090G6, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T[k]), 0.01) << T[k];
  }
  for (int k = 1; k < 3; ++k) {
    EXPECT_NEAR(DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T[k] - 1e-9),
                DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T[k] + 1e-9), 0.001);
  }
  for (long uid : GRADES) {
    if (uid == S4090G6) continue;
    for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::SPECIFIC_HEAT, (int)P::THERMAL_DIFFUSIVITY})
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
  }
}

// The dielectric lines at 23 C through their values at 100 Hz and 1 MHz;
// S 4090 G6 High Speed's dissipation factor a line in ln f, above S 4090
// G6's ln-ln line between the same two values (0.0105 and 0.0073 at 10
// kHz).
TEST(PBTsP56_UltradurS4090G6ToUltradurS4090G6HighSpeed, Dielectric) {
  struct Row {
    long uid;
    double dk100, dk1M, df100, df1M;
  };
  for (const Row& r : {Row{S4090G6, 3.8, 3.7, 0.003, 0.018}, Row{S4090GX, 3.6, 3.4, 0.0039, 0.0208},
                       Row{S4090G6X, 3.9, 3.7, 0.0046, 0.0202}, Row{B4040G6HS, 4.0, 3.8, 0.0016, 0.017},
                       Row{B4300G2HS, 3.6, 3.6, 0.0012, 0.015}, Row{B4300G3HS, 3.7, 3.7, 0.0012, 0.015},
                       Row{B4300G4HS, 3.7, 3.7, 0.0012, 0.015}, Row{B4300G6HS, 4.0, 3.8, 0.0025, 0.017},
                       Row{S4090G4HS, 3.7, 3.6, 0.003, 0.019}, Row{S4090G6HS, 3.8, 3.7, 0.003, 0.018}}) {
    expectDielectricAt23C(run(), r.uid, r.dk100, r.dk1M, r.df100, r.df1M);
    EXPECT_EQ(r.uid == S4090G6HS ? 7 : 3, (int)run().at(r.uid, P::DISSIPATION_FACTOR, 0, 0).getEquationType()) << r.uid;
  }
  EXPECT_NEAR(0.0105, run().value(S4090G6HS, P::DISSIPATION_FACTOR, 0, 0, 1e4), 1e-4);
  EXPECT_NEAR(0.0073, run().value(S4090G6, P::DISSIPATION_FACTOR, 0, 0, 1e4), 1e-4);
}

}  // namespace
