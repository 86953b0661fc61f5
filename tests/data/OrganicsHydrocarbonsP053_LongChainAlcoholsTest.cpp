// The dodecanols, tridecanols and tetradecanols
// (zDefineOrganicsHydrocarbonsP053): the entries in append order with the
// separators of the C12, C13 and C14 groups, each alcohol's identity and
// counts, the points given in degrees Celsius stored in kelvin, the single
// densities, the expansion each density gives, and the refractive index at
// its wavelengths and test temperatures.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p053;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(53, 40, 26); }

// Points written with + C are Celsius readings turned into kelvin, so 19 + C is 292.15 K. Those
// without it, such as 297 and 532 of 1-dodecanol, are in kelvin already and must not be shifted.
constexpr double C = 273.15;
// The uid of -1 makes expectEntry stop after the break name, the C H family and the absence of
// data, so the empty strings and zeros here are placeholders that are not compared.
const Row SEPARATOR = {-1, "", "", "", "", 0, 0, 0, 0, 0};
// The position of a row is the index of the record it is compared with, so a row moved or left out
// shifts all that follow. With the separators at 0, 9 and 22, the groups open at 1, 10 and 23, the
// indices used below.
const Row ENTRIES[] = {
    SEPARATOR,
    {17107, "CC(C12H26O)CC (1-dodecanol)", "112-53-8", "203-982-0",
     "lauryl alcohol C12H25OH dodecyl alcohol Dodecan-1-ol", 12, 297, 532, 12, 0},
    {18695, "CC(C12H26O)CC (2-dodecanol)", "10203-28-8", "233-500-4", "dodecan-2-ol", 12, 19 + C, 249 + C, 6, 0},
    {18696, "CC(C12H26O)CC (3-dodecanol)", "10203-30-2", "", "dodecan-3-ol", 12, 25 + C, 0, 5, 0},
    {18697, "CC(C12H26O)CC (4-dodecanol)", "10203-32-4", "233-502-5", "dodecan-4-ol 4-Hydroxydodecane", 12, 0, 0, 6, 0},
    {18698, "CC(C12H26O)CC (5-dodecanol)", "10203-33-5", "233-503-0", "dodecan-5-ol 5-hydroxydodecane", 12, 0, 0, 5, 0},
    {18699, "CC(C12H26O)CC (6-dodecanol)", "6836-38-0", "", "dodecan-6-ol", 12, 29 + C, 0, 5, 0},
    {18700, "CC(C12H26O)CC (2-methyl-3-undecanol)", "60671-36-5", "", "2-methyl-undecan-3-ol", 12, 0, 236 + C, 4, 0},
    {18701, "CC(C12H26O)CC (2-n-butyl-1-octanol)", "3913-02-8", "223-470-0", "2-Butyloctanol 2-Butyloctyl alcohol", 12,
     193.15, 526.55, 2, 1},
    SEPARATOR,
    {17882, "CC(C13H28O)CC (1-tridecanol)", "112-70-9", "203-998-8", "Tridecan-1-ol Tridecyl alcohol", 13, 30 + C,
     204 + C, 2, 1},
    {18702, "CC(C13H28O)CC (2-tridecanol)", "1653-31-2", "216-723-1",
     "Tridecan-2-ol 2-Hydroxytridecane Methylundecylcarbinol", 13, 30 + C, 265 + C, 4, 0},
    {18703, "CC(C13H28O)CC (3-tridecanol)", "10289-68-6", "233-640-6", "Tridecan-3-ol", 13, 32 + C, 0, 4, 0},
    {18704, "CC(C13H28O)CC (4-n-propyl-4-decanol)", "62101-32-0", "", "4-propyldecan-4-ol", 13, 0, 0, 10, 1},
    {18705, "CC(C13H28O)CC (5-n-butyl-5-nonanol)", "597-93-3", "", "5-butyl-nonan-5-ol 5-butylnonan-5-ol", 13, 0, 0,
     14, 0},
    {18706, "CC(C13H28O)CC (5-propyl-5-decanol)", "62958-41-2", "", "5-propyl-decan-5-ol", 13, 0, 0, 4, 0},
    {18707, "CC(C13H28O)CC (6-methyl-6-dodecanol)", "62958-40-1", "", "6-methyl-dodecan-6-ol", 13, 0, 0, 4, 0},
    {18708, "CC(C13H28O)CC (2,2-dimethyl-3-tert-butyl-3-heptanol)", "42930-67-6", "", "", 13, 0, 240.4 + C, 1, 1},
    {18709, "CC(C13H28O)CC (3,3,5,5-tetramethyl-4-ethyl-4-heptanol)", "", "", "", 13, 0, 252.6 + C, 1, 1},
    {18710, "CC(C13H28O)CC (3,3,6-trimethyl-4-isopropyl-4-heptanol)", "", "",
     "3,3,6-trimethyl-4-n-isopropyl-4-heptanol", 13, 0, 239.4 + C, 1, 1},
    {18711, "CC(C13H28O)CC (3,3,6-trimethyl-4-propyl-4-heptanol)", "", "", "3,3,6-trimethyl-4-n-propyl-4-heptanol",
     13, 0, 240.3 + C, 1, 1},
    {18712, "CC(C13H28O)CC (2,2,5-trimethyl-3-tert-butyl-3-hexanol)", "32579-70-7", "", "", 13, 0, 240.5 + C, 1, 1},
    SEPARATOR,
    {17108, "CC(C14H30O)CC (1-tetradecanol)", "112-72-1", "204-000-3", "myristyl alcohol C14H29OH", 14, 37.8 + C,
     263.5 + C, 11, 0},
    {18713, "CC(C14H30O)CC (2-methyl-2-tridecanol)", "32836-44-5", "", "2-methyltridecan-2-ol", 14, 0, 0, 10, 0},
    {18714, "CC(C14H30O)CC (4-methyl-4-tridecanol)", "116436-16-9", "", "4-methyltridecan-4-ol", 14, 0, 0, 1, 0},
};

TEST(OrganicsHydrocarbonsP053_LongChainAlcohols, TheEntriesInAppendOrder) {
  // expectEntries walks just the rows of the table, so a record appended after the last one would
  // pass unseen without this check of the length.
  EXPECT_EQ(run().start() + 26, run().end());
  // The total is the sum of curves and singles over the table: 46 sets for the C12 group, 54 for
  // C13 and 22 for C14. A set added to the class has to change both its row and this number.
  EXPECT_EQ(122, expectEntries(run(), ENTRIES));
  // The rows hold no molecular weight, so the first alcohol after each separator pins the number
  // for its group.
  EXPECT_DOUBLE_EQ(186.34, run().record(1).getMolecularWeight());
  EXPECT_DOUBLE_EQ(200.36, run().record(10).getMolecularWeight());
  EXPECT_DOUBLE_EQ(214.39, run().record(23).getMolecularWeight());
}

// The eight single values are liquid densities at room temperature with no
// breakpoints or reference temperature; 1-tridecanol's cites a web page.
TEST(OrganicsHydrocarbonsP053_LongChainAlcohols, SingleDensities) {
  // These are the alcohols with a 1 in the singles column of ENTRIES; a density given as one value
  // has no slope, so they have no row in the expansion test below.
  const struct {
    long uid;
    double value;
  } singles[] = {{18701, 0.834}, {17882, 0.84},  {18704, 0.833}, {18708, 0.86},
                 {18709, 0.893}, {18710, 0.865}, {18711, 0.86},  {18712, 0.867}};
  for (const auto& s : singles) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(d.isSinglePointData());
    // The tolerance leaves room for rounding alone: the value has to come back as it was given.
    EXPECT_NEAR(s.value, valueAt(d, P::DENSITY, 298.15), 1e-12);
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    // 1-tridecanol's set carries a different version string from the other seven, hence the choice
    // by uid.
    EXPECT_EQ(s.uid == 17882 ? "990" : "992", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_NE(std::string::npos,
            str(run().at(17882, P::DENSITY, LIQUID_PHASE).getReference()).find("https://en.wikipedia.org/wiki/1-Tridecanol"));
}

// Every density curve's dL/L, CTE and MTE: from 293 K, or from the first
// breakpoint where the range starts above it; the two 1-alkanols' on their
// one-atmosphere isobar.
TEST(OrganicsHydrocarbonsP053_LongChainAlcohols, TheExpansionIsTheDensitys) {
  // Orientation -1 looks the sets up at phase level, 0 at the isobar. The third number must equal
  // the reference temperature stored with dL/L and MTE: 3-tridecanol's is 303 K, since its range
  // starts above 293 K.
  const ExpansionRow rows[] = {{17107, 0, 293},  {18695, -1, 293}, {18696, -1, 293}, {18697, -1, 293},
                               {18698, -1, 293}, {18699, -1, 298}, {18700, -1, 293}, {18702, -1, 298},
                               {18703, -1, 303}, {18705, -1, 293}, {18706, -1, 293}, {18707, -1, 293},
                               {17108, 0, 293}};
  // Temperatures within 1 K of the reference are left out by expectExpansionOf, because the MTE
  // divides by T - Tref and both it and dL/L vanish there.
  for (const ExpansionRow& r : rows) expectExpansionOf(run(), r, 2e-3);
}

// The notes of the expansion sets follow the density's; 2-dodecanol's vapour
// pressure alone is labelled as the saturated liquid's.
TEST(OrganicsHydrocarbonsP053_LongChainAlcohols, NotesAndPhaseLabels) {
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string supercooled = str(ConstantsForEstimatedFrom::SOME_DATA_FOR_SUPERCOLLED_STATE);
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  EXPECT_EQ(derived, str(run().at(18695, P::MTE, LIQUID_PHASE).getNote()));
  EXPECT_EQ(supercooled, str(run().at(18699, P::DENSITY, LIQUID_PHASE).getNote()));
  // The order of the parts counts, as the whole string is compared: here the derivation stands
  // before the supercooled remark, while 1-tetradecanol's dL/L below has it last.
  EXPECT_EQ(derived + ", " + supercooled, str(run().at(18699, P::CTE, LIQUID_PHASE).getNote()));
  EXPECT_EQ(supercooled + ", " + atm + ", " + derived, str(run().at(17108, P::DL_L, LIQUID_PHASE, 0).getNote()));
  EXPECT_EQ(supercooled + ", limited data", str(run().at(18696, P::VAPOR_PRESSURE, LIQUID_PHASE).getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(18695, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(18695, P::DENSITY, LIQUID_PHASE));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(18701, P::VAPOR_PRESSURE, LIQUID_PHASE));
}

// One line: the sodium line at orientation 0; eight lines: orientations 0 to
// 7 from red to violet, the label and extra value of each line's
// wavelength, the index against wavelength at 20 C and 80 C meeting them.
TEST(OrganicsHydrocarbonsP053_LongChainAlcohols, RefractiveIndexLinesAndTemperatures) {
  for (long uid : {17107L, 18695L, 18697L, 18701L, 17108L}) {
    const BlockOfData& d = run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0);
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << uid;
    // The label is fixed text with the wavelength to one decimal; the stored number is what the
    // check above compares with the sodium constant.
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
  }
  const std::string limited = str(UserLabels::limitedData("$$20C$$ and $$80C$$")) + ", " +
                              str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  // Eight lines and two test temperatures make ten curves, the count in the rows of 18704 and
  // 18713; 18705 has 14 because its density, dL/L, CTE and MTE are curves too.
  for (long uid : {18704L, 18705L, 18713L}) {
    SCOPED_TRACE(uid);
    // Starting again from zero for each alcohol lets its first line pass the comparison below
    // whatever its index.
    double previous = 0;
    for (int o = 0; o < 8; ++o) {
      const BlockOfData& d = run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
      // The wavelength is read from the set and serves twice, to build the expected label and as
      // the abscissa on the index-against-wavelength curves.
      const double wl = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wl)),
                run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
      EXPECT_EQ(limited, str(d.getNote()));
      // The range opens at 293 K, not 293.15 K, so the evaluation at 20 C below falls just inside
      // it.
      expectBreakpoints(d, {293, 353.15});
      const double n = valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15);
      EXPECT_GT(n, previous);  // bluer lines bend more
      previous = n;
      for (int t = 0; t < 2; ++t) {
        const BlockOfData& w = run().at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, t);
        // The reference temperature of a wavelength curve is its test temperature. Both curves are
        // read at the same temperature and wavelength, 16 crossings for an alcohol, and may differ
        // by 1e-4 because they are separate sets.
        EXPECT_NEAR(valueAt(d, P::REFRACTIVE_INDEX_VS_T, w.getRefTemperatureK()),
                    valueAt(w, P::REFRACTIVE_INDEX_VS_WL, wl), 1e-4);
      }
    }
    // The loop takes its wavelengths from the data and checks their labels and the rise of the
    // index, so the violet end is pinned here by number.
    EXPECT_DOUBLE_EQ(434.05, run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 7)
                                 .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at $$80C$$", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 1));
    EXPECT_DOUBLE_EQ(353.15, run().at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 1).getRefTemperatureK());
  }
  // 18714 has a single curve in all, so its test temperature of 25 C, 298.15 K, stands at
  // orientation 0 and there is no line to compare it with.
  EXPECT_EQ("tested at $$25C$$", run().orientationLabel(18714, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0));
  EXPECT_DOUBLE_EQ(298.15, run().at(18714, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0).getRefTemperatureK());
}

}  // namespace
