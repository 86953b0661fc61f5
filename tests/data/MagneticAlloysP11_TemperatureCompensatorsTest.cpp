// The separator and the six temperature compensators R2799 to R3100A
// (zDefineMagneticAlloysP11): the seven records, each alloy's density and
// resistivity pair, and its DC curve (permeabilities from 0.001 A/m) with
// its H-B curve.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(11, 11, 250, 7);
  return run;
}

// Unique ID, grade, resistivity and the top of the H vs B curve.
const struct {
  long uid;
  const char* grade;
  double resistivity, top;
} ALLOYS[] = {{14946, "R2799", 8.5e-7, 0.21},   {14947, "R2799A", 8.5e-7, 0.273}, {14948, "R2800", 8.3e-7, 0.685},
              {14949, "R2800A", 8.3e-7, 0.861}, {14950, "R3100", 8.4e-7, 0.443},  {14951, "R3100A", 8.4e-7, 0.592}};

TEST(MagneticAlloysP11_TemperatureCompensators, AppendsASeparatorAndSixCompensators) {
  EXPECT_EQ(m().start() + 7, m().end());
  SoldersTest::expectSeparator(m().record(0), "C");
  const char* const curie[] = {"140F", "140F", "300F", "300F", "210F", "210F"};
  const char* const compo[] = {"70 Fe, 30 Ni (wt %)", "70 Fe, 30 Ni (wt %)", "68 Fe, 32 Ni (wt %)",
                               "68 Fe, 32 Ni (wt %)", "69 Fe, 31 Ni (wt %)", "69 Fe, 31 Ni (wt %)"};
  for (int k = 0; k < 6; ++k) {
    const std::string name = std::string("Temperature compensator ") + ALLOYS[k].grade;
    const std::string note =
        std::string("Curie point near $$") + curie[k] + "$$, hardness HV " + (k % 2 ? "110" : "180");
    expectIdentityRows(m(), {{ALLOYS[k].uid, name.c_str(), "", "Fe Ni", compo[k], "", note.c_str(), 4, 3}}, k + 1);
    expectEverySetCites(m(), ALLOYS[k].uid, NI_FE_SHEET, "950", EquationTypeEnums::POLYNOMINAL);
  }
}

TEST(MagneticAlloysP11_TemperatureCompensators, DensityResistivityAndDcCurves) {
  for (const auto& a : ALLOYS) {
    SCOPED_TRACE(a.grade);
    EXPECT_EQ(8.0, DataTest::curveValue(m().at(a.uid, P::DENSITY, 0), 293.15));
    FeAlloysTest::expectTwin(m().at(a.uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(a.uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             "");
    EXPECT_EQ(a.resistivity, DataTest::curveValue(m().at(a.uid, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
    // The H vs B curve has an empty note.
    const Slot s = {a.uid, 0, 0, DC, 20, 0.001, nullptr, nullptr, ""};
    EXPECT_EQ("values very close to zero were interpolated", expectMagnetisationSlot(m(), s));
    const BlockOfData& b = m().at(a.uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
    const BlockOfData& h = m().at(a.uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
    EXPECT_EQ(0, b.getTemperature(0));
    EXPECT_EQ(8000, b.getTemperature(b.getNumOfEqu()));
    EXPECT_EQ(a.top, h.getTemperature(h.getNumOfEqu()));
    EXPECT_NEAR(a.top, DataTest::curveValue(b, 8000), 0.003);
    // Both pass through the origin.
    for (const BlockOfData* d : {&b, &h}) EXPECT_EQ('x', str(d->getEquation(0)).back());
    expectHBReadsBHBack(m(), s, a.uid == 14946 ? 0.2 : 0.12, 8, 200);
  }
  // The soft temper of each grade is the more permeable.
  for (int k = 0; k < 6; k += 2) {
    EXPECT_GT(DataTest::curveValue(m().at(ALLOYS[k + 1].uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), 500),
              DataTest::curveValue(m().at(ALLOYS[k].uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), 500))
        << ALLOYS[k].grade;
  }
}

}  // namespace
