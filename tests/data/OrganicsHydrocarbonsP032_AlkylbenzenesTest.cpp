// The C10 to C12 alkylbenzenes of zDefineOrganicsHydrocarbonsP032:
// identity (Celsius points converted at load), the sets each record
// holds, the single densities, the vapour pressure of the 1983 review
// under its two phase labels, the liquid's conductivity and surface
// tension, and the refractive index of tert-butylbenzene and the
// diethylbenzenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkylbenzenes::expectOpticalBlock;

// The third argument is the number of records expected, so it has to match the 21 entries of ROWS;
// it is written by hand and does not follow the table when a row is added.
const Fluids& run() { return classRun(32, 40, 21); }

constexpr long TERT_BUTYL = 17562;
// Named because three checks below treat this record apart: its vapour pressure has one segment
// but carries the saturated liquid's name, that curve begins above the boiling point, and its
// conductivity does not fall.
constexpr long CYCLOHEXYL = 17587;

// Per record: identity, then the number of curves and single values.
using Row = Alkylbenzenes::RecordRow;

// The columns after the other names are carbon and hydrogen atoms, molecular weight, melting and
// boiling point in kelvin, curves and single values. A point given in Celsius appears here
// converted, so 181.1 C is 454.25. A 0 can be no real melting or boiling point; it marks a record
// without one. The order matters twice: it is the load order, and the refractive index test relies
// on the first four rows being the records that have an index.
const Row ROWS[] = {
    {TERT_BUTYL, "CC(C10H14)CC (tert-butylbenzene)", "98-06-6", "202-632-4", "", 10, 14, 134.22, 215, 442, 13, 1},
    {17603, "CC(C10H14)CC (o-diethylbenzene)", "135-01-3", "205-170-1", "1,2-diethylbenzene ortho diethylbenzene", 10,
     14, 134.22, 242, 457, 12, 1},
    {18004, "CC(C10H14)CC (m-diethylbenzene)", "141-93-5", "205-511-4", "1,3-diethylbenzene meta diethylbenzene", 10,
     14, 134.22, 189.25, 454.25, 11, 1},
    {18005, "CC(C10H14)CC (p-diethylbenzene)", "105-05-5", "203-265-2", "1,4-diethylbenzene para diethylbenzene", 10,
     14, 134.22, 230.35, 456.85, 11, 1},
    {18006, "CC(C10H14)CC (1,2-dimethyl-3-ethylbenzene)", "933-98-2", "213-275-9",
     "3-ethyl-o-xylene Dimethylethylbenzene", 10, 14, 134.22, 223.65, 467.15, 1, 1},
    {18007, "CC(C10H14)CC (1,2-dimethyl-4-ethylbenzene)", "934-80-5", "213-293-7",
     "4-ethyl-o-xylene Dimethylethylbenzene", 10, 14, 134.22, 206.25, 463.15, 1, 1},
    {18008, "CC(C10H14)CC (1,3-dimethyl-2-ethylbenzene)", "2870-04-4", "220-696-1",
     "2-Ethyl-m-xylene Dimethylethylbenzene", 10, 14, 134.22, 256.95, 463.15, 1, 1},
    {18009, "CC(C10H14)CC (1,3-dimethyl-4-ethylbenzene)", "874-41-9", "212-860-6",
     "4-Ethyl-m-xylene Dimethylethylbenzene", 10, 14, 134.22, 210.25, 461.55, 1, 1},
    {18010, "CC(C10H14)CC (1,3-dimethyl-5-ethylbenzene)", "934-74-7", "213-290-0",
     "5-ethyl-m-xylene Dimethylethylbenzene", 10, 14, 134.22, 189.15, 457.15, 1, 1},
    {18011, "CC(C10H14)CC (1,4-dimethyl-2-ethylbenzene)", "1758-88-9", "",
     "2-Ethyl-p-xylene 1-Ethyl-2,5-dimethylbenzene", 10, 14, 134.22, 219.15, 459.65, 1, 1},
    {18012, "CC(C10H14)CC (1,2,3,4-tetramethylbenzene)", "488-23-3", "207-673-1", "Prehnitene", 10, 14, 134.22,
     266.95, 478.15, 1, 1},
    {18013, "CC(C10H14)CC (1,2,3,5-tetramethylbenzene)", "527-53-7", "208-417-1", "Isodurene", 10, 14, 134.22,
     249.45, 471.15, 1, 1},
    {18014, "CC(C10H14)CC (1,2,4,5-tetramethylbenzene)", "95-93-2", "202-465-7", "Durol", 10, 14, 134.22, 352.15,
     465.15, 1, 1},
    {17750, "CC(C11H16)CC (pentylbenzene)", "538-68-1", "208-701-5", "amylbenzene", 11, 16, 148.25, 198.15, 478.15, 2,
     1},
    {18015, "CC(C11H16)CC (sec-pentylbenzene)", "2719-52-0", "220-324-8",
     "1-Phenyl-1-methylbutane 1-Methylbutylbenzene pentan-2-ylbenzene 2-Phenylpentane sec-amylbenzene", 11, 16, 148.25,
     0, 463.15, 1, 1},
    {18016, "CC(C11H16)CC (1-ethyl-3-isopropylbenzene)", "4920-99-4", "",
     "Ethyl isopropylbenzene Ethyl isopropyl benzene 3-ethylcumene m-Ethylcumene", 11, 16, 148.25, 0, 465.15, 1, 1},
    {18017, "CC(C11H16)CC (1-ethyl-4-isopropylbenzene)", "4218-48-8", "", "p-Ethylcumene 4-ethylcumene", 11, 16,
     148.25, 0, 469.75, 1, 1},
    {18018, "CC(C11H16)CC (3,5-diethyltoluene)", "2050-24-0", "218-086-5", "p-Ethylcumene", 11, 16, 148.25, 0, 0, 1,
     0},
    {18019, "CC(C11H16)CC (1,2,4-trimethyl-5-ethylbenzene)", "", "", "", 11, 16, 148.25, 0, 0, 1, 0},
    {18020, "CC(C11H16)CC (1,3,5-trimethyl-2-ethylbenzene)", "", "", "", 11, 16, 148.25, 0, 0, 1, 0},
    {CYCLOHEXYL, "CC(C12H16)CC (cyclohexylbenzene)", "827-52-1", "212-572-0", "CHB Phenylcyclohexane", 12, 16, 160.26,
     280, 513, 2, 1},
};
constexpr int RECORDS = sizeof(ROWS) / sizeof(ROWS[0]);

// Twenty-one records in load order, their IDs out of numeric order, 66
// curves and 18 single values.
TEST(OrganicsHydrocarbonsP032_Alkylbenzenes, IdentityAndSetsInLoadOrder) {
  // The two totals are the sums of the last two columns of ROWS and must change with them. The 66
  // curves are 40 of refractive index (ten on each of four records), 20 vapour pressures, five
  // conductivities or surface tensions that vary and one constant conductivity. The 18 single
  // values are one density per record, less the three records without one.
  Alkylbenzenes::expectRecordsInLoadOrder(run(), ROWS, 66, 18);
}

// The single densities: four on the solid's phase 0 (durene and three
// C11H16 liquids), the others on the liquid's; their references an
// article, a compound page, the registry's page, the hazard database's
// page joined to its citation, a supplier's page, or none.
TEST(OrganicsHydrocarbonsP032_Alkylbenzenes, TheSingleDensities) {
  struct Density {
    long uid;
    // 0 is the solid and 1 the liquid; the loop relies on there being just these two values when
    // it takes 1 - phase for the other one.
    int phase;
    double value;
    // Compared with the end of the stored reference, so the text before it is not checked. An
    // empty string is a case of its own: it demands that the record has no reference.
    const char* referenceEnd;
    const char* version;
  };
  const Density DENSITIES[] = {
      {TERT_BUTYL, 1, 0.867, "/wiki/Tert-Butylbenzene", "988"},
      {17603, 1, 0.88, "/compound/1_2-diethylbenzene", "988"},
      {18004, 1, 0.86, "/compound/1_3-Diethylbenzene", "990"},
      {18005, 1, 0.86, "/compound/1_4-diethylbenzene", "990"},
      {18006, 1, 0.89, "", "990"},
      {18007, 1, 0.88, "", "990"},
      {18008, 1, 0.89, "/detail?cas_rn=2870-04-4", "990"},
      {18009, 1, 0.88, "/detail?cas_rn=874-41-9", "990"},
      {18010, 1, 0.87, "", "990"},
      {18011, 1, 0.88, "", "990"},
      {18012, 1, 0.9, "/wiki/Prehnitene", "990"},
      {18013, 1, 0.89, "/chemical/17836", "990"},
      {18014, 0, 0.84, "/wiki/Isodurene", "990"},
      {17750, 1, 0.863, "/US/en/product/sial/77078", "990"},
      {18015, 0, 0.86, "", "990"},
      {18016, 0, 0.855, "", "990"},
      {18017, 0, 0.855, "", "990"},
      {CYCLOHEXYL, 1, 0.982, "/wiki/Cyclohexylbenzene", "988"},
  };
  for (const Density& e : DENSITIES) {
    SCOPED_TRACE(e.uid);
    const BlockOfData& d = run().at(e.uid, P::DENSITY, e.phase);
    EXPECT_TRUE(d.isSinglePointData());
    // Reads the note field itself, where the tests of the curves go through getNote().
    EXPECT_EQ("", std::string(d.note.text()));
    EXPECT_EQ(str(e.phase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(e.uid, P::DENSITY, e.phase));
    // The density must sit on one phase alone. For durene, with phase 0, this looks on phase 1 and
    // must find nothing; find() gives a null pointer for an absent set, which makes it the call
    // for proving absence.
    EXPECT_EQ(nullptr, run().find(e.uid, P::DENSITY, 1 - e.phase));
    // The tolerance leaves room for rounding error only, so the table must repeat the stored
    // decimals: 0.863 and not 0.86.
    EXPECT_NEAR(e.value, valueAt(d, P::DENSITY, 293.15), 1e-12);
    const std::string ref = str(d.getReference()), end = e.referenceEnd;
    // Without this branch an empty ending would match the last zero characters of whatever
    // reference is stored, and a reference added by mistake would pass.
    if (end.empty()) {
      EXPECT_EQ("", ref);
    } else {
      // A reference shorter than its ending would make the unsigned subtraction below wrap round
      // and substr throw. ASSERT stops the whole test here, so the densities after this one are
      // then not examined.
      ASSERT_GE(ref.size(), end.size());
      EXPECT_EQ(end, ref.substr(ref.size() - end.size()));
    }
    EXPECT_EQ(e.version, str(d.getAddEditHistoryVersionStr()));
  }
  // The identifier is record, property, phase and orientation joined by bars; 24 is the density
  // and -1 means the set lies at phase level, with no orientation.
  EXPECT_EQ("18014|24|0|-1", str(run().at(18014, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  // The loop saw only the tail of this reference; here the whole text is compared, the citation
  // and the page's address joined with nothing between them.
  EXPECT_EQ(cameo + "https://cameochemicals.noaa.gov/chemical/17836", str(run().at(18013, P::DENSITY, 1).getReference()));
  for (long uid : {18018L, 18019L, 18020L})
    for (int q = 0; q < 2; ++q) EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, q)) << uid;
}

// Every vapour pressure the review's, version 990, rising over its range:
// two segments meeting at the middle breakpoint under the saturated
// liquid's name, one segment under the liquid's for the C11H16 records,
// cyclohexylbenzene's above its boiling point named and noted saturated
// liquid.
TEST(OrganicsHydrocarbonsP032_Alkylbenzenes, TheVaporPressures) {
  struct Curve {
    long uid;
    // The breakpoints in kelvin: three values mean two segments that meet at the middle one, two
    // values mean a single segment.
    std::vector<double> x;
  };
  const Curve CURVES[] = {
      {TERT_BUTYL, {285, 442, 635}}, {17603, {295, 459, 660}}, {18004, {295, 455, 650}}, {18005, {295, 457, 655}},
      {18006, {305, 471, 675}},      {18007, {300, 464, 665}}, {18008, {330, 483, 670}}, {18009, {300, 464, 665}},
      {18010, {295, 455, 650}},      {18011, {295, 468, 680}}, {18012, {310, 481, 690}}, {18013, {305, 471, 675}},
      {18014, {353, 495, 675}},      {18015, {301, 451.15}},   {18016, {301.5, 446.15}}, {18017, {305, 467}},
      {18018, {305, 473}},           {18019, {360.5, 405}},    {18020, {362, 483.15}},   {CYCLOHEXYL, {560, 727.6}},
  };
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(c.uid);
    const bool twoSegments = c.x.size() == 3, cyclohexyl = c.uid == CYCLOHEXYL;
    // Cyclohexylbenzene has only two breakpoints, yet it belongs with the two-segment curves
    // because its phase carries the saturated liquid's name. The number of breakpoints alone would
    // send it to the other branch, which expects the plain liquid's name.
    if (twoSegments || cyclohexyl) {
      Alkylbenzenes::expectReviewVaporPressure(run(), c.uid, c.x,
                                               cyclohexyl ? str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) : "");
    } else {
      const BlockOfData& d = run().at(c.uid, P::VAPOR_PRESSURE, 1);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(c.uid, P::VAPOR_PRESSURE, 1));
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, c.x);
    }
    const BlockOfData& d = run().at(c.uid, P::VAPOR_PRESSURE, 1);
    // Stands after both branches so that the one-segment records, which do not pass through the
    // shared helper, also have their notes checked.
    EXPECT_EQ(cyclohexyl ? str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) : std::string(), str(d.getNote()));
    const double lo = c.x.front(), hi = c.x.back();
    // A hundred equal steps over the full range, each strictly higher than the last, so a flat
    // stretch fails too. For tert-butylbenzene a step is 3.5 K, and the 45th runs from 439 K to
    // 442.5 K, across the join at 442 K.
    for (int k = 1; k <= 100; ++k)
      EXPECT_GT(valueAt(d, P::VAPOR_PRESSURE, lo + (hi - lo) * k / 100),
                valueAt(d, P::VAPOR_PRESSURE, lo + (hi - lo) * (k - 1) / 100));
  }
  // Pentylbenzene is the one record missing from CURVES; its two curves are the conductivity and
  // the surface tension.
  EXPECT_EQ(nullptr, run().find(17750, P::VAPOR_PRESSURE, 1));
  const BlockOfData& t = run().at(TERT_BUTYL, P::VAPOR_PRESSURE, 1);
  // One nanokelvin to either side of the breakpoint picks the lower and then the upper segment.
  // The pressure itself hardly changes over that distance, so a difference beyond the tolerance
  // would be a jump between the two fits.
  EXPECT_NEAR(754.83, valueAt(t, P::VAPOR_PRESSURE, 442 - 1e-9), 0.01);
  EXPECT_NEAR(754.83, valueAt(t, P::VAPOR_PRESSURE, 442 + 1e-9), 0.01);
  // The curve starts at 560 K and the boiling point is 513 K, so all of it lies above one
  // atmosphere's boiling point.
  EXPECT_GT(run().at(CYCLOHEXYL, P::VAPOR_PRESSURE, 1).getTemperature(0), run().byId(CYCLOHEXYL).getTbp());
}

// The liquid's conductivity (the handbook's, to 373.16 K) and surface
// tension (maximum bubble pressure); pentylbenzene's conductivity noted as
// carried from 25 C to 20 C, cyclohexylbenzene's one constant.
TEST(OrganicsHydrocarbonsP032_Alkylbenzenes, ConductivityAndSurfaceTension) {
  struct Liquid {
    long uid;
    int property;
    double low;
    FXString note, reference;
    const char* version;
  };
  const Liquid SETS[] = {
      {TERT_BUTYL, P::THERMAL_CONDUCTIVITY, 293, "", ReferencesGovernment::NIST_CRC_HANDBOOK_2021, "988"},
      {TERT_BUTYL, P::SURFACE_TENSION, 283, ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD,
       ReferencesThermo::PHYS_CHEM_REF_DATA_1972, "990"},
      {17603, P::THERMAL_CONDUCTIVITY, 273, "", ReferencesGovernment::NIST_CRC_HANDBOOK_2021, "988"},
      {17750, P::THERMAL_CONDUCTIVITY, 293, ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C,
       ReferencesGovernment::NIST_CRC_HANDBOOK_2021, "990"},
      {17750, P::SURFACE_TENSION, 283, ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD,
       ReferencesThermo::PHYS_CHEM_REF_DATA_1972, "990"},
      {CYCLOHEXYL, P::THERMAL_CONDUCTIVITY, 323, "", ReferencesGovernment::NIST_CRC_HANDBOOK_2021, "988"},
  };
  for (const Liquid& l : SETS) {
    // Both numbers are needed in the trace, since tert-butylbenzene and pentylbenzene each appear
    // twice with different properties.
    SCOPED_TRACE(testing::Message() << l.uid << " " << l.property);
    const BlockOfData& d = run().at(l.uid, l.property, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(l.uid, l.property, 1));
    EXPECT_EQ(str(l.note), str(d.getNote()));
    EXPECT_EQ(str(l.reference), str(d.getReference()));
    EXPECT_EQ(l.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {l.low, 373.16});
    EXPECT_GT(valueAt(d, l.property, 373.16), 0);
    // A constant is equal at both ends, so the strict comparison would fail for cyclohexylbenzene;
    // its value is checked after the loop instead.
    if (l.uid != CYCLOHEXYL) {
      EXPECT_GT(valueAt(d, l.property, l.low), valueAt(d, l.property, 373.16));
    }
  }
  // Both ends of the range and a point between them. Conductivity is stored per centimetre, so
  // 1.2e-3 is 0.12 W/(m-K).
  for (double T : {323.0, 350.0, 373.16})
    EXPECT_DOUBLE_EQ(1.2e-3, valueAt(run().at(CYCLOHEXYL, P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, T));
}

// The index of tert-butylbenzene and the diethylbenzenes; tert-butyl's
// 1.49266 at the sodium line and 20 C either way; the other records have
// none.
TEST(OrganicsHydrocarbonsP032_Alkylbenzenes, RefractiveIndex) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  // The L suffixes are required: the braced list must hold one type, and TERT_BUTYL is a long.
  for (long uid : {TERT_BUTYL, 17603L, 18004L, 18005L}) {
    SCOPED_TRACE(uid);
    expectOpticalBlock(run(), uid, 2e-5);
  }
  // The same physical value reached by two routes: the curve over wavelength read at 589.26 nm,
  // then the curve over temperature, orientation 2, read at 293.15 K. With 5e-6 allowed on each,
  // the two can differ by at most 1e-5.
  EXPECT_NEAR(1.49266, valueAt(run().at(TERT_BUTYL, WL, 0, 0), WL, 589.26), 5e-6);
  EXPECT_NEAR(1.49266, valueAt(run().at(TERT_BUTYL, RT, 0, 2), RT, 293.15), 5e-6);
  // Starts at 4 because rows 0 to 3 are the records tested above; a row inserted among them would
  // shift this boundary. Counts cannot be negative, so a sum of zero means that neither family is
  // present.
  for (int k = 4; k < RECORDS; ++k)
    EXPECT_EQ(0, countSets(run().record(k), WL).all() + countSets(run().record(k), RT).all()) << ROWS[k].name;
}

}  // namespace
