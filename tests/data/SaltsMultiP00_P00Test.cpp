// zDefineSaltsMultiP00: the bromide, chloride, cyanide and thiocyanate
// complexes that open the complex-salt list.  Its records and separators
// in order, the family's record checks, identity fields, the pairs stored
// from one text (heat capacity and specific heat, resistivity and
// conductivity) with values worked from them, the jumps at the ammonium
// salts' transitions and the single values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p00() {
  static const Complexes r(0, 0, 25, 23);
  return r;
}

constexpr long TBAB = 5854, NH4BR = 15967, THOBR2 = 16056, BAFCL = 6155, KALCL4 = 7711, LIALCL4 = 5207,
               NH4CL = 15968, NAALCL4 = 8216, SIH2CL2 = 17837, SIHCL3 = 17838, THOCL2 = 16057, CSSCN = 4474,
               CUCN = 15873, KCN = 15913, KSCN = 5107, LISCN = 5378, TPASCN = 4514, TPEASCN = 5857, NACN = 15983,
               NASCN = 5108, RBSCN = 5929;

}  // namespace

TEST(SaltsMultiP00, AppendsItsRecordsAndSeparatorsInOrder) {
  const Complexes& r = p00();
  EXPECT_EQ(r.start() + 23, r.end());
  const long ids[] = {TBAB,   NH4BR, THOBR2, -1,    BAFCL, KALCL4, LIALCL4, NH4CL,   NAALCL4, SIH2CL2, SIHCL3, THOCL2,
                      -1,     CSSCN, CUCN,   KCN,   KSCN,  LISCN,  TPASCN,  TPEASCN, NACN,    NASCN,   RBSCN};
  const int curves[] = {6, 6, 2, 0, 1, 2, 10, 2, 6, 1, 2, 2, 0, 5, 2, 4, 8, 4, 7, 7, 6, 8, 5};
  const int singles[] = {0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 23; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    int c = 0, s = 0;
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? s : c); });
    EXPECT_EQ(curves[i], c) << i;
    EXPECT_EQ(singles[i], s) << i;
  }
  EXPECT_EQ("-----", str(r.record(3).getFullName()));
  EXPECT_EQ("Br", str(r.record(3).getElementFamily()));
  EXPECT_EQ("-----", str(r.record(12).getFullName()));
  EXPECT_EQ("", str(r.record(12).getElementFamily()));
  expectSaltRecords(r);
}

// Other names, standards and the temperatures given; the tetrapropyl-
// ammonium salt alone of the cyanides and thiocyanates has no other name.
TEST(SaltsMultiP00, IdentityFields) {
  const Complexes& r = p00();
  for (long uid : {CSSCN, CUCN, KCN, KSCN, LISCN, TPEASCN, NACN, NASCN, RBSCN})
    EXPECT_EQ("cyanides", str(r.byId(uid).getOtherNames())) << uid;
  EXPECT_EQ("", str(r.byId(TPASCN).getOtherNames()));
  EXPECT_EQ("H S C N", str(r.byId(TPASCN).getElementFamily()));
  EXPECT_EQ("ClH4N", str(r.byId(NH4CL).getOtherNames()));
  EXPECT_EQ("Silylene dichloride", str(r.byId(SIH2CL2).getOtherNames()));
  EXPECT_EQ("10025-78-2", str(r.byId(SIHCL3).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("223-888-3", str(r.byId(SIH2CL2).getMaterialStandard(MaterialStandardsEnums::EC)));
  EXPECT_EQ(611.15, r.byId(NH4CL).getTmp());
  EXPECT_EQ(0.0, r.byId(NH4CL).getTbp());
  EXPECT_EQ(725.0, r.byId(NH4BR).getTbp());
  for (long uid : {TBAB, THOBR2, BAFCL, KALCL4, THOCL2, CSSCN, KSCN}) EXPECT_EQ(0.0, r.byId(uid).getTmp()) << uid;
}

// Values worked from the stored texts: NH4Br 20.72 cal/mol-K at 293 K,
// KSCN 0.04609 ohm-m (21.70 S/m) at 480 K, N(C4H9)4Br 4.228 ohm-m (0.2365
// S/m) at 400 K, NaAlCl4 0.007094 ohm-m at 500 K, the chlorosilanes'
// vapour at their boiling points: 760.3 and 744.3 mm Hg.
TEST(SaltsMultiP00, ValuesWorkedFromTheTexts) {
  expectWorked(p00(), {{NH4BR, P::HEAT_CAPACITY, SOLID, 293, 20.72, 3e-4},
                       {KSCN, P::ELECTRICAL_RESISTIVITY, LIQUID, 480, 0.04609, 2e-4},
                       {KSCN, P::ELECTRICAL_CONDUCTIVITY, LIQUID, 480, 21.70, 2e-4},
                       {TBAB, P::ELECTRICAL_RESISTIVITY, LIQUID, 400, 4.228, 3e-4},
                       {TBAB, P::ELECTRICAL_CONDUCTIVITY, LIQUID, 400, 0.2365, 3e-4},
                       {NAALCL4, P::ELECTRICAL_RESISTIVITY, LIQUID, 500, 0.007094, 2e-4},
                       {SIH2CL2, P::VAPOR_PRESSURE, LIQUID, 281, 760.3, 2e-4},
                       {SIHCL3, P::VAPOR_PRESSURE, LIQUID, 305, 744.3, 2e-4}});
  // The specific heat is the heat capacity per gram.
  const Material& m = p00().byId(NH4BR);
  EXPECT_NEAR(20.72 / m.getMolecularWeight(), valueAt(p00().at(NH4BR, P::SPECIFIC_HEAT, SOLID), P::SPECIFIC_HEAT, 293),
              3e-4 * 20.72 / m.getMolecularWeight());
}

// The ammonium salts' heats jump at their transitions: NH4Br 22.88 to
// 18.85 cal/mol-K at 412.66 K, NH4Cl 24.94 to 19.77 at 457 K; the notes
// say where.
TEST(SaltsMultiP00, JumpsAtTheTransitions) {
  const Complexes& r = p00();
  const struct {
    long uid;
    double T, below, above;
    const char* note;
  } jumps[] = {{NH4BR, 412.66, 22.88, 18.85, "transition at $$412.66K$$"},
               {NH4CL, 457, 24.94, 19.77, "transition at $$457K$$"}};
  for (const auto& j : jumps)
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData& d = r.at(j.uid, p, SOLID);
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(j.T, d.getTemperature(1));
      const double per = p == P::SPECIFIC_HEAT ? r.byId(j.uid).getMolecularWeight() : 1.0;
      EXPECT_NEAR(j.below / per, segmentValue(d, p, 0, j.T), 1e-3 * j.below / per) << j.uid;
      EXPECT_NEAR(j.above / per, segmentValue(d, p, 1, j.T), 1e-3 * j.above / per) << j.uid;
      EXPECT_EQ(j.note, str(d.getNote()));
    }
}

// Where one loop covers several phases, each phase's range meets the
// next's at the melting point (NaCN's liquid meets its gas at 1941.2 K);
// every set of the loops is of the heat-capacity type.
TEST(SaltsMultiP00, HeatsAcrossThePhases) {
  const Complexes& r = p00();
  const struct {
    long uid;
    double tmp;
  } melts[] = {{LIALCL4, 418}, {NAALCL4, 426}, {KCN, 895}, {NACN, 835}};
  for (const auto& m : melts) {
    EXPECT_EQ(m.tmp, r.byId(m.uid).getTmp());
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(m.tmp, high(r.at(m.uid, p, SOLID))) << m.uid;
      EXPECT_EQ(m.tmp, low(r.at(m.uid, p, LIQUID))) << m.uid;
      EXPECT_EQ(4, (int)r.at(m.uid, p, LIQUID).getEquationType());
    }
  }
  EXPECT_EQ(1941.2, low(r.at(NACN, P::SPECIFIC_HEAT, GAS)));
  EXPECT_EQ(2000.16, high(r.at(NACN, P::HEAT_CAPACITY, GAS)));
  EXPECT_EQ(2000.16, high(r.at(KCN, P::HEAT_CAPACITY, LIQUID)));
  EXPECT_EQ("estimated", str(r.at(THOCL2, P::HEAT_CAPACITY, SOLID).getNote()));
  EXPECT_EQ(1500.16, high(r.at(THOBR2, P::SPECIFIC_HEAT, SOLID)));
}

// The conductance pairs, with KAlCl4's extra note; NaAlCl4's alone is a
// quintic of T.  Every melt's expansion starts at its density's first
// breakpoint.
TEST(SaltsMultiP00, ConductanceAndExpansion) {
  const Complexes& r = p00();
  for (long uid : {TBAB, KALCL4, LIALCL4, NAALCL4, KSCN, TPASCN, TPEASCN, NASCN}) {
    const BlockOfData& res = r.at(uid, P::ELECTRICAL_RESISTIVITY, LIQUID);
    const BlockOfData& sig = r.at(uid, P::ELECTRICAL_CONDUCTIVITY, LIQUID);
    EXPECT_EQ(str(res.getEquation(0)), str(sig.getEquation(0)));
    EXPECT_EQ(uid == NAALCL4 ? 0 : 9, (int)res.getEquationType()) << uid;
    EXPECT_EQ(uid == KALCL4 ? "average of 2 datasets" : "", str(sig.getNote())) << uid;
  }
  EXPECT_EQ("average of 2 datasets, calculated as the reciprocal of the conductivity",
            str(r.at(KALCL4, P::ELECTRICAL_RESISTIVITY, LIQUID).getNote()));
  for (long uid : {TBAB, LIALCL4, CSSCN, KSCN, LISCN, TPASCN, TPEASCN, NASCN, RBSCN}) {
    const double x0 = low(r.at(uid, P::DENSITY, LIQUID));
    EXPECT_EQ(x0, r.at(uid, P::DL_L, LIQUID).getRefTemperatureK()) << uid;
    EXPECT_NEAR(0.0, valueAt(r.at(uid, P::DL_L, LIQUID), P::DL_L, x0), 1e-10) << uid;
    EXPECT_GT(valueAt(r.at(uid, P::MTE, LIQUID), P::MTE, x0), 0) << uid;
  }
  // The solid NH4Br expansion: its density 2.429 g/cm3 at 293 K.
  EXPECT_NEAR(2.429, valueAt(r.at(NH4BR, P::DENSITY, SOLID), P::DENSITY, 293), 0.001);
}

// Seven single densities: two orientation-level ones labelled with their
// crystal systems, SiHCl3's of the liquid; the chlorosilanes' vapour lies
// under "saturated liquid", SiH2Cl2 has nothing else.
TEST(SaltsMultiP00, SingleValuesAndPhases) {
  const Complexes& r = p00();
  EXPECT_EQ("monoclinic", r.orientationLabel(KALCL4, P::DENSITY, SOLID, 0));
  EXPECT_EQ("orthorhombic", r.orientationLabel(NAALCL4, P::DENSITY, SOLID, 0));
  EXPECT_EQ("1.850000E+00", str(r.at(KALCL4, P::DENSITY, SOLID, 0).getEquation(0)));
  EXPECT_EQ(0u, str(r.at(BAFCL, P::DENSITY, SOLID).getNote()).find("tetragonal"));
  EXPECT_TRUE(r.at(SIHCL3, P::DENSITY, LIQUID).isSinglePointData());
  EXPECT_EQ("988", str(r.at(SIHCL3, P::DENSITY, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(r.at(CUCN, P::DENSITY, SOLID).getAddEditHistoryVersionStr()));
  for (long uid : {SIH2CL2, SIHCL3}) EXPECT_EQ("saturated liquid", r.phaseLabel(uid, P::VAPOR_PRESSURE, LIQUID));
  EXPECT_EQ("differential capillary rise method in air", str(r.at(SIHCL3, P::SURFACE_TENSION, LIQUID).getNote()));
  EXPECT_EQ(163.0, low(r.at(SIH2CL2, P::VAPOR_PRESSURE, LIQUID)));
}
