// The records of zDefineOrganicsHydrocarbonsP027 but ethylbenzene's data:
// identity in load order, the data sets per record, the liquid densities at
// room temperature, the heat capacity and specific heat pairs of the ideal
// gas (phase 2 of the 1986 tables, phase 4 of the 2000 tables), the solid
// and the liquid, and the methylstyrenes' vapour pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP027_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using C8::run;
using Liquids::LIQUID_PHASE;

constexpr int NO_GAS = -1;

// Per record: identity, the ideal gas's phase (NO_GAS: none), the molar mass
// its specific heats divide by, and its data sets.
struct Row {
  long uid;
  int carbon, hydrogen;
  const char* name;
  const char* cas;
  const char* ec;  // "": none
  const char* otherNames;
  double Tmp, Tbp;  // K, 0: not given
  int gas;
  double molarMass;
  int curves, singles;
};

const Row ROWS[] = {
    {17986, 8, 8, "1,3,5,7-cyclooctatetraene", "629-20-9", "211-080-3", "COT Annulene", 269, 688.15, 2, 104.1512, 2, 1},
    {2118, 8, 10, "ethylbenzene", "100-41-4", "202-849-4", "C6H5CH2CH3", 178.05, 409.35, NO_GAS, 106.17, 25, 1},
    // Its specific heat is the 1986 tables', over the 110.1986 of C8H14
    // (IdealGasPairs).
    {17985, 8, 12, "cis, cis 1,3-cyclooctadiene", "3806-59-5", "216-929-1", "1,3-COD", 221.15, 328.15, 2, 108.1828, 2,
     1},
    {17987, 8, 12, "cis,cis-1,5-cyclooctadiene", "1552-12-1", "216-291-4", "COT Annulene", 0, 0, 2, 108.1828, 2, 1},
    {17984, 8, 14, "trans-cyclooctene", "931-89-5", "213-245-5", "", 214, 343.15, 2, 110.1986, 2, 1},
    {18427, 8, 14, "1-methylbicyclo[2.2.1]heptane", "872-78-6 / 15185-11-2", "", "2-methylnorbornane", 208, 396, 4,
     110.1986, 2, 1},
    {18430, 8, 14, "7-methylbicyclo[2.2.1]heptane", "1679-14-7", "", "7-methylnorbornane", 0, 0, 4, 110.1986, 2, 0},
    {18428, 8, 14, "endo-2-methylbicyclo[2.2.1]heptane", "765-90-2", "", "", 278.3, 0, 4, 110.1986, 6, 0},
    {18429, 8, 14, "exo-2-methylbicyclo[2.2.1]heptane", "872-78-6", "", "", 164.1, 0, 4, 110.1986, 6, 0},
    {18436, 8, 14, "bicyclo[2.2.2]octane", "280-33-1", "", "1,4-Endoethylenecyclohexane", 447.4, 0, NO_GAS, 110.1986, 4,
     0},
    {17992, 9, 10, "2-methylstyrene", "611-15-4", "210-256-7", "", 0, 443.15, NO_GAS, 0, 1, 1},
    {17993, 9, 10, "3-methylstyrene", "100-80-1", "202-889-2", "3-Vinyltoluene", 187.15, 443.15, NO_GAS, 0, 1, 1},
    {17994, 9, 10, "4-methylstyrene", "622-97-9", "210-762-8",
     "P-Methylstyrene 1-Methyl-4-vinylbenzene 1-Ethenyl-4-methylbenzene 4-Vinyltoluene", 235.35, 445.15, NO_GAS, 0, 1,
     1},
    // The propylbenzenes' ideal gas is the chemical database's (see their
    // own test).
    {2122, 9, 12, "isopropylbenzene", "98-82-8", "202-704-5", "isopropylbenzene cumene (1-Methylethyl)benzene", 177.15,
     425.55, NO_GAS, 0, 44, 0},
    // Mended: n-propylbenzene's own melting and boiling points, not
    // isopropylbenzene's.
    {17761, 9, 12, "n-propylbenzene", "103-65-1", "203-132-9", "N-propyl benzene isocumene", 173.65, 432.35, NO_GAS, 0,
     15, 1},
    {17997, 9, 12, "1,2,3-trimethylbenzene", "526-73-8", "208-394-8",
     "Hemellitol Hemimellitol Hemimelithol Hemimellitine Hemimellitene", 248, 449, NO_GAS, 0, 11, 1},
};
constexpr int ROW_COUNT = sizeof(ROWS) / sizeof(ROWS[0]);

// The records in load order, each with its identity and its count of sets;
// the composition the builder makes of the formula, its molecular weight
// the sum of the atoms' weights.
TEST(OrganicsHydrocarbonsP027_Records, IdentityInLoadOrder) {
  ASSERT_EQ(C8::RECORDS, ROW_COUNT);
  ASSERT_EQ(run().start() + C8::RECORDS, run().end());
  for (int k = 0; k < ROW_COUNT; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ("CC(C" + std::to_string(r.carbon) + "H" + std::to_string(r.hydrogen) + ")CC (" + r.name + ")",
              str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                                {{5, (double)r.carbon}, {0, (double)r.hydrogen}}),
              str(m.getComposition()));
    EXPECT_NEAR(r.carbon * 12.011 + r.hydrogen * 1.0079, m.getMolecularWeight(), 0.01);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

// The single densities of the liquid: their values and sources (a page
// cited by its address or kind, the 1946 measurements, none), each with no
// note of its own.
TEST(OrganicsHydrocarbonsP027_Records, TheSingleDensities) {
  struct Density {
    long uid;
    double value;
    const char* reference;  // a part of it; "": the reference is empty
    const char* version;
  };
  const Density DENSITIES[] = {
      {17986, 0.925, "wiki/Cyclooctatetraene", "990"},
      {2118, 0.867, "Purification and properties of 29 paraffin", "948"},
      {17985, 0.87, "supplier's product page of cis,cis-1,3-cyclooctadiene", "990"},
      {17987, 0.88, "supplier's product page of cis,cis-1,5-cyclooctadiene", "990"},
      {17984, 0.85, "wiki/Cyclooctene", "990"},
      {18427, 0.85, "", "992"},
      {17992, 0.914, "supplier's product page of 2-methylstyrene", "990"},
      {17993, 0.91, "compound/3-Methylstyrene", "990"},
      {17994, 0.917, "compound/4-Methylstyrene", "990"},
      {17761, 0.862, "Purification and properties of 29 paraffin", "990"},
      {17997, 0.89, "wiki/1,2,3-Trimethylbenzene", "990"},
  };
  for (const Density& e : DENSITIES) {
    SCOPED_TRACE(e.uid);
    const BlockOfData& d = run().at(e.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("", std::string(d.note.text()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(e.uid, P::DENSITY, LIQUID_PHASE));
    EXPECT_NEAR(e.value, valueAt(d, P::DENSITY, 293.15), 1e-12);
    if (*e.reference) {
      EXPECT_NE(std::string::npos, str(d.getReference()).find(e.reference)) << str(d.getReference());
    } else {
      EXPECT_EQ("", str(d.getReference()));
    }
    EXPECT_EQ(e.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(std::to_string(e.uid) + "|24|1|-1", str(d.getDatasetUniqueIdentifierStr()));
  }
  for (long uid : {18430L, 18428L, 18429L, 18436L, 2122L})
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, LIQUID_PHASE));
}

// The ideal gas: the 1986 tables at phase 2 (100 K to 1500 K, version 990)
// for the eight-membered rings, the 2000 tables at 1 bar at phase 4 (50 K
// to 1500 K, version 992) for the bicyclic compounds; each pair continuous
// at its inner breakpoint, the heat capacity rising, the specific heat the
// heat capacity over the record's own molar mass but for
// cis,cis-1,3-cyclooctadiene's, which the tables divide by 110.1986, the
// molar mass of C8H14.
TEST(OrganicsHydrocarbonsP027_Records, IdealGasPairs) {
  for (const Row& r : ROWS) {
    if (r.gas == NO_GAS) continue;
    SCOPED_TRACE(r.name);
    const bool monocyclic = r.gas == 2;
    const BlockOfData& hc = run().at(r.uid, P::HEAT_CAPACITY, r.gas);
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(r.uid, P::HEAT_CAPACITY, r.gas));
    EXPECT_EQ(str(monocyclic ? ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE
                             : ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE),
              str(hc.getNote()));
    EXPECT_EQ(str(monocyclic ? ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986
                             : ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000),
              str(hc.getReference()));
    EXPECT_EQ(monocyclic ? "990" : "992", str(hc.getAddEditHistoryVersionStr()));
    expectBreakpoints(hc, monocyclic ? std::vector<double>{100, 700, 1500} : std::vector<double>{50, 500, 1500});
    EXPECT_EQ(std::to_string(r.uid) + "|17|" + std::to_string(r.gas) + "|-1", str(hc.getDatasetUniqueIdentifierStr()));
    EXPECT_NEAR(r.carbon * 12.011 + r.hydrogen * 1.0079, r.molarMass, 1e-9);
    C8::expectCaloricPair(run(), r.uid, r.gas, r.uid == 17985 ? 110.1986 : r.molarMass);
    EXPECT_NEAR(0, C8::jumpAt(hc, P::HEAT_CAPACITY, hc.getTemperature(1)), 2e-6 * valueAt(hc, P::HEAT_CAPACITY, 500));
    for (int k = 1; k <= 50; ++k) {
      const double lo = hc.getTemperature(0), T = lo + (1500 - lo) * k / 50, before = lo + (1500 - lo) * (k - 1) / 50;
      EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, T), valueAt(hc, P::HEAT_CAPACITY, before)) << T;
    }
  }
  // 1,3,5,7-Cyclooctatetraene at 298.15 K; its ratio is the record's
  // molar mass.
  EXPECT_NEAR(29.3028, valueAt(run().at(17986, P::HEAT_CAPACITY, 2), P::HEAT_CAPACITY, 298.15), 5e-5);
  EXPECT_NEAR(0.281348, valueAt(run().at(17986, P::SPECIFIC_HEAT, 2), P::SPECIFIC_HEAT, 298.15), 5e-7);
  // cis,cis-1,3-Cyclooctadiene's specific heat at 298.15 K is the tables',
  // its heat capacity over 110.1986 g/mol, 0.301723 where its own 108.1828
  // would give 0.307345.
  EXPECT_NEAR(33.2495, valueAt(run().at(17985, P::HEAT_CAPACITY, 2), P::HEAT_CAPACITY, 298.15), 5e-5);
  EXPECT_NEAR(0.301723, valueAt(run().at(17985, P::SPECIFIC_HEAT, 2), P::SPECIFIC_HEAT, 298.15), 5e-7);
}

// The solid and liquid pairs of the 2000 tables (version 992): the solid
// ends and the liquid starts at the melting point, where the heat capacity
// jumps up; inside the solid it jumps only at the transition its note
// names.
TEST(OrganicsHydrocarbonsP027_Records, SolidAndLiquidPairs) {
  struct Condensed {
    long uid;
    std::vector<double> solid, liquid;
    double transition, below, above;  // the named jump; 0: none
  };
  const Condensed PAIRS[] = {
      {18428, {10, 45, 152.4, 278.3}, {278.3, 310}, 152.4, 27.28, 30.50},
      {18429, {10, 45, 164.1}, {164.1, 310}, 0, 0, 0},
      {18436, {5, 21, 80, 164.3, 447.4}, {447.4, 480}, 164.3, 23.41, 24.43},
  };
  for (const Condensed& c : PAIRS) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& solid = run().at(c.uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& liquid = run().at(c.uid, P::HEAT_CAPACITY, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(c.uid, P::HEAT_CAPACITY, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(c.uid, P::HEAT_CAPACITY, LIQUID_PHASE));
    expectBreakpoints(solid, c.solid);
    expectBreakpoints(liquid, c.liquid);
    EXPECT_DOUBLE_EQ(run().byId(c.uid).getTmp(), c.liquid[0]);
    for (const BlockOfData* d : {&solid, &liquid}) {
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000), str(d->getReference()));
      EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ("", str(liquid.getNote()));
    EXPECT_EQ(c.transition > 0 ? str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$" +
                                     (c.transition == 152.4 ? "152.4" : "164.3") + "K$$"
                               : "",
              str(solid.getNote()));
    for (int phase : {0, LIQUID_PHASE}) C8::expectCaloricPair(run(), c.uid, phase, 110.1986);
    const double melt = c.liquid[0];
    EXPECT_LT(valueAt(solid, P::HEAT_CAPACITY, melt - 1e-9), valueAt(liquid, P::HEAT_CAPACITY, melt + 1e-9));
    for (int k = 1; k + 1 < (int)c.solid.size(); ++k) {
      const double x = c.solid[k], jump = C8::jumpAt(solid, P::HEAT_CAPACITY, x);
      if (x == c.transition) {
        EXPECT_NEAR(c.below, valueAt(solid, P::HEAT_CAPACITY, x - 1e-9), 0.005);
        EXPECT_NEAR(c.above, valueAt(solid, P::HEAT_CAPACITY, x + 1e-9), 0.005);
      } else {
        EXPECT_NEAR(0, jump, 0.003) << x;
      }
    }
  }
}

// The methylstyrenes' vapour pressure of the 1983 review (ln of mm Hg in T)
// at the liquid's phase, rising; one atmosphere near each boiling point.
TEST(OrganicsHydrocarbonsP027_Records, MethylstyreneVapourPressure) {
  struct Pressure {
    long uid;
    double x0, x1;
  };
  for (const Pressure& e :
       {Pressure{17992, 305.16, 385.5}, Pressure{17993, 314.9, 442.15}, Pressure{17994, 289.15, 443.15}}) {
    SCOPED_TRACE(e.uid);
    const BlockOfData& vp = run().at(e.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(e.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
    EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    expectBreakpoints(vp, {e.x0, e.x1});
    for (int k = 1; k <= 20; ++k) {
      const double T = e.x0 + (e.x1 - e.x0) * k / 20, before = e.x0 + (e.x1 - e.x0) * (k - 1) / 20;
      EXPECT_GT(valueAt(vp, P::VAPOR_PRESSURE, T), valueAt(vp, P::VAPOR_PRESSURE, before)) << T;
    }
  }
  EXPECT_NEAR(760, valueAt(run().at(17993, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 443.15), 40);
  EXPECT_NEAR(760, valueAt(run().at(17994, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 445.15), 40);
}

}  // namespace
