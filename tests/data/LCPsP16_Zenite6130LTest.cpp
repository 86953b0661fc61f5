// Zenite 6130L (zDefineLCPsP16): one record with the brochure's mechanical
// curves by thickness, the shear and bulk moduli from their mean modulus,
// the data sheet's expansion group and stress-strain curves, the volume
// resistivity at phase level and the brochure's dielectric lines, at the
// WT010 grade's values.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CastIronsTestSupport.h"
#include "data/LCPsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace LCPsTest;

constexpr long Z6130L = 2247, WT010 = 9823;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SS = P::ENG_STRESS_ENG_STRAIN;

const LCPs& run() { return classRun(16, 1); }

const Record RECORDS[] = {{Z6130L, "Zenite 6130L", 393.1, 608.15, 30, 46, 6}};

const std::string BROCHURE = "DuPont, Product brochure, ZN6130LBK010.pdf";

TEST(LCPsP16_Zenite6130L, AppendsOneGrade) {
  expectRecords(run(), RECORDS);
  expectDataSheetVersions(run(), Z6130L);
  const std::string note = str(run().byId(Z6130L).getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("V-0", "0.38-1.5")) + ", breakdown strength"));
}

// The brochure for BK010's curves, the data sheet for the expansion, the
// stress-strain curves and the room-temperature values, DuPont's data sheet
// for the resistivity, both for the moduli derived from the two.
TEST(LCPsP16_Zenite6130L, ReferencesBySet) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(Z6130L), [&](int p, int q, int r, const BlockOfData& d) {
    std::string want = sheet;
    if (q == 0 && run().phaseLabel(Z6130L, p, 0) == "BK010") want = BROCHURE;
    if (p == DK || p == DF) want = BROCHURE;
    if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY)
      want = str(ReferencesDupont::DUPONT_DATA_SHEET);
    if (p == P::SHEAR_MODULUS || p == P::BULK_MODULUS)
      want = BROCHURE + str(NoteAndReference::getReferenceSeparator()) + sheet;
    EXPECT_EQ(want, str(d.getReference())) << p << "|" << q << "|" << r;
  });
}

// G = Eave / (2 (1 + v)) and K = Eave / (3 (1 - 2 v)), Eave the mean of the
// three thicknesses' moduli at 293 K to two decimals.
TEST(LCPsP16_Zenite6130L, ShearAndBulkModuliFromTheMeanModulus) {
  const double e[] = {16.85, 15.46, 13.21}, uts233[] = {258.5, 223.4, 200.7};
  double mean = 0;
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(e[o], run().value(Z6130L, P::ELASTIC_MODULUS, 0, o, 293), 0.005) << o;
    EXPECT_NEAR(uts233[o], run().value(Z6130L, P::ULTIMATE_TENSILE_STRENGTH, 0, o, 233), 0.05) << o;
    mean += run().value(Z6130L, P::ELASTIC_MODULUS, 0, o, 293) / 3;
  }
  EXPECT_NEAR(15.17, mean, 0.01);
  const double v = run().value(Z6130L, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_EQ(0.33, v);
  EXPECT_NEAR(15.17 / (2 * (1 + v)), run().value(Z6130L, P::SHEAR_MODULUS, 0, -1, 293), 1e-8);
  EXPECT_NEAR(15.17 / (3 * (1 - 2 * v)), run().value(Z6130L, P::BULK_MODULUS, 0, -1, 293), 1e-7);
  EXPECT_EQ(str(run().at(Z6130L, P::SHEAR_MODULUS, 0).note), str(run().at(Z6130L, P::BULK_MODULUS, 0).note));
  EXPECT_NE(std::string::npos, str(run().at(Z6130L, P::SHEAR_MODULUS, 0).note).find("SS(15.17 GPa)SS"));
}

// Five properties by thickness in orientations 0 to 2 of phase "BK010",
// each from 233 to 523.16 K with its pieces meeting; the 4 mm elongation is
// constant to 243 K.
TEST(LCPsP16_Zenite6130L, MechanicalCurvesByThickness) {
  const int props[] = {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS,
                       P::FLEXURAL_STRENGTH};
  const char* thick[] = {"LL(1 mm)LL thick", "LL(2 mm)LL thick", "LL(4 mm)LL thick"};
  for (int p : props) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(Z6130L, p, 0, o);
      EXPECT_EQ(233.0, d.getTemperature(0)) << p << ", " << o;
      EXPECT_EQ(523.16, d.getTemperature(d.getNumOfEqu())) << p << ", " << o;
      const std::string label = run().orientationLabel(Z6130L, p, 0, o);
      EXPECT_EQ(0u, label.find(thick[o])) << p << ", " << o;
      EXPECT_EQ(0u, str(d.note).find(std::string(thick[o]) + " BK010, ")) << p << ", " << o;
    }
    EXPECT_EQ(nullptr, run().find(Z6130L, p, 0, 3)) << p;
  }
  CastIronsTest::expectSegmentsMeet(run().byId(Z6130L), 1e-6);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(Z6130L, P::PERCENT_ELONGATION, 0, 2).substr(std::string(thick[2]).size() + 2));
  for (double t : {233.0, 238.0, 243.0})
    EXPECT_NEAR(1.89699515, run().value(Z6130L, P::PERCENT_ELONGATION, 0, 2, t), 1e-12) << t;
}

TEST(LCPsP16_Zenite6130L, ExpansionAndResistivity) {
  expectVectraExpansion(run(), Z6130L, 3e-6, 7e-5, 1.62, 253, 373.16);
  EXPECT_NEAR(2.40480e-4, run().value(Z6130L, P::DL_L, 0, 0, 373.16), 1e-12);
  const BlockOfData &r = run().at(Z6130L, P::ELECTRICAL_RESISTIVITY, 0),
                    &c = run().at(Z6130L, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(1e14, run().value(Z6130L, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1e-14, run().value(Z6130L, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-26);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, r.note)),
            str(c.note));
  EXPECT_EQ("BK010", run().phaseLabel(Z6130L, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(Z6130L, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// The brochure's lines give the WT010 grade's values at 1 kHz, 1 MHz and 1
// GHz but for the 0.8 mm dissipation factor at 120 C, whose 1 MHz value
// lies on the straight line in ln f (0.010, WT010's ln-ln line 0.009798).
TEST(LCPsP16_Zenite6130L, DielectricLinesAtTheWhiteGradesValues) {
  const LCPs& white = classRun(15, 1);
  const char* thick[] = {"LL(0.8 mm)LL thick, BK010", "LL(3.2 mm)LL thick, BK010"};
  for (int p : {DK, DF})
    for (int q : {0, 1})
      for (int o = 0; o < 4; ++o) {
        SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(Z6130L, p, q, o).getEquationType());
        EXPECT_EQ(white.at(WT010, p, q, o).getRefTemperatureK(), run().at(Z6130L, p, q, o).getRefTemperatureK());
        EXPECT_EQ(thick[q], run().phaseLabel(Z6130L, p, q));
        EXPECT_EQ(white.orientationLabel(WT010, p, q, o), run().orientationLabel(Z6130L, p, q, o));
        for (double f : {1e3, 1e6, 1e9}) {
          const double want = p == DF && q == 0 && o == 1 && f == 1e6 ? 0.010 : white.value(WT010, p, q, o, f);
          EXPECT_NEAR(want, run().value(Z6130L, p, q, o, f), 1e-6) << f;
        }
      }
}

// From -40 to 200 C; at 23 C the pieces meet at 82.25 MPa, the first
// rising at 15897 MPa; each ends at its fracture stress.
TEST(LCPsP16_Zenite6130L, StressStrainCurves) {
  expectStressStrainByTemperature(run(), Z6130L, {-40, 23, 80, 120, 200});
  expectThroughPoints(run(), Z6130L, SS, 0, 1, {{0.007, 82.25}, {0.0145, 119.7}}, 0.02);
  EXPECT_NEAR(82.25, valueAt(run().at(Z6130L, SS, 0, 1), SS, 0.007 - 1e-12), 0.01);
  EXPECT_NEAR(1.58968127e4, run().value(Z6130L, SS, 0, 1, 1e-8) / 1e-8, 0.1);
  const double fracture[] = {172.5, 119.7, 80.4, 51.6, 30.5};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(Z6130L, SS, 0, o);
    EXPECT_NEAR(fracture[o], valueAt(d, SS, d.getTemperature(d.getNumOfEqu())), 0.06) << o;
  }
}

}  // namespace
