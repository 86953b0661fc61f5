// Berkelium and cadmium arsenides (zDefineSemiCondOpticalMatsP00): the
// records, BkAs's calculated elastic constants, and Cd3As2's heat capacity
// with its specific heat and its resistivity and conductivity twins and
// thermal conductivities for the polycrystal and three orientations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& arsenides() {
  static const Mats run(0, 0, 30, 2);
  return run;
}

const long BKAS = 3424, CD3AS2 = 15851;

TEST(SemiCondOpticalMatsP00_Arsenides, AppendsTheArsenidesAtTheIndex) {
  expectRecords(arsenides(), {
                                 {BKAS, "BkAs", "Bk As", 0, 4, 0},
                                 {CD3AS2, "CC(Cd3As2)CC", "Cd As", 0, 14, 0},
                             });
}

// The molecular weights are the formulas' from the element records'
// weights: one Bk and one As; three Cd and two As.
TEST(SemiCondOpticalMatsP00_Arsenides, CompositionsGiveTheFormulaWeights) {
  const double* w = ElementTest::atomicWeights();
  EXPECT_NEAR(w[96] + w[32], arsenides().byId(BKAS).getMolecularWeight(), 0.01);
  EXPECT_NEAR(3 * w[47] + 2 * w[32], arsenides().byId(CD3AS2).getMolecularWeight(), 0.01);
  EXPECT_NE(std::string::npos, str(arsenides().byId(CD3AS2).getComposition()).find("60 Cd, 40 As (at %)"));
}

// BkAs's four constants share one note, one reference and the range 0 K to
// 500 K; the moduli hang together as an isotropic solid's, E = 2G(1 + nu)
// and E = 3B(1 - 2nu), within the scatter of averaged bounds.
TEST(SemiCondOpticalMatsP00_Arsenides, BerkeliumArsenideElasticConstantsAgree) {
  const BlockOfData& e = arsenides().at(BKAS, P::ELASTIC_MODULUS, 0);
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    const BlockOfData& d = arsenides().at(BKAS, p, 0);
    EXPECT_EQ(str(e.getNote()), str(d.getNote())) << p;
    EXPECT_EQ(str(e.getReference()), str(d.getReference())) << p;
    EXPECT_EQ(0.0, d.getTemperature(0)) << p;
    EXPECT_EQ(500.0, d.getTemperature(1)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  }
  for (double T : {0.0, 300.0, 500.0}) {
    const double E = valueAt(e, P::ELASTIC_MODULUS, T);
    const double G = valueAt(arsenides().at(BKAS, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    const double nu = valueAt(arsenides().at(BKAS, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T);
    const double B = valueAt(arsenides().at(BKAS, P::BULK_MODULUS, 0), P::BULK_MODULUS, T);
    EXPECT_NEAR(E, 2 * G * (1 + nu), 0.05 * E) << T;
    EXPECT_NEAR(E, 3 * B * (1 - 2 * nu), 0.05 * E) << T;
  }
}

TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideSpecificHeatIsTheHeatCapacityOverTheWeight) {
  expectSpecificHeatFromHeatCapacity(arsenides(), CD3AS2, 0);
  const BlockOfData& hc = arsenides().at(CD3AS2, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(293.0, hc.getTemperature(0));
  EXPECT_EQ(507.0, hc.getTemperature(1));
  EXPECT_EQ("970", str(hc.getAddEditHistoryVersionStr()));
}

TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideConductivitiesAreTheResistivities) {
  expectConductivityTwins(arsenides(), CD3AS2, 0, {0, 1, 2, 3});
}

// The four orientations of the electrical and thermal sets: one label each,
// one reference for all, and the thermal notes the electrical ones with the
// axial flow method in place of the potentiometric one.
TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideOrientationsShareLabelsAndReference) {
  const std::string labels[] = {str(PhaseOrientationNames::POLYCRYSTAL()), "(111)", "(110)", "near (110)"};
  const std::string ref = str(arsenides().at(CD3AS2, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("International Journal of Thermophysics (1986)"));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::THERMAL_CONDUCTIVITY}) {
      EXPECT_EQ(labels[o], arsenides().orientationLabel(CD3AS2, p, 0, o)) << p;
      EXPECT_EQ(ref, str(arsenides().at(CD3AS2, p, 0, o).getReference())) << p;
      EXPECT_EQ("980", str(arsenides().at(CD3AS2, p, 0, o).getAddEditHistoryVersionStr())) << p;
    }
    std::string note = str(arsenides().at(CD3AS2, P::ELECTRICAL_RESISTIVITY, 0, o).getNote());
    const std::string method = "potentiometric method";
    note.replace(note.find(method), method.size(), "steady-state axial flow method");
    EXPECT_EQ(note, str(arsenides().at(CD3AS2, P::THERMAL_CONDUCTIVITY, 0, o).getNote()));
  }
}

// Breakpoints of the electrical and thermal sets, orientation by orientation.
TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideSetsCoverTheirRanges) {
  struct Case {
    int property, orientation;
    std::vector<double> x;
  };
  const Case CASES[] = {
      {P::ELECTRICAL_RESISTIVITY, 0, {4.2, 10, 26, 40}}, {P::ELECTRICAL_RESISTIVITY, 1, {4.2, 38}},
      {P::ELECTRICAL_RESISTIVITY, 2, {4.2, 40}},         {P::ELECTRICAL_RESISTIVITY, 3, {4.2, 40}},
      {P::THERMAL_CONDUCTIVITY, 0, {4.2, 9, 18, 36}},    {P::THERMAL_CONDUCTIVITY, 1, {4.2, 6.5, 16, 36}},
      {P::THERMAL_CONDUCTIVITY, 2, {4.2, 8, 17, 36}},    {P::THERMAL_CONDUCTIVITY, 3, {4.2, 8, 21, 36}},
  };
  for (const Case& c : CASES) {
    const BlockOfData& d = arsenides().at(CD3AS2, c.property, 0, c.orientation);
    SCOPED_TRACE(testing::Message() << c.property << " " << c.orientation);
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (size_t i = 0; i < c.x.size(); ++i) EXPECT_EQ(c.x[i], d.getTemperature((int)i)) << i;
  }
}

}  // namespace
