// The Corning glasses 7740 (Pyrex) to 7913 (zDefineGlassesP004): the seven
// records and their data sets by number, Pyrex's and Vycor's curves from
// the cryogenic range up, the emissivities by sample thickness, and the
// sets whose texts must come from one place.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// The tests read the glasses through this const reference, so none of them can alter a record
// through it.
const Glasses& g() { return p004(); }

// Each row gives the uid, the name, the number of curves and the number of single values.
const CountRow ROWS[] = {
    {1419, "Corning 7740 (Pyrex)", 20, 1}, {10596, "Corning 7750", 4, 0}, {10601, "Corning 7760", 2, 0},
    {14984, "Corning 7761", 5, 0},         {10611, "Corning 7800", 7, 1}, {1406, "Corning 7900 (Vycor)", 19, 0},
    {10612, "Corning 7913", 7, 5},
};

TEST(GlassesP004_Corning, AppendsSevenRecordsWithTheirSets) {
  const SetCounts total = expectCounts(g(), ROWS);
  // The columns add up to these totals: 20 + 4 + 2 + 5 + 7 + 19 + 7 = 64 curves and 1 + 1 + 5 = 7
  // single values. A row whose count changes needs its total changed here too.
  EXPECT_EQ(64, total.curves);
  EXPECT_EQ(7, total.singles);
  // Records are read by position here, so the bound must stay equal to the number of rows.
  for (int i = 0; i < 7; ++i) EXPECT_EQ("Si GLASSES", str(g().record(i).getElementFamily())) << i;
}

TEST(GlassesP004_Corning, IdentityFields) {
  using UL = UserLabels;
  // The notes are built with the same UserLabels calls as the catalog's labels, so these rows pin
  // the temperatures and dielectric values while the wording stays with the builders.
  const struct {
    long uid;
    const char* otherNames;
    bool builtComposition;
    FXString note;
  } rows[] = {
      {1419, "borosilicate", true, UL::getGlassCriticalTempsC(510, 560, 821, 1252)},
      {10596, "borosilicate", false, ""},
      {10601, "borosilicate", false, ""},
      {14984, "potash borosilicate", false, UL::getGlassCriticalTempsC(458, 510, 820) + ", " + UL::DC_DF_single_value("1 MHz", "4.0", "0.0014")},
      {10611, "borosilicate", true, UL::getGlassCriticalTempsC(725, 778, 1013)},
      {1406, "", true, ""},
      {10612, "", false, UL::getGlassCriticalTempsC(890, 1020, 1530) + ", " + UL::DC_DF_single_value("1 MHz", "3.8", "0.0015")},
  };
  for (const auto& r : rows) {
    const Material& m = g().byId(r.uid);
    EXPECT_EQ(r.otherNames, str(m.getOtherNames())) << r.uid;
    EXPECT_EQ(str(r.note), str(m.getMaterialNote())) << r.uid;
    // Compares two booleans: a true row needs a molar mass above 50, and a false row needs 50 or
    // less, not exactly zero.
    EXPECT_EQ(r.builtComposition, m.getMolecularWeight() > 50) << r.uid;
    // The critical temperatures given in a note do not fill the transition temperature, which
    // stays at 0 even for glasses whose note lists them.
    EXPECT_EQ(0.0, m.getTg()) << r.uid;
  }
  EXPECT_EQ("", str(g().byId(10596).getComposition()));
  EXPECT_EQ("", str(g().byId(10601).getComposition()));
  // A composition can be plain text without a molar mass: 7761 and 7913 both have one here, yet
  // their rows above expect no mass over 50.
  EXPECT_EQ("potash borosilicate", str(g().byId(14984).getComposition()));
  EXPECT_EQ("96 CC(SiO2)CC (wt %)", str(g().byId(10612).getComposition()));
}

TEST(GlassesP004_Corning, ElectricalPairsShareTheirText) {
  using UL = UserLabels;
  // Used for both 7750 and 7800, whose limited data cover the same two temperatures.
  const FXString two = UL::limitedData("$$250C$$ and $$350C$$");
  expectElectricalPair(g(), 1419, "a factor of 1.3 between the references at $$130C$$, a factor of 15 at $$20C$$, more at lower temperatures");
  expectElectricalPair(g(), 10596, two);
  expectElectricalPair(g(), 10601, UL::limitedData("$$25C$$, $$250C$$, and $$350C$$") +
                                       ", factor of 10 between the references at $$150C$$, " +
                                       UL::DC_DF_single_value("1 MHz", "3.8 to 4.5", "0.0079"));
  expectElectricalPair(g(), 10611, two);
  expectElectricalPair(g(), 1406, "Corning Glass");
  expectElectricalPair(g(), 10612, UL::limitedData("$$25C$$, $$250C$$, and $$350C$$") + ", " +
                                       UL::DC_DF_single_value("1 kHz", "3.8", "0.0015"));
  // The tested batches of Pyrex and Vycor, one text under both sets of a pair.
  for (long uid : {1419L, 1406L}) {
    // This is the composition stored on the data set, not the one on the material, so it describes
    // the batch that was measured.
    const std::string c = str(g().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getComposition());
    EXPECT_NE(std::string::npos, c.find(" (mol %), MW = ")) << c;
    EXPECT_EQ(c, str(g().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getComposition())) << uid;
  }
  // The same count as in the table, 2 curves and no single values. The cast puts both sides in
  // unsigned, whatever type the counter returns.
  EXPECT_EQ(2u, (unsigned)DataTest::countDataSets(g().byId(10601)));
}

TEST(GlassesP004_Corning, ExpansionOfPyrexAndVycor) {
  // Pyrex from 0 K: dL/L, its mean coefficient and the density on their own
  // inner breakpoints, and no instantaneous coefficient.
  const BlockOfData& dll = g().at(1419, P::DL_L, 0);
  const BlockOfData& mte = g().at(1419, P::MTE, 0);
  const BlockOfData& rho = g().at(1419, P::DENSITY, 0);
  // Breakpoint 0 is the lower limit of the first equation and breakpoint 1 its upper limit, so the
  // checks at index 1 fix where the first piece ends.
  EXPECT_EQ(0, dll.getTemperature(0));
  EXPECT_EQ(80, dll.getTemperature(1));
  EXPECT_EQ(160, mte.getTemperature(1));
  EXPECT_EQ(80, rho.getTemperature(1));
  // find returns null when there is no such set, which lets a test assert absence; at is used
  // where the set is expected to exist.
  EXPECT_EQ(nullptr, g().find(1419, P::CTE, 0));
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-8);
  // Negative because the glass is shorter than at 293 K. Spread over those 293 K it is about
  // 1.9e-6 per K, well under the 3.25e-6 expected at 573 K, as the expansion fades in the cold.
  EXPECT_NEAR(-5.5e-4, DataChecker::value(dll, P::DL_L, 0), 0.2e-4);
  EXPECT_NEAR(3.25e-6, DataChecker::value(mte, P::MTE, 573), 0.1e-6);
  EXPECT_NEAR(2.23, DataChecker::value(rho, P::DENSITY, 293), 0.001);
  // Vycor's instantaneous coefficient stops at 766 K, the others at 785 K.
  EXPECT_EQ(766, g().at(1406, P::CTE, 0).getTemperature(1));
  for (int p : {P::DL_L, P::MTE, P::DENSITY}) EXPECT_EQ(785, g().at(1406, p, 0).getTemperature(1)) << p;
  // Less than a quarter of Pyrex's 3.25e-6 at the same temperature, so the tolerance is ten times
  // tighter as well.
  EXPECT_NEAR(7.5e-7, DataChecker::value(g().at(1406, P::MTE, 0), P::MTE, 573), 0.1e-7);
}

// The constant-mean-expansion quartets: 7761 as stated, 7800 and 7913 with
// their "limited data" notes; densities 2.160, 2.340 and 2.180 at 293 K.
TEST(GlassesP004_Corning, MeanCoefficientQuartets) {
  expectMeanExpansion(g(), 14984, 2.8e-6, 2.160);
  expectMeanExpansion(g(), 10611, 5.5e-6, 2.340, "limited data");
  expectMeanExpansion(g(), 10612, 7.5e-7, 2.180, "limited data");
}

TEST(GlassesP004_Corning, Viscosity) {
  // The limits are in kelvins and follow from the Celsius points in the identity notes. Pyrex runs
  // from 510 + 273 = 783 to 1252 + 273.16 = 1525.16, its working point, hence 3.0; 7761 stops at
  // its softening point, 820 + 273.16 = 1093.16, hence 6.6.
  expectViscosity(g(), 1419, 783, 1525.16, 3.0);
  expectViscosity(g(), 14984, 731, 1093.16, 6.6);
  expectViscosity(g(), 10611, 794, 1462.16, 3.0);
  expectViscosity(g(), 10612, 1163, 1803.16, 6.6);
  // Phase 1 holds the melt, so viscosity is looked up there and not under phase 0.
  EXPECT_EQ(952, g().at(14984, P::VISCOSITY, 1).getLastAddEditHistoryVersion());
}

// Each thickness is its own orientation; Vycor's 0.3125 inch set is the
// source's three pieces, meeting at 0.86999.
TEST(GlassesP004_Corning, EmissivityBySampleThickness) {
  // The position in this array is the orientation number, and the order runs from thin to thick,
  // which the rising check in the loop depends on.
  const char* hemi[] = {"LL(1.05 mm)LL thick", "LL(2 mm)LL thick", "LL(3.06 mm)LL thick", "LL(5.2 mm)LL thick"};
  // Starting from 0 makes the first comparison a plain check that the thinnest sheet's value is
  // positive.
  double last = 0;
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(hemi[o], g().orientationLabel(1419, P::HEMI_TOTAL_EMISSIVITY, 0, o));
    const BlockOfData& d = g().at(1419, P::HEMI_TOTAL_EMISSIVITY, 0, o);
    EXPECT_EQ(2, d.getNumOfEqu());
    const double hot = DataChecker::value(d, P::HEMI_TOTAL_EMISSIVITY, 720);
    EXPECT_GT(hot, last) << o;  // thicker sheets keep more of their emissivity
    last = hot;
  }
  // Pyrex keeps its normal emissivity without an orientation, unlike Vycor, whose samples are told
  // apart by orientation below.
  EXPECT_NE(nullptr, g().find(1419, P::NORMAL_TOTAL_EMISSIVITY, 0));
  const BlockOfData& e = g().at(1406, P::NORMAL_TOTAL_EMISSIVITY, 0, 1);
  // ASSERT ends the test here if the pieces are not three, because the values at the joints below
  // would then say nothing.
  ASSERT_EQ(3, e.getNumOfEqu());
  EXPECT_NEAR(0.86999, DataChecker::value(e, P::NORMAL_TOTAL_EMISSIVITY, 422), 2e-5);
  EXPECT_NEAR(0.86999, DataChecker::value(e, P::NORMAL_TOTAL_EMISSIVITY, 588), 2e-5);
  for (int o = 0; o < 5; ++o) EXPECT_NE(nullptr, g().find(1406, P::NORMAL_TOTAL_EMISSIVITY, 0, o)) << o;
  // Together with the loop above this fixes the number of orientations at exactly five, 0 to 4.
  EXPECT_EQ(nullptr, g().find(1406, P::NORMAL_TOTAL_EMISSIVITY, 0, 5));
  // The average of the 0.1875 inch and 5 mm samples lies between them.
  for (double T : {478.0, 600.0, 743.16}) {
    // Orientations 0 and 3 are the two samples and 4 is their average, a set of its own. With a =
    // 0.80 and b = 0.84, for example, m must lie between 0.818 and 0.822.
    const double a = DataChecker::value(g().at(1406, P::NORMAL_TOTAL_EMISSIVITY, 0, 0), P::NORMAL_TOTAL_EMISSIVITY, T);
    const double b = DataChecker::value(g().at(1406, P::NORMAL_TOTAL_EMISSIVITY, 0, 3), P::NORMAL_TOTAL_EMISSIVITY, T);
    const double m = DataChecker::value(g().at(1406, P::NORMAL_TOTAL_EMISSIVITY, 0, 4), P::NORMAL_TOTAL_EMISSIVITY, T);
    EXPECT_NEAR((a + b) / 2, m, 0.002) << T;
  }
  const BlockOfData& h = g().at(1406, P::HEMI_TOTAL_EMISSIVITY, 0, 0);
  // EXPECT_DOUBLE_EQ allows only four units in the last place, so even a slightly rounded
  // coefficient would fail here, where the tolerances above would let it pass.
  EXPECT_DOUBLE_EQ(0.8633323077, DataChecker::value(h, P::HEMI_TOTAL_EMISSIVITY, 600));
  EXPECT_EQ(982, h.getLastAddEditHistoryVersion());
}

// Poisson's ratio and the bulk modulus follow E and G, which rise with
// temperature in these glasses, as in vitreous silica.
TEST(GlassesP004_Corning, ModuliFollowEAndG) {
  for (long uid : {1419L, 1406L}) {
    const BlockOfData& E = g().at(uid, P::ELASTIC_MODULUS, 0);
    // Only the first piece of E is walked, from 293 K in steps of 100 K; the other three sets must
    // cover that range too.
    const double hi = E.getTemperature(1);
    for (double T = 293; T <= hi; T += 100) {
      const double e = DataChecker::value(E, P::ELASTIC_MODULUS, T);
      const double G = DataChecker::value(g().at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
      const double v = DataChecker::value(g().at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T);
      const double B = DataChecker::value(g().at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, T);
      // The relation for an isotropic solid. E = 72 and G = 30, for example, give 72 / 60 - 1 =
      // 0.2.
      EXPECT_NEAR(e / (2 * G) - 1, v, 0.002) << uid << " " << T;
      // Uses the stored ratio, not the one just derived: E = 72 and v = 0.2 give 72 / 1.8 = 40.
      // The margin is relative, 1 percent of B, because a small error in v is magnified by 1 - 2v.
      EXPECT_NEAR(e / (3 * (1 - 2 * v)), B, 0.01 * B) << uid << " " << T;
    }
    EXPECT_GT(DataChecker::value(E, P::ELASTIC_MODULUS, hi), DataChecker::value(E, P::ELASTIC_MODULUS, 293)) << uid;
  }
}

TEST(GlassesP004_Corning, DielectricAndRefractiveIndex) {
  // For dielectric sets the independent variable is the frequency in Hz, so the argument of value
  // and the results of getTemperature are frequencies here.
  const BlockOfData& dk = g().at(1419, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_NEAR(4.650, DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100), 0.001);
  EXPECT_NEAR(4.502, DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2.55e10), 0.001);
  EXPECT_EQ(5.3e10, dk.getTemperature(2));
  for (long uid : {1419L, 10596L})
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = g().at(uid, p, 0, 0);
      // The temperature of the test, 25 C or 298.15 K, is kept as the reference temperature, since
      // the curve's own axis is taken by the frequency.
      EXPECT_DOUBLE_EQ(298.15, d.getRefTemperatureK());
      EXPECT_EQ("tested at $$25C$$", g().orientationLabel(uid, p, 0, 0));
      // A set of n equations has n + 1 breakpoints, so index n is the upper end. Tripling the
      // frequency spreads the samples evenly over the decades.
      for (double f = 100; f <= d.getTemperature(d.getNumOfEqu()); f *= 3) EXPECT_GT(DataChecker::value(d, p, f), 0) << f;
    }
  const struct {
    long uid;
    double n;
  } rows[] = {{1419, 1.474}, {10611, 1.491}, {10612, 1.458}};
  for (const auto& r : rows) {
    const BlockOfData& d = g().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_EQ(str(FXString(ConstantsForRefractiveIndexData::MEASURED_IN_AIR)), g().phaseLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0));
    EXPECT_TRUE(startsWith(d.getNote(), ConstantsForRefractiveIndexData::MEASURED_IN_AIR)) << r.uid;
    // This one field serves several properties; for an index against temperature it holds the
    // wavelength, in nanometres.
    EXPECT_EQ(589.26, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(r.n, DataChecker::value(d, P::REFRACTIVE_INDEX_VS_T, 293), 1e-9);
  }
}

TEST(GlassesP004_Corning, LiteralReferencesAndVersions) {
  const std::string ref = str(g().at(1419, P::DL_L, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("|||Corning Product brochure")) << ref;
  EXPECT_EQ(978, g().at(1419, P::THERMAL_CONDUCTIVITY, 0).getLastAddEditHistoryVersion());
  EXPECT_EQ(952, g().at(1419, P::VISCOSITY, 1).getLastAddEditHistoryVersion());
  const BlockOfData& cp = g().at(1419, P::SPECIFIC_HEAT, 0);
  // Must hold before the breakpoints are read: four equations have the five limits compared below.
  ASSERT_EQ(4, cp.getNumOfEqu());
  const double bp[] = {1, 7, 30, 170, 700};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(bp[k], cp.getTemperature(k));
  // A constant factor puts eight of the twenty-five samples between 1 and 7 K, where an even step
  // of some tens of kelvins would test only one.
  for (double T = 1; T <= 700; T *= 1.3) EXPECT_GT(DataChecker::value(cp, P::SPECIFIC_HEAT, T), 0) << T;
}

}  // namespace
