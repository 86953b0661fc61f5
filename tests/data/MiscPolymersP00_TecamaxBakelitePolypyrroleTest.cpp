// The separator, Tecamax SRP, Bakelite and the polypyrrole films
// (zDefineMiscPolymersP01): records, the polyphenylene's data-sheet values
// with its resistivity pair and expansion group, the low-temperature
// conductivity, and the films' four samples with their looped resistivity
// and conductivity curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/MiscPolymersP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace MiscPolymersP00Test;

constexpr long SRP = 1814, BAKELITE = 1815, PPY = 9757;
constexpr double NO_FILLER = 0;

const Run& run() { return classRun(1, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",       0,      0, NO_FILLER, 0,  0},
    {SRP,      "Tecamax SRP", 428.15, 0, NO_FILLER, 5,  5},
    {BAKELITE, "Bakelite",    0,      0, NO_FILLER, 4,  1},
    {PPY,      "Polypyrrole", 0,      0, NO_FILLER, 20, 4},
};
// clang-format on

TEST(MiscPolymersP00_TecamaxBakelitePolypyrrole, AppendsASeparatorAndThreeMaterials) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("C H", str(run().record(0).getElementFamily()));
  const std::string note = str(run().byId(SRP).getMaterialNote()),
                    dk = str(UserLabels::DC_single_value("1 MHz", "3.1"));
  EXPECT_EQ(dk, note.substr(note.size() - dk.size()));
  EXPECT_EQ(79, (int)run().byId(SRP).getGenericPolymerType());
  EXPECT_EQ(65, (int)run().byId(BAKELITE).getGenericPolymerType());
  EXPECT_EQ(0, (int)run().byId(PPY).getGenericPolymerType());
  for (long uid : {SRP, BAKELITE, PPY}) EXPECT_EQ(0.0, run().byId(uid).getMolecularWeight()) << uid;
}

// The data sheet's values: the strength and modulus by test standard and
// condition, everything else in the solid phase; the surface resistivity
// the class's one set under "992"; the volume resistivity stored twice.
TEST(MiscPolymersP00_TecamaxBakelitePolypyrrole, TecamaxDataSheetValues) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS}) {
    EXPECT_EQ("ASTM D638", run().phaseLabel(SRP, p, 0));
    EXPECT_EQ("DAM", run().orientationLabel(SRP, p, 0, 0));
    EXPECT_EQ(nullptr, run().find(SRP, p, 0, -1));
  }
  EXPECT_EQ(207.0, run().value(SRP, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  PolymerGradesTest::expectResistivityPairOf(run(), SRP, 6e13, -1);
  EXPECT_EQ("IEC(93)IEC", str(run().at(SRP, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(2e16, run().value(SRP, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (int i = 1; i < 4; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int p, int, int, const BlockOfData& d) {
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << i << " " << p;
      if (i == 1 && p != P::ULTIMATE_TENSILE_STRENGTH && p != P::ELASTIC_MODULUS) {
        EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(SRP, p, 0)) << p;
      }
    });
}

// The expansion group on 293 to 328.16 K: dL/L the mean coefficient times
// (T - 293), zero at 293 K; the coefficient the mean coefficient's text;
// the density 1.21 g/cm3 over (1 + dL/L)^3.  The conductivity from 0.1 K
// in six segments, continuous.
TEST(MiscPolymersP00_TecamaxBakelitePolypyrrole, TecamaxExpansionAndConductivity) {
  EXPECT_EQ(str(run().at(SRP, P::MTE, 0).getEquation(0)), str(run().at(SRP, P::CTE, 0).getEquation(0)));
  EXPECT_EQ(293.0, run().at(SRP, P::DL_L, 0).getRefTemperatureK());
  EXPECT_NEAR(0.0, run().value(SRP, P::DL_L, 0, -1, 293), 1e-12);
  for (double t : {293.0, 310.0, 328.16}) {
    const double a = run().value(SRP, P::MTE, 0, -1, t), dl = run().value(SRP, P::DL_L, 0, -1, t);
    EXPECT_NEAR(a * (t - 293), dl, 1e-9) << t;
    EXPECT_NEAR(1.21 / std::pow(1 + dl, 3), run().value(SRP, P::DENSITY, 0, -1, t), 1e-4) << t;
  }
  const BlockOfData& k = run().at(SRP, P::THERMAL_CONDUCTIVITY, 0);
  ASSERT_EQ(6, k.getNumOfEqu());
  EXPECT_EQ(0.1, k.getTemperature(0));
  EXPECT_EQ(293.16, k.getTemperature(6));
  for (int j = 1; j < 6; ++j) {
    const double x = k.getTemperature(j), left = DataTest::polynomialValue(k.getEquation(j - 1), x);
    EXPECT_NEAR(left, DataTest::polynomialValue(k.getEquation(j), x), 0.02 * left) << x;
  }
}

// Bakelite: the typical density without a reference, the low-temperature
// specific heat without a note, conductivity and diffusivity one note.
TEST(MiscPolymersP00_TecamaxBakelitePolypyrrole, BakeliteSets) {
  EXPECT_EQ("", str(run().at(BAKELITE, P::DENSITY, 0).getReference()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::TYPICAL_VALUE), str(run().at(BAKELITE, P::DENSITY, 0).note).substr(0, 13));
  EXPECT_EQ("", str(run().at(BAKELITE, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ(str(run().at(BAKELITE, P::THERMAL_CONDUCTIVITY, 0).note),
            str(run().at(BAKELITE, P::THERMAL_DIFFUSIVITY, 0).note));
  EXPECT_EQ(4.4, run().at(BAKELITE, P::SPECIFIC_HEAT, 0).getTemperature(0));
  EXPECT_EQ(9.2, run().at(BAKELITE, P::SPECIFIC_HEAT, 0).getTemperature(1));
}

// The films: four samples under each of the six properties, in the order
// 0.2, 0.01, 0.0075, 0.0025 mol; each sample's text the note of its sets,
// the diffusivity's followed by its derivation; resistivity and
// conductivity one ln-fit text, the conductivity its reciprocal.
TEST(MiscPolymersP00_TecamaxBakelitePolypyrrole, PolypyrroleSamples) {
  const char* amounts[] = {"0.2", "0.01", "0.0075", "0.0025"};
  const int props[] = {P::DENSITY,
                       P::SPECIFIC_HEAT,
                       P::THERMAL_CONDUCTIVITY,
                       P::THERMAL_DIFFUSIVITY,
                       P::ELECTRICAL_RESISTIVITY,
                       P::ELECTRICAL_CONDUCTIVITY};
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  double previous = 0;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const std::string sample = str(run().at(PPY, P::DENSITY, 0, k).note);
    EXPECT_NE(std::string::npos, sample.find(std::string("(p-TSA of ") + amounts[k] + " mol)"));
    for (int p : props) {
      EXPECT_EQ(std::string("p-TSA of ") + amounts[k] + " mol", run().orientationLabel(PPY, p, 0, k)) << p;
      EXPECT_EQ(nullptr, run().find(PPY, p, 0, 4));
      EXPECT_EQ(nullptr, run().find(PPY, p, 0, -1));
    }
    for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY}) {
      EXPECT_EQ(sample, str(run().at(PPY, p, 0, k).note)) << p;
    }
    EXPECT_EQ(sample + derived, str(run().at(PPY, P::THERMAL_DIFFUSIVITY, 0, k).note));
    PolymerGradesTest::expectResistivityPairOf(run(), PPY, run().value(PPY, P::ELECTRICAL_RESISTIVITY, 0, k, 293), k);
    const BlockOfData& r = run().at(PPY, P::ELECTRICAL_RESISTIVITY, 0, k);
    EXPECT_EQ(8, r.getEquationType());
    EXPECT_EQ(283.0, r.getTemperature(0));
    EXPECT_EQ(333.16, r.getTemperature(1));
    // Less dopant, higher resistivity; each falls with temperature.
    const double rho = run().value(PPY, P::ELECTRICAL_RESISTIVITY, 0, k, 300);
    EXPECT_GT(rho, previous);
    EXPECT_LT(run().value(PPY, P::ELECTRICAL_RESISTIVITY, 0, k, 333), rho);
    previous = rho;
  }
}

}  // namespace
