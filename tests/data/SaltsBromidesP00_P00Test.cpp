// The first single bromide salts (zDefineSaltsBromidesP00): aluminum,
// silver, barium, bismuth, calcium and cadmium bromide.  Their records in
// order, the sets each carries and their versions, silver bromide's
// conductivity under pressure and its vapour species as orientations, the
// heat capacities stored twice, the conductance pairs and aluminum
// bromide's expansion near its critical point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/SaltsBromidesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SaltsBromidesP00;

constexpr long ALBR3 = 3463, AGBR = 2438, BABR2 = 3877, BIBR3 = 3464, CABR2 = 4028, CDBR2 = 3485;

const Salts& p00() {
  static const Salts s = bromides(0, 6);
  return s;
}

}  // namespace

TEST(SaltsBromidesP00, RecordsInOrderWithTheirSets) {
  const Salts& r = p00();
  EXPECT_EQ(r.start() + 6, r.end());
  const long ids[] = {ALBR3, AGBR, BABR2, BIBR3, CABR2, CDBR2};
  // Curves and single values of each record.
  const int curves[] = {12, 17, 7, 8, 7, 8};
  const int singles[] = {1, 5, 1, 1, 1, 1};
  for (int i = 0; i < 6; ++i) {
    const Material& m = r.record(i);
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_FALSE(SaltsTest::isSeparator(m));
    EXPECT_EQ(curves[i], FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(singles[i], FeAlloysTest::countSets(m).singles);
    // The first set is the solid's room-temperature density, a single value
    // from the encyclopedia article on the salt.
    const BlockOfData& solid = r.at(ids[i], P::DENSITY, 0);
    EXPECT_TRUE(solid.isSinglePointData());
    EXPECT_EQ(0u, str(solid.getReference()).find("https://en.wikipedia.org/wiki/"));
    EXPECT_EQ(PhaseOrientationNames::LIQUID_PHASE.text(), r.phaseLabel(ids[i], P::DENSITY, 1));
  }
  EXPECT_EQ("calcium dibromide", str(r.byId(CABR2).getChemicalCompoundName()));
}

// Silver bromide's conductivities under pressure carry 980, aluminum
// bromide's surface tension 990, every other set 878.
TEST(SaltsBromidesP00, VersionsOfTheSets) {
  const Salts& r = p00();
  EXPECT_EQ((std::map<std::string, int>{{"878", 12}, {"990", 1}}), versionsOf(r.byId(ALBR3)));
  EXPECT_EQ((std::map<std::string, int>{{"878", 18}, {"980", 4}}), versionsOf(r.byId(AGBR)));
  for (long uid : {BABR2, BIBR3, CABR2, CDBR2}) EXPECT_EQ(1u, versionsOf(r.byId(uid)).size()) << uid;
  for (int o = 1; o <= 4; ++o) EXPECT_EQ("980", str(r.at(AGBR, P::THERMAL_CONDUCTIVITY, 0, o).getAddEditHistoryVersionStr()));
}

// Silver bromide's solid conductivity is five orientations and no
// phase-level set: the curve at atmospheric pressure and four single values
// whose note repeats their pressure label, rising with pressure.  The 1981
// study's value at 0.5 GPa lies 19 % below the 1953 curve at room
// temperature (0.00795 for 0.00979 W/cm-K): the two sources' own, kept.
TEST(SaltsBromidesP00, SilverBromideConductivityUnderPressure) {
  const Salts& r = p00();
  EXPECT_EQ(nullptr, r.find(AGBR, P::THERMAL_CONDUCTIVITY, 0));
  const BlockOfData& atm = r.at(AGBR, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_FALSE(atm.isSinglePointData());
  EXPECT_EQ(2, atm.getNumOfEqu());
  EXPECT_NEAR(0.81, valueAt(r.at(AGBR, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, 293.15) /
                        valueAt(atm, P::THERMAL_CONDUCTIVITY, 293.15),
              0.01);
  double before = 0;
  for (int o = 1; o <= 4; ++o) {
    const BlockOfData& d = r.at(AGBR, P::THERMAL_CONDUCTIVITY, 0, o);
    EXPECT_TRUE(d.isSinglePointData());
    // A single value's note is its own followed by the room-temperature
    // remark the data model adds.
    EXPECT_EQ(0u, str(d.getNote()).find(r.orientationLabel(AGBR, P::THERMAL_CONDUCTIVITY, 0, o) + ", "));
    const double k = valueAt(d, P::THERMAL_CONDUCTIVITY, 293.15);
    EXPECT_GT(k, before) << o;
    before = k;
  }
  EXPECT_EQ(nullptr, r.find(AGBR, P::THERMAL_CONDUCTIVITY, 0, 5));
}

// The vapour pressure over molten silver bromide, one orientation per
// species: the total above each species and near their sum; the trimer
// (its heat of vaporisation the smaller) leads below 863 K, the monomer
// above.
TEST(SaltsBromidesP00, SilverBromideVapourSpecies) {
  const Salts& r = p00();
  EXPECT_EQ(nullptr, r.find(AGBR, P::VAPOR_PRESSURE, 1));
  for (double T : {830.0, 880.0, 930.0}) {
    const double monomer = valueAt(r.at(AGBR, P::VAPOR_PRESSURE, 1, 0), P::VAPOR_PRESSURE, T);
    const double trimer = valueAt(r.at(AGBR, P::VAPOR_PRESSURE, 1, 1), P::VAPOR_PRESSURE, T);
    const double total = valueAt(r.at(AGBR, P::VAPOR_PRESSURE, 1, 2), P::VAPOR_PRESSURE, T);
    EXPECT_GT(total, monomer) << T;
    EXPECT_GT(total, trimer) << T;
    EXPECT_NEAR(monomer + trimer, total, 0.15 * total) << T;
    EXPECT_EQ(T > 863, monomer > trimer) << T;
  }
}

// Silver bromide's heat capacity stored twice from one text, solid then
// liquid: the specific heat's texts end with the record's molecular weight.
// Aluminum bromide's are separate polynomials, the liquid's a constant.
TEST(SaltsBromidesP00, HeatCapacitiesAndSpecificHeats) {
  const Salts& r = p00();
  expectMolecularWeightAppended(r.byId(AGBR), 0);
  expectMolecularWeightAppended(r.byId(AGBR), 1);
  EXPECT_EQ(" 187.7720", str(r.byId(AGBR).getMolecularWeightStr()));
  EXPECT_EQ(700.0, r.at(AGBR, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(700.0, r.at(AGBR, P::HEAT_CAPACITY, 1).getTemperature(0));
  const BlockOfData& liquid = r.at(ALBR3, P::HEAT_CAPACITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, liquid.getEquationType());
  EXPECT_EQ(valueAt(liquid, P::HEAT_CAPACITY, 371), valueAt(liquid, P::HEAT_CAPACITY, 1500));
  for (long uid : {AGBR, ALBR3}) SaltsTest::expectSpecificHeatsPerGram(r.byId(uid));
}

// Each melt's conductance is one resistivity text stored twice; the
// conductivity is its reciprocal.  Ranges keep their .16 bounds.
TEST(SaltsBromidesP00, ConductancePairs) {
  const Salts& r = p00();
  const struct {
    long uid;
    double x1;
    const char* method;
  } pairs[] = {{ALBR3, 543.16, "classical AC technique"}, {AGBR, 1073.16, ""},    {BABR2, 1338.16, ""},
               {BIBR3, 723.16, "classical AC technique"}, {CABR2, 1291, ""},      {CDBR2, 1055, "classical AC technique"}};
  for (const auto& c : pairs) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& res = r.at(c.uid, P::ELECTRICAL_RESISTIVITY, 1);
    const BlockOfData& sig = r.at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 1);
    EXPECT_EQ(c.x1, res.getTemperature(1));
    EXPECT_EQ(str(res.getEquation(0)), str(sig.getEquation(0)));
    EXPECT_EQ(c.method, str(sig.getNote()));
    const std::string reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text();
    EXPECT_EQ(*c.method ? std::string(c.method) + ", " + reciprocal : reciprocal, str(res.getNote()));
    const double T = 0.5 * (res.getTemperature(0) + res.getTemperature(1));
    EXPECT_NEAR(1.0, valueAt(res, P::ELECTRICAL_RESISTIVITY, T) * valueAt(sig, P::ELECTRICAL_CONDUCTIVITY, T), 1e-12);
  }
}

// Aluminum bromide's melt nears its critical point at 760 K: the density
// falls to 40 % of its value at 380 K.  dL/L follows it within 1 % of its
// largest value and the coefficient is its derivative, within 3 % of its
// largest value (a sextic bends no closer); the source's own
// mean coefficient lies 4 % above dL/L / (T - 380) near 390 K and within
// 0.5 % from 450 K on.
TEST(SaltsBromidesP00, AluminumBromideExpansionNearTheCriticalPoint) {
  const Salts& r = p00();
  const BlockOfData& rho = r.at(ALBR3, P::DENSITY, 1);
  const BlockOfData& dll = r.at(ALBR3, P::DL_L, 1);
  const BlockOfData& mte = r.at(ALBR3, P::MTE, 1);
  const BlockOfData& cte = r.at(ALBR3, P::CTE, 1);
  EXPECT_EQ(380.0, dll.getRefTemperatureK());
  EXPECT_EQ(380.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 380), 1e-6);
  const double l1 = valueAt(dll, P::DL_L, 760), a1 = valueAt(cte, P::CTE, 760);
  for (int k = 1; k <= 20; ++k) {
    const double T = 380 + 19.0 * k;
    const double e = std::cbrt(valueAt(rho, P::DENSITY, 380) / valueAt(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(e, valueAt(dll, P::DL_L, T), 0.01 * l1) << T;
    const double h = 0.5;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    if (T + h <= 760) { EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 0.03 * a1) << T; }
    const double mean = valueAt(mte, P::MTE, T);
    EXPECT_NEAR(e / (T - 380), mean, (T < 450 ? 0.05 : 0.005) * e / (T - 380)) << T;
  }
  EXPECT_LT(valueAt(rho, P::DENSITY, 760), 0.41 * valueAt(rho, P::DENSITY, 380));
}

// Bismuth bromide's vapour pressure runs from above its melting point to
// just below its boiling point, reaching about an atmosphere there.
TEST(SaltsBromidesP00, BismuthBromideVapourPressureToTheBoilingPoint) {
  const Salts& r = p00();
  const Material& m = r.byId(BIBR3);
  const BlockOfData& vp = r.at(BIBR3, P::VAPOR_PRESSURE, 1);
  EXPECT_GT(vp.getTemperature(0), m.getTmp());
  EXPECT_LT(vp.getTemperature(1), m.getTbp());
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, m.getTbp()), 0.1 * 760);
}

// The family record checks over the class's records.
TEST(SaltsBromidesP00, FamilyRecordChecks) {
  const Salts& r = p00();
  for (int i = 0; i < 6; ++i) SaltsTest::expectSaltRecord(r.record(i), {ALBR3});
}

// Silver bromide's diffusivity is k / (rho cp) of its conductivity at
// atmospheric pressure, its heat capacity and the solid's density (6.47
// g/cm3 at room temperature, expanding 1.05e-4 per K in volume), within
// 5 %, and its two segments meet at 577 K.
TEST(SaltsBromidesP00, SilverBromideDiffusivityFromConductivity) {
  const Salts& r = p00();
  const BlockOfData& a = r.at(AGBR, P::THERMAL_DIFFUSIVITY, 0);
  const BlockOfData& k = r.at(AGBR, P::THERMAL_CONDUCTIVITY, 0, 0);
  const BlockOfData& cp = r.at(AGBR, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, a.getNumOfEqu());
  EXPECT_EQ(577.0, a.getTemperature(1));
  for (int i = 0; i <= 20; ++i) {
    const double T = 293 + (679 - 293) * i / 20.0;
    const double rho = 6.47 / (1 + 1.05e-4 * (T - 293));
    const double expected =
        valueAt(k, P::THERMAL_CONDUCTIVITY, T) / (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * rho);
    EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.05 * expected) << T;
  }
}
