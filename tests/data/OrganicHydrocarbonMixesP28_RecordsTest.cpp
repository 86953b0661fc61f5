// zDefineOrganicHydrocarbonMixesP28: 30 wt % mesitylene with toluene ending
// the group of the class before, after a separator water with ethylene
// glycol, after another water with propylene glycol, after a third 25 mol %
// toluene with acetonitrile.  The records' order, identity and counts, the
// isobars of the mesitylene/toluene and toluene/acetonitrile liquids, the
// phase-level conductivity of the water/glycol liquids and values worked
// from the texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;
using ElementTest::str;
using IJTP = ReferencesInternationalJournalOfThermophysics;

const Mixtures& run() { return classRun(28, 40, 11); }

constexpr long MESITYLENE_30 = 17250, TOLUENE_25 = 17160;
// The order matters: three ethylene glycol liquids at 75, 50 and 25 wt % water, then three with
// propylene glycol. The conductivity test pairs this list by position with its upper temperatures.
const std::vector<long> GLYCOLS = {17120, 17121, 17122, 17123, 17124, 17125};

// The casts rest on the enum's numeric values: 11 has to fetch the "108-67-8" style of number and
// 12 the "203-604-4" style, as the table of named records expects.
const MaterialStandardsEnums::MaterialStandardsTypes CAS = (MaterialStandardsEnums::MaterialStandardsTypes)11;
const MaterialStandardsEnums::MaterialStandardsTypes EC = (MaterialStandardsEnums::MaterialStandardsTypes)12;

// The first two numbers fit the last orientations read below, density 15 and viscosity 29, counted
// from 0. They also fit the record's 94 sets: 16 each of RHO, DLL, CTE and MTE plus 30 of VIS.
const TolueneAcetonitrile::Series TOLUENE_25_SERIES = {16, 30, 14, 22};

}  // namespace

// Eleven records, separators at 1, 5 and 9 (family "C H" also before the
// "C H O" and "C H N" records).
TEST(OrganicHydrocarbonMixesP28_Records, OrderIdentityAndCounts) {
  EXPECT_EQ(run().start() + 11, run().end());
  // Separators all carry -1, so only their position tells them apart. This list and the set counts
  // below it run in record order and must change together.
  const std::vector<long> ids = {17250, -1, 17120, 17121, 17122, -1, 17123, 17124, 17125, -1, 17160};
  const std::vector<int> sets = {50, 0, 1, 1, 1, 0, 1, 1, 1, 0, 94};
  for (int i = 0; i < 11; ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    // A separator is done after its name and family; the continue keeps it from the composition
    // check, which needs a name made of compounds.
    if (ids[i] == -1) {
      EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName())) << i;
      EXPECT_EQ("C H", str(m.getElementFamily())) << i;
      continue;
    }
    // The expected composition is worked out again from the record's own full name, so a changed
    // percentage in the name must come with a changed composition.
    EXPECT_EQ(str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName())),
              str(m.getComposition()))
        << i;
  }
  // Here i is the record's index, separators counted. The numbers follow the order of the
  // compounds in the name, so toluene's two EC numbers come last in record 0 but first in record
  // 10.
  const struct {
    int i;
    const char *name, *cas, *ec, *other, *family;
  } named[] = {
      {0, "30 CC(C9H12)CC - 70 CC(C7H8)CC (wt %) (mesitylene/toluene)", "108-67-8 / 108-88-3",
       "203-604-4 / 203-625-9 / 946-198-0", "", "C H"},
      {2, "75 CC(H2O)CC - 25 CC(C2H6O2)CC (wt %) (water/ethylene glycol)", "7732-18-5 / 107-21-1",
       "231-791-2 / 203-473-3", "ethane-1,2-diol", "C H O"},
      {4, "25 CC(H2O)CC - 75 CC(C2H6O2)CC (wt %) (water/ethylene glycol)", "7732-18-5 / 107-21-1",
       "231-791-2 / 203-473-3", "ethane-1,2-diol", "C H O"},
      {7, "50 CC(H2O)CC - 50 CC(C3H8O2)CC (wt %) (water/propylene glycol)", "7732-18-5 / 57-55-6",
       "231-791-2 / 200-338-0", "Propane-1,2-diol", "C H O"},
      {10, "25 CC(C7H8)CC - 75 CC(CH3CN)CC (mol %) (toluene/acetonitrile)", "108-88-3 / 75-05-8",
       "203-625-9 / 946-198-0 / 200-835-2", "", "C H N"},
  };
  // Weight percentages need the harmonic mean: 100 / (30/120.19 + 70/92.14) = 99.08. Record 10 is
  // in mol %, so the plain mean holds: 0.25 * 92.14 + 0.75 * 41.05 = 53.82.
  EXPECT_NEAR(99.08, run().record(0).getMolecularWeight(), 0.005);
  EXPECT_NEAR(21.9, run().record(2).getMolecularWeight(), 0.005);
  EXPECT_NEAR(53.82, run().record(10).getMolecularWeight(), 0.005);
  for (const auto& n : named) {
    const Material& m = run().record(n.i);
    EXPECT_EQ(n.name, str(m.getFullName())) << n.i;
    EXPECT_EQ(n.cas, str(m.getMaterialStandard(CAS))) << n.i;
    EXPECT_EQ(n.ec, str(m.getMaterialStandard(EC))) << n.i;
    EXPECT_EQ(n.other, str(m.getOtherNames())) << n.i;
    EXPECT_EQ(n.family, str(m.getElementFamily())) << n.i;
  }
}

TEST(OrganicHydrocarbonMixesP28_Records, MesityleneTolueneIsobars) {
  MesityleneToluene::expectIsobarSets(run(), MESITYLENE_30);
  MesityleneToluene::expectIsobarExpansion(run(), MESITYLENE_30, 1e-7);
  Texts::expectCteTheSlopeOfDll(run(), MESITYLENE_30, MesityleneToluene::ISOBARS);
}

// Only a phase-level conductivity, noted by the hot-wire base note alone,
// the 1989 source, version 980.
TEST(OrganicHydrocarbonMixesP28_Records, WaterGlycolConductivity) {
  // Upper ends of the ranges in K, in the order of GLYCOLS.
  const std::vector<double> tops = {355.16, 348.16, 355.16, 338.16, 338.16, 344.16};
  for (size_t k = 0; k < GLYCOLS.size(); ++k) {
    const long uid = GLYCOLS[k];
    SCOPED_TRACE(uid);
    // No set may exist under orientation 0; the lookup without an orientation finds the curve, and
    // its identifier ends in -1.
    EXPECT_EQ(nullptr, run().find(uid, TC, LIQUID, 0));
    const BlockOfData& d = run().at(uid, TC, LIQUID);
    EXPECT_EQ(std::to_string(uid) + "|1|1|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, TC, LIQUID));
    EXPECT_EQ(str(IJTP::IJTP_P1127_1989_BASE_NOTE), str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_P1127_1989), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    // Fatal, unlike the other checks: the two temperatures read next are the bounds of a single
    // equation.
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(tops[k], d.getTemperature(1));
  }
}

TEST(OrganicHydrocarbonMixesP28_Records, TolueneAcetonitrileIsobars) {
  TolueneAcetonitrile::expectIsobarSets(run(), TOLUENE_25, TOLUENE_25_SERIES);
  TolueneAcetonitrile::expectIsobarExpansion(run(), TOLUENE_25, TOLUENE_25_SERIES);
  // The expansion sets follow the density isobars, not the more numerous viscosity ones.
  Texts::expectCteTheSlopeOfDll(run(), TOLUENE_25, TOLUENE_25_SERIES.densities);
  // One index, two pressures: 20 MPa is the density's orientation 1 and the
  // viscosity's 3.
  EXPECT_EQ("17160|24|1|1", str(run().at(TOLUENE_25, RHO, LIQUID, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17160|26|1|3", str(run().at(TOLUENE_25, VIS, LIQUID, 3).getDatasetUniqueIdentifierStr()));
  // Comparing the two labels with each other ties both orientations to one pressure without fixing
  // the label's wording.
  EXPECT_EQ(run().orientationLabel(TOLUENE_25, RHO, LIQUID, 1), run().orientationLabel(TOLUENE_25, VIS, LIQUID, 3));
}

// Values of the texts.
TEST(OrganicHydrocarbonMixesP28_Records, ValuesWorkedFromTheTexts) {
  // Columns are record, property, orientation, temperature in K, value and tolerance. DLL can be
  // checked from the densities, as the cube root of their ratio less 1: for TOLUENE_25 at 373.16
  // K, (0.81768 / 0.73324)^(1/3) - 1 = 0.0370.
  const struct {
    long uid;
    int p, o;
    double T, value, tol;
  } cases[] = {
      {MESITYLENE_30, RHO, 0, 293, 0.86678, 1e-5},     {MESITYLENE_30, RHO, 0, 323.16, 0.83922, 1e-5},
      {MESITYLENE_30, VIS, 0, 293, 6.0745e-4, 1e-8},   {MESITYLENE_30, VIS, 0, 323.16, 4.3692e-4, 1e-8},
      {MESITYLENE_30, DLL, 0, 293, 0, 1e-9},           {MESITYLENE_30, DLL, 0, 323.16, 0.010832, 1e-6},
      {MESITYLENE_30, CTE, 0, 293, 3.5151e-4, 1e-8},   {MESITYLENE_30, MTE, 0, 293, 3.5151e-4, 1e-8},
      {MESITYLENE_30, RHO, 9, 293, 0.89523, 1e-5},     {MESITYLENE_30, VIS, 9, 293, 8.3836e-4, 1e-8},
      {TOLUENE_25, RHO, 0, 293, 0.81768, 1e-5},        {TOLUENE_25, RHO, 0, 373.16, 0.73324, 1e-5},
      {TOLUENE_25, VIS, 0, 293, 4.1788e-4, 1e-8},      {TOLUENE_25, VIS, 0, 373.16, 2.0902e-4, 1e-8},
      {TOLUENE_25, DLL, 0, 373.16, 0.037000, 1e-6},    {TOLUENE_25, CTE, 0, 293, 4.2948e-4, 1e-8},
      {TOLUENE_25, MTE, 0, 293, 4.2943e-4, 1e-8},      {TOLUENE_25, RHO, 15, 293, 0.99254, 1e-5},
      {TOLUENE_25, VIS, 29, 323, 1.9274e-3, 1e-7},
  };
  // All cases share this one check, so the message has to name the failing one.
  for (const auto& c : cases) EXPECT_NEAR(c.value, at(run(), c.uid, c.p, c.o, c.T), c.tol) << c.uid << "|" << c.p << "|" << c.o << " at " << c.T;
  // These curves have no orientation, so they are read directly rather than through the table
  // above. Values are per cm: 4.7606e-3 is 0.476 W/(m-K).
  EXPECT_NEAR(4.7606e-3, DataTest::curveValue(run().at(17120, TC, LIQUID), 293), 1e-7);
  EXPECT_NEAR(5.3074e-3, DataTest::curveValue(run().at(17120, TC, LIQUID), 355.16), 1e-7);
  EXPECT_NEAR(2.5537e-3, DataTest::curveValue(run().at(17125, TC, LIQUID), 293), 1e-7);
}
