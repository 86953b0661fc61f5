// The electrical irons and High Permeability 49 (zDefineMagneticAlloysP00):
// the records, the magnetisation curves stored for the flux density and both
// permeabilities with their H-B curves, the expansion group and iron curves
// the two irons share, the resistivity pairs, and the nickel-iron alloy's
// expansion, core loss and tensile values.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0.
const MagneticAlloys& m() {
  static const MagneticAlloys run(0, 0, 30, 4);
  return run;
}

constexpr long CARPENTER = 1633, CONSUMET = 1634, HP49 = 1635;

TEST(MagneticAlloysP00_ElectricalIrons, AppendsTwoIronsASeparatorAndTheNickelIron) {
  EXPECT_EQ(m().start() + 4, m().end());
  EXPECT_EQ(CARPENTER, m().record(0).getUniqueID());
  EXPECT_EQ(CONSUMET, m().record(1).getUniqueID());
  SoldersTest::expectSeparator(m().record(2), "");
  EXPECT_EQ("", str(m().record(2).getOtherNames()));
  EXPECT_EQ(HP49, m().record(3).getUniqueID());
  const struct {
    long uid;
    int curves, singles;
  } counts[] = {{CARPENTER, 21, 2}, {CONSUMET, 17, 5}, {HP49, 71, 29}};
  for (const auto& c : counts) {
    const Material& r = m().byId(c.uid);
    EXPECT_EQ(c.curves, countSets(r).curves) << c.uid;
    EXPECT_EQ(c.singles, countSets(r).singles) << c.uid;
    EXPECT_EQ("Fe", str(r.getElementFamily())) << c.uid;
    EXPECT_EQ(0, r.getMolecularWeight()) << c.uid;
    EXPECT_EQ(0u, str(r.getMaterialNote()).find("Curie point ")) << c.uid;
  }
  EXPECT_EQ("K94840", str(m().byId(HP49).getMaterialStandard(MaterialStandardsEnums::UNS)));
  EXPECT_EQ("A753_Alloy_2", str(m().byId(HP49).standards[MaterialStandardsEnums::ASTM]));
  EXPECT_EQ("", str(m().byId(CARPENTER).getMaterialStandard(MaterialStandardsEnums::UNS)));
}

// Every B-H slot: DC unless a frequency is given.
const Slot SLOTS[] = {
    {CARPENTER, 0, 0, DC}, {CARPENTER, 1, 0, DC}, {CARPENTER, 2, 0, DC}, {CONSUMET, 0, 0, DC}, {CONSUMET, 1, 0, DC},
    {HP49, 0, 0, DC},      {HP49, 0, 1, DC},      {HP49, 0, 2, DC},      {HP49, 0, 3, DC},     {HP49, 0, 4, DC},
    {HP49, 1, 0, 60},      {HP49, 1, 1, 60},      {HP49, 1, 2, 60},      {HP49, 1, 3, 60},     {HP49, 2, 0, DC},
    {HP49, 2, 1, 60},      {HP49, 2, 2, 400},     {HP49, 3, 0, 60},      {HP49, 3, 1, 400},
};

TEST(MagneticAlloysP00_ElectricalIrons, OneBHCurveServesTheFluxDensityAndBothPermeabilities) {
  for (const Slot& s : SLOTS) {
    // The rounds' H-B curve says whose data it is; every other carries the
    // base text unchanged.
    const bool rounds = s.uid == CARPENTER && s.phase == 1;
    expectMagnetisationSlot(m(), s, rounds ? ", same data as for Carpenter electrical iron" : "");
    const BlockOfData& b = m().at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation);
    EXPECT_EQ(s.uid == HP49 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN : EquationTypeEnums::POLYNOMINAL,
              b.getEquationType());
  }
  // The strip at its last breakpoint: B and B/H.
  const BlockOfData& strip = m().at(CARPENTER, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  EXPECT_NEAR(1.936834, DataTest::curveValue(strip, 7960), 1e-6);
  EXPECT_NEAR(2.433208e-04, DataChecker::value(m().at(CARPENTER, P::ABSOLUTE_PERMEABILITY, 0, 0), P::ABSOLUTE_PERMEABILITY, 7960),
              1e-9);
  // The nickel-iron alloy's phase lists are per property.
  EXPECT_EQ(m().phaseLabel(HP49, P::MAGNETIC_FLUX_DENSITY_B, 3), m().phaseLabel(HP49, P::MAGNETIC_CORE_LOSS, 0));
  EXPECT_EQ("bar", m().phaseLabel(HP49, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("solid", m().phaseLabel(HP49, P::DENSITY, 0));
}

// Carpenter electrical iron's magnetisation curves are ARMCO iron's, from
// the one shared block: the same texts, breakpoints and notes.
TEST(MagneticAlloysP00_ElectricalIrons, TheCarpenterIronsCurvesAreArmcoIrons) {
  FXArray<Material> fe;
  const long end = DataTest::load(fe, {"zDefineFeAlloysP000"}, 10, 200, ElementTest::atomicWeights());
  const Material* armco = nullptr;
  for (long i = 10; i < end; ++i)
    if (fe[(FXint)i].getUniqueID() == 974) armco = &fe[(FXint)i];
  ASSERT_TRUE(armco);
  for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY,
                P::MAGNETIC_FIELD_INTENSITY_H})
    for (int q = 0; q < 3; ++q) {
      const BlockOfData* a = DataTest::dataSet(*armco, p, q, 0);
      ASSERT_TRUE(a) << p << " " << q;
      const BlockOfData& c = m().at(CARPENTER, p, q, 0);
      EXPECT_TRUE(sameCurve(*a, c)) << p << " " << q;
      EXPECT_EQ(str(a->note), str(c.note)) << p << " " << q;
      EXPECT_EQ(str(a->getReference()), str(c.getReference())) << p << " " << q;
    }
}

TEST(MagneticAlloysP00_ElectricalIrons, TheSuppliedHBCurvesReadTheirBHCurvesBack) {
  for (const Slot& s : SLOTS) {
    if (s.uid == CARPENTER) continue;  // the shared iron curves, tested with ARMCO iron
    expectHBReadsBHBack(m(), s, 0.25);
  }
}

TEST(MagneticAlloysP00_ElectricalIrons, TheIronsShareTheirExpansionAndIronCurves) {
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    const BlockOfData& a = m().at(CARPENTER, p, 0, 0);
    const BlockOfData& b = m().at(CONSUMET, p, 0, 0);
    EXPECT_TRUE(sameCurve(a, b)) << p;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(str(a.getReference()), str(b.getReference())) << p;
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ("annealed", m().orientationLabel(CARPENTER, p, 0, 0)) << p;
  }
  for (int p : {P::SPECIFIC_HEAT, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    const BlockOfData& a = m().at(CARPENTER, p, 0);
    const BlockOfData& b = m().at(CONSUMET, p, 0);
    EXPECT_TRUE(sameCurve(a, b)) << p;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(str(a.getReference()), str(b.getReference())) << p;
  }
  EXPECT_EQ(str(m().at(CARPENTER, P::ELASTIC_MODULUS, 0).getNote()) +
                " and were increased by 6% to match the high temperature values",
            str(m().at(CARPENTER, P::BULK_MODULUS, 0).getNote()));
  // dL/L is the mean coefficient times (T - 293 K), the coefficient its
  // slope, and the density the one at 293 K over (1 + dL/L)^3.
  const BlockOfData& dll = m().at(CARPENTER, P::DL_L, 0, 0);
  const BlockOfData& mte = m().at(CARPENTER, P::MTE, 0, 0);
  const BlockOfData& cte = m().at(CARPENTER, P::CTE, 0, 0);
  const BlockOfData& rho = m().at(CARPENTER, P::DENSITY, 0, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(7.855008, DataTest::curveValue(rho, 293), 1e-6);
  for (double T = 293; T <= 973.16; T += 68) {
    const double d = DataTest::curveValue(dll, T);
    EXPECT_NEAR(DataTest::curveValue(mte, T) * (T - 293), d, 1e-11) << T;
    EXPECT_NEAR((DataTest::curveValue(dll, T + 0.01) - DataTest::curveValue(dll, T - 0.01)) / 0.02,
                DataTest::curveValue(cte, T), 1e-12)
        << T;
    EXPECT_NEAR(7.855008 / std::pow(1 + d, 3), DataTest::curveValue(rho, T), 3.1e-5) << T;
  }
}

TEST(MagneticAlloysP00_ElectricalIrons, ResistivityPairsReadAsReciprocals) {
  SoldersTest::expectResistivityTwins(m(), HP49, "", 0);
  // The irons' single values: one value stored twice.
  for (long uid : {CARPENTER, CONSUMET}) {
    const BlockOfData& rho = m().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(sameCurve(rho, c)) << uid;
    EXPECT_TRUE(rho.isSinglePointData() && c.isSinglePointData()) << uid;
    EXPECT_EQ(str(rho.getReference()), str(c.getReference())) << uid;
    EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(c.getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ("", str(rho.note)) << uid;
    EXPECT_EQ("calculated as the reciprocal of the resistivity", str(c.note)) << uid;
  }
  const BlockOfData& sigma = m().at(CONSUMET, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ("1.30000000E-07", str(sigma.getEquation(0)));
  EXPECT_NEAR(7692307.69, DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 0.01);
  EXPECT_NEAR(4.818660e-07, DataChecker::value(m().at(HP49, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293.15), 1e-12);
  EXPECT_NEAR(2.075266e+06, DataChecker::value(m().at(HP49, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1);
  // The two irons' pairs differ in reference and version.
  EXPECT_EQ("948", str(m().at(CARPENTER, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("974", str(m().at(CONSUMET, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_NE(str(m().at(CARPENTER, P::ELECTRICAL_RESISTIVITY, 0).getReference()),
            str(m().at(CONSUMET, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
}

TEST(MagneticAlloysP00_ElectricalIrons, TheNickelIronsExpansionCoreLossAndTensileValues) {
  const BlockOfData& dll = m().at(HP49, P::DL_L, 0);
  EXPECT_NEAR(0, DataTest::curveValue(dll, 293), 1e-15);
  EXPECT_NEAR(1.532263e-03, DataTest::curveValue(dll, 477.61), 1e-9);
  for (int p : {P::MTE, P::CTE}) {
    EXPECT_EQ("8.300000000E-06", str(m().at(HP49, p, 0).getEquation(0))) << p;
  }
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, m().at(HP49, P::MTE, 0).getRefTemperatureK());
  // Core loss: the 0.006 inch lamination at 1 T and 60 Hz; the two rotor
  // grades share their 60 Hz curve but not their 400 Hz one.
  const BlockOfData& loss = m().at(HP49, P::MAGNETIC_CORE_LOSS, 0, 0);
  EXPECT_NEAR(0.1961816, DataTest::curveValue(loss, 1), 1e-7);
  EXPECT_TRUE(sameCurve(m().at(HP49, P::MAGNETIC_CORE_LOSS, 2, 0), m().at(HP49, P::MAGNETIC_CORE_LOSS, 3, 0)));
  EXPECT_FALSE(sameCurve(m().at(HP49, P::MAGNETIC_CORE_LOSS, 2, 1), m().at(HP49, P::MAGNETIC_CORE_LOSS, 3, 1)));
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = m().at(HP49, P::MAGNETIC_CORE_LOSS, q, o);
      EXPECT_EQ(o == 0 ? 60 : 400, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << o;
      EXPECT_EQ(293.15, d.getRefTemperatureK()) << q << o;
      EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr())) << q << o;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    }
  // Single values as stored, nothing converted at load.
  EXPECT_EQ("1.19502900E-01", str(m().at(HP49, P::SPECIFIC_HEAT, 0).getEquation(0)));
  EXPECT_EQ("6.550000E+02", str(m().at(HP49, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getEquation(0)));
  EXPECT_EQ("", str(m().at(HP49, P::THERMAL_DIFFUSIVITY, 0).note));
  // The strip has no yield strength when cold-rolled or deep-draw quality,
  // the tempered strip no modulus; the bar all four in each condition.
  for (int o = 0; o < 3; ++o)
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS})
      EXPECT_TRUE(m().find(HP49, p, 0, o)) << p << " " << o;
  for (int o = 0; o < 2; ++o) EXPECT_FALSE(m().find(HP49, P::YIELD_STRENGTH, 1, o));
  for (int o = 0; o < 3; ++o) {
    EXPECT_FALSE(m().find(HP49, P::ELASTIC_MODULUS, 2, o));
    EXPECT_EQ(m().orientationLabel(HP49, P::YIELD_STRENGTH, 2, o), str(m().at(HP49, P::YIELD_STRENGTH, 2, o).note));
  }
}

}  // namespace
