// The branched nonanes (zDefineOrganicsHydrocarbonsP018): each record's
// identity, its single density, its vapour pressure near one atmosphere at
// the boiling point, and its refractive index against wavelength at three
// temperatures and against temperature at seven lines, the two agreeing.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

// The tests share this reference, so they all check the same set of records.
const Fluids& run() { return classRun(18, 40, 7); }

// One row holds the expected values of one isomer. The three tests read different fields of it, so
// a changed value can fail more than one test: Tbp is compared with the stored boiling point and
// is also the temperature at which the vapour pressure is evaluated.
struct Nonane {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  double Tmp, Tbp;  // K
  double density;
  // Temperatures in K, not pressures: the first and last breakpoints of the vapour pressure curve.
  double vpLow, vpHigh;
  double nD;  // at 293.15 K
};
// Row k is compared with record(k), so the rows must keep the order of the records, which is not
// ascending by uid: 18054 stands before 18053.
const Nonane NONANES[] = {
    {18465, "2,2,5-trimethylhexane", "3522-94-9", "222-537-1", 167.15, 397.25, 0.71, 319, 398.2, 1.39972},
    {18466, "2,4,4-trimethylhexane", "16747-30-1", "240-809-8", 160.15, 403.75, 0.71, 323, 405, 1.40745},
    {18467, "3,3-diethylpentane", "1067-20-5", "622-538-0", 240.15, 419.35, 0.75, 336, 420.3, 1.42051},
    {18468, "2,2,3,3-tetramethylpentane", "7154-79-2", "", 263.15, 413.45, 0.75, 331, 414.5, 1.42360},
    {18054, "2,2,3,4-tetramethylpentane", "1186-53-4", "", 152.15, 406.15, 0.70, 325, 407.2, 1.41472},
    {18053, "2,2,4,4-tetramethylpentane", "1070-87-7", "680-735-7", 207.15, 395.45, 0.72, 316, 396.5, 1.40694},
    {18469, "2,3,3,4-tetramethylpentane", "16747-38-9", "", 171.15, 414.65, 0.74, 332, 416, 1.42222},
};
// In nm, and the position is the orientation number of the index-against-temperature curve, so
// reordering breaks the lookups. Position 2, 589.26, is the line behind nD; the first and last
// entries are also the limits of the wavelength curves.
const double WAVELENGTHS[] = {667.81, 656.28, 589.26, 546.07, 501.57, 486.13, 435.83};

TEST(OrganicsHydrocarbonsP018_NonaneIsomers, IdentityCountsAndSingleDensity) {
  // Fatal on purpose: the loop below indexes seven records and must not run on a different count.
  ASSERT_EQ(run().start() + 7, run().end());
  // Built once, since the isomers share the formula C9H20 and so the same composition string.
  const std::string composition =
      IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 9}, {0, 20}});
  for (int k = 0; k < 7; ++k) {
    const Nonane& r = NONANES[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(std::string("CC(C9H20)CC (") + r.name + ")", str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(128.257, m.getMolecularWeight());
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    // 11 is one vapour pressure curve, three wavelength curves and seven temperature curves; the
    // density is the one single point counted below.
    EXPECT_EQ(11, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
    const BlockOfData& d = run().at(r.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.density, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ("", str(d.getReference()));
    // Visits the single density as well as the curves; the property index is printed to identify a
    // failing set.
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& s) {
      EXPECT_EQ("992", str(s.getAddEditHistoryVersionStr())) << p;
    });
  }
}

// The vapour pressure of the saturated liquid: 46 to 49 mm Hg at the first
// breakpoint, within 1.1 mm Hg of one atmosphere at the boiling point, 779
// to 786 mm Hg at the last.
TEST(OrganicsHydrocarbonsP018_NonaneIsomers, VapourPressureNearOneAtmosphereAtTheBoilingPoint) {
  for (const Nonane& r : NONANES) {
    SCOPED_TRACE(r.name);
    const BlockOfData& vp = run().at(r.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(r.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V43_1949_VAPOR_PRESSURES_SIXTY_HYDROCARBONS), str(vp.getReference()));
    EXPECT_EQ(8, (int)vp.getEquationType());
    expectBreakpoints(vp, {r.vpLow, r.vpHigh});
    // Both temperatures lie exactly on the ends of the range, so the curve is read at its limits
    // without extrapolation.
    const double low = valueAt(vp, P::VAPOR_PRESSURE, r.vpLow), high = valueAt(vp, P::VAPOR_PRESSURE, r.vpHigh);
    EXPECT_GE(low, 46);
    EXPECT_LE(low, 49);
    EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, r.Tbp), 1.1);
    EXPECT_GE(high, 779);
    EXPECT_LE(high, 786);
  }
  // Pins one curve more tightly than the bands above, which a small shift could pass: 47.38 lies
  // within 46 to 49, and 760.3 is 0.3 from one atmosphere.
  const BlockOfData& first = run().at(18465, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_NEAR(47.38, valueAt(first, P::VAPOR_PRESSURE, 319), 0.01);
  EXPECT_NEAR(760.3, valueAt(first, P::VAPOR_PRESSURE, 397.25), 0.05);
}

// The index against wavelength tested at 20, 25 and 30 C and against
// temperature at the seven lines agree within 2e-5 at every line and
// temperature; nD at 20 C is the record's.
TEST(OrganicsHydrocarbonsP018_NonaneIsomers, TheTwoRefractiveIndexFamiliesAgree) {
  const char* TESTED[] = {"tested at $$20C$$", "tested at $$25C$$", "tested at $$30C$$"};
  for (const Nonane& r : NONANES) {
    SCOPED_TRACE(r.name);
    for (int t = 0; t < 3; ++t) {
      const BlockOfData& wl = run().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, t);
      EXPECT_EQ(TESTED[t], run().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, t));
      // Steps of 5 K give 293.15, 298.15 and 303.15 K for t = 0, 1 and 2, matching the labels in
      // TESTED.
      EXPECT_DOUBLE_EQ(293.15 + 5 * t, wl.getRefTemperatureK());
      EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950_REFRACTIVE_INDEX_SIXTY_HYDROCARBONS), str(wl.getReference()));
      expectBreakpoints(wl, {435.83, 667.81});
      for (int o = 0; o < 7; ++o) {
        const BlockOfData& line = run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
        // Each point is read from two separately stored curves, 21 pairs per isomer, so an edit to
        // one family alone shows up here.
        EXPECT_NEAR(valueAt(wl, P::REFRACTIVE_INDEX_VS_WL, WAVELENGTHS[o]),
                    valueAt(line, P::REFRACTIVE_INDEX_VS_T, 293.15 + 5 * t), 2e-5)
            << WAVELENGTHS[o] << " nm";
      }
    }
    // Label, wavelength and range do not depend on the test temperature, so they are checked once
    // per line, outside the loop above.
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& line = run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(WAVELENGTHS[o])),
                run().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, o));
      EXPECT_DOUBLE_EQ(WAVELENGTHS[o], line.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      expectBreakpoints(line, {293.15, 303.15});
    }
    // Orientation 2 is the 589.26 nm line; the tolerance is one unit in the fifth decimal, the
    // precision of the table.
    EXPECT_NEAR(r.nD, valueAt(run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5);
  }
}

}  // namespace
