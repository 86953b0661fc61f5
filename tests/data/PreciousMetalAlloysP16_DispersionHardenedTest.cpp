// The dispersion-hardened platinum products of zDefinePreciousMetalAlloysP16:
// the stress-rupture curves at their test temperatures with their releases
// and the master curves they follow, the high-strength grade's true
// stress-strain curves at seven temperatures, the brochures' expansion
// from the density, thermal and electrical sets, the strength against
// temperature, and the single values.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/PreciousMetalAlloysP07_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesMetalCompanies.h"

namespace {

using namespace PreciousMetalAlloysTest;

// The function-local static builds the catalogue once, on the first call, and the tests then share
// it through a const reference. They only read from it, so they can run in any order or alone.
const Alloys& alloys() {
  static const Alloys run(16, 16, 50, 21);
  return run;
}

// Keys into the catalogue: these numbers are what at, find, byId and the label lookups take. They
// must equal the unique IDs of the records, whatever order the records stand in.
const long PT_DPH = 3381, PT_DPH_A = 16340, PT_DPH_S = 16337, PTAU5 = 3379, PTRH5 = 16338, PTRH10 = 3380,
           PTRH10_A = 16339, PTRH10_HS = 17126, PTRH20_L = 16343, PTRH10_S = 16342;
// Objects at namespace scope in one source file are initialised from top to bottom. V948_976 must
// therefore stay above RUPTURES, whose rows copy it; moved below, it would still be unconstructed
// when they read it.
const std::string BROCHURE = brochure();
const std::string V948_976 = defaultReleaseAnd("976");

// A product's stress rupture: the phase label, the test temperatures (C)
// in orientation order with their first and last rupture times (h) and
// releases, and the master curve (C, lowest and highest temperature,
// spread, parameter range, release; none where C is 0).
struct Rupture {
  // Rows are filled by position, so a field inserted or moved here shifts the meaning of the
  // values in RUPTURES. New fields belong at the end, with a default, as the shorter rows stop
  // after versions.
  long uid;
  std::string phase;
  // The index in this list is the orientation number: in {1200, 1400, 1600} the 1400 C curve is
  // orientation 1. Its length also gives the orientation at which the master curve is expected.
  std::vector<int> celsius;
  // One pair serves all the temperatures of a product, so its curves must share the same first and
  // last time.
  double t0, t1;
  // Runs parallel to celsius and is read with the same index without a bounds check, so both lists
  // need the same length.
  std::vector<std::string> versions;
  // Zero marks a product without a master curve, and the fields after it are then not read.
  double C = 0;
  int minT = 0, maxT = 0, spread = 0;
  // Limits of the Larson-Miller parameter T (C + log t) / 1000, close to its values at the
  // coolest, shortest and the hottest, longest test. For PTRH10_A, with C = 7.62, 1473.15 K and 1
  // h give 11.225 against p0 = 11.237, and 1973.15 K and 10000 h give 22.928 against p1 = 22.918.
  double p0 = 0, p1 = 0;
  std::string masterVersion = "";
};
// The three products tested at a single temperature stop after their versions and so keep C at 0.
// The others go on with C, minT, maxT, spread, p0, p1 and the master curve's release.
const std::vector<Rupture> RUPTURES = {
    {PT_DPH,
     "dispersion hardened",
     {1200, 1300, 1400, 1600},
     1,
     10000,
     {"976 980", "980", "976 980", "976 980"},
     7.6,
     1472,
     1873,
     11,
     11.22,
     21.699,
     "976 980"},
    {PT_DPH_A, "dispersion hardened", {1400}, 0.2, 10000, {"976"}},
    {PT_DPH_S,
     "dispersion hardened",
     {1200, 1400, 1600},
     0.8,
     12000,
     {"976", "976", "976"},
     13.3,
     1472,
     1873,
     12,
     19.473,
     32.544,
     "976"},
    {PTAU5, "dispersion hardened", {1600}, 0.1, 1000, {V948_976}},
    {PTRH5,
     "dispersion hardened",
     {1200, 1400, 1600},
     0.8,
     12000,
     {"976", "976", "976"},
     6.05,
     1472,
     1873,
     15,
     8.794,
     18.951,
     "976"},
    {PTRH10,
     "unknown condition",
     {1200, 1400, 1600},
     1,
     10000,
     {"976", "976", V948_976},
     6.54,
     1472,
     1873,
     10,
     9.633,
     19.75,
     "976"},
    {PTRH10_A,
     "dispersion hardened",
     {1200, 1400, 1600, 1700},
     1,
     10000,
     {"976", "976", "976", "976"},
     7.62,
     1472,
     1973,
     20,
     11.237,
     22.918,
     "976"},
    {PTRH10_HS, "dispersion hardened", {1600}, 1, 10000, {"980"}},
    {PTRH20_L,
     "unknown condition",
     {1200, 1400, 1600},
     1,
     10000,
     {"976", "976", "976"},
     11.2,
     1472,
     1873,
     20,
     16.49,
     28.47,
     "976"},
    {PTRH10_S,
     "unknown condition",
     {1200, 1400, 1600},
     1,
     10000,
     {"976", "976", "976"},
     11.8,
     1472,
     1873,
     8,
     17.381,
     29.602,
     "976"},
};

// Each product's rupture orientations in rising temperature, the master
// curve next (or none), ln stress in ln t with the test temperature in
// kelvin; the master curves' records and ranges; the curves follow them.
TEST(PreciousMetalAlloysP16_DispersionHardened, RuptureCurvesAndMasterCurves) {
  for (const Rupture& r : RUPTURES) {
    // Puts the product's ID into the failure messages; the trace inside the inner loop adds the
    // orientation, as the checks themselves don't name either.
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.phase, alloys().phaseLabel(r.uid, P::STRESS_RUPTURE, 0));
    const int n = (int)r.celsius.size();
    for (int o = 0; o < n; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& d = alloys().at(r.uid, P::STRESS_RUPTURE, 0, o);
      EXPECT_EQ("tested at $$" + std::to_string(r.celsius[o]) + "C$$",
                alloys().orientationLabel(r.uid, P::STRESS_RUPTURE, 0, o));
      EXPECT_EQ(TempConversion::convertCtoK(r.celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(1, d.getNumOfEqu());
      // For a rupture curve the temperature slots hold the limits of its x axis, here hours. The
      // temperature of the test is the reference temperature checked above. The comparison is
      // exact, so the table must repeat the stored numbers digit for digit.
      EXPECT_EQ(r.t0, d.getTemperature(0));
      EXPECT_EQ(r.t1, d.getTemperature(1));
      EXPECT_EQ(r.versions[o], str(d.getAddEditHistoryVersionStr()));
    }
    // First orientation that must not exist, which catches a surplus curve. Pt DPH has four
    // temperatures at 0 to 3 and its master curve at 4, so 5 must be empty; PT_DPH_A has one curve
    // and no master, so 1 must be.
    const int after = r.C > 0 ? n + 1 : n;
    EXPECT_EQ(nullptr, alloys().find(r.uid, P::STRESS_RUPTURE, 0, after));
    // Has to come before the lookup of orientation n, which for these products was just checked to
    // be absent.
    if (r.C == 0) continue;
    const BlockOfData& m = alloys().at(r.uid, P::STRESS_RUPTURE, 0, n);
    expectMasterCurve(alloys(), r.uid, n, r.C, r.minT, r.maxT, r.spread);
    // Here the same slots hold the range of the Larson-Miller parameter, not kelvin or hours.
    EXPECT_EQ(r.p0, m.getTemperature(0));
    EXPECT_EQ(r.p1, m.getTemperature(1));
    EXPECT_EQ(r.masterVersion, str(m.getAddEditHistoryVersionStr()));
    // Pt DPH's quoted 1200 C curve lies within the master curve's spread;
    // the supplied curves are the master curve's.
    expectRuptureFollowsMaster(alloys(), r.uid, n, r.uid == PT_DPH ? 0.11 : 0.01);
  }
  // The notes: Pt DPH's name the oxide particles, PtAu5 DPH's its two
  // sources; the master curves of the "unknown condition" products say so.
  const std::string oxide = "oxide particles less than 1 micron diameter, condition unknown";
  // Runs to 4 inclusive so that the master curve, which follows the four test temperatures, is
  // held to the same note.
  for (int o = 0; o <= 4; ++o) EXPECT_EQ(oxide, str(alloys().at(PT_DPH, P::STRESS_RUPTURE, 0, o).getNote())) << o;
  const BlockOfData& au = alloys().at(PTAU5, P::STRESS_RUPTURE, 0, 0);
  // A match at position 0 tests only how the note begins; text after the oxide wording is allowed.
  EXPECT_EQ(0u, str(au.getNote()).find("dispersion hardened material from W.C. Heraeus, " + oxide));
  EXPECT_EQ(str(References::PGM_HIGH_TEMPERATURE_PMR_1999 + NoteAndReference::getReferenceSeparator() +
                ReferencesMetalCompanies::HERAEUS_DPH_2005),
            str(au.getReference()));
  // Each of these has three test temperatures, so orientation 3 is the master curve. The two notes
  // differ in word order, and the exact comparison keeps them apart.
  for (long uid : {PTRH10, PTRH20_L, PTRH10_S}) {
    EXPECT_EQ("condition unknown", str(alloys().at(uid, P::STRESS_RUPTURE, 0, 0).getNote())) << uid;
    EXPECT_EQ("unknown condition", str(alloys().at(uid, P::STRESS_RUPTURE, 0, 3).getNote())) << uid;
  }
  EXPECT_EQ(str(ReferencesMetalCompanies::HERAEUS_PtRh10_DPH),
            str(alloys().at(PTRH10, P::STRESS_RUPTURE, 0, 2).getReference()));
  // A count of one means the rupture curve is the whole content of these two records. Adding a
  // property to either one needs a change here too.
  for (long uid : {PT_DPH_A, PTAU5}) EXPECT_EQ(1, DataTest::countDataSets(alloys().byId(uid))) << uid;
}

// The high-strength grade's true stress-strain curves at 1100 to 1700 C:
// labels of an unknown strain rate, the test temperatures in kelvin, two
// segments meeting at their breakpoints, stress rising with the strain and
// falling with the temperature.
TEST(PreciousMetalAlloysP16_DispersionHardened, TrueStressStrainAtSevenTemperatures) {
  // One row per orientation, from 1100 C upwards: the strain at the start, at the breakpoint
  // between the two segments, and at the end.
  const std::vector<std::vector<double>> X = {{0, 0.0237, 0.195}, {0, 0.0338, 0.195}, {0, 0.035, 0.162},
                                              {0, 0.033, 0.17},   {0, 0.013, 0.16},   {0, 0.0035, 0.168},
                                              {0, 0.014, 0.185}};
  const std::string note = "condition unknown, " + str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  // Starts far above the stresses in question, so that the first temperature passes the
  // falling-stress check and only later ones are compared with a real predecessor.
  double last = 1e9;
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = alloys().at(PTRH10_HS, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    const int celsius = 1100 + 100 * o;
    EXPECT_EQ(
        "tested at $$" + std::to_string(celsius) + "C$$, " + str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR),
        alloys().orientationLabel(PTRH10_HS, P::TRUE_STRESS_TRUE_STRAIN, 0, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    // This getter serves several quantities; for a stress-strain curve it is the strain rate, and
    // the sentinel must agree with the "unknown" wording in the label.
    EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(note, str(d.getNote()));
    EXPECT_EQ(str(ReferencesMetalCompanies::HERAEUS_CREEP_2015), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    // Two segments mean three breakpoints, which the loop below reads. ASSERT leaves the whole
    // test on a mismatch, so the remaining temperatures are then not checked.
    ASSERT_EQ(2, d.getNumOfEqu());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(X[o][i], d.getTemperature(i)) << i;
    const double knee = X[o][1];
    // Strains 1e-9 either side of the breakpoint make each segment supply one value. They may
    // differ by 0.2 % of the stress there, which leaves room for rounded coefficients but not for
    // a visible step.
    EXPECT_NEAR(valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, knee - 1e-9),
                valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, knee + 1e-9),
                2e-3 * valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, knee));
    // Compares only the two ends of the curve; a dip between them would not show.
    EXPECT_GT(valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, X[o][2]), valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, 0));
    // A strain of 0.1 lies in the second segment of all seven curves: the largest breakpoint is
    // 0.035 and the shortest curve ends at 0.16. The stresses are thus compared without
    // extrapolation.
    const double at10 = valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, 0.1);
    EXPECT_LT(at10, last);
    // The comparison is with the curve 100 C cooler, so the loop has to go through the
    // temperatures in rising order.
    last = at10;
  }
  EXPECT_EQ(nullptr, alloys().find(PTRH10_HS, P::TRUE_STRESS_TRUE_STRAIN, 0, 7));
  // The quoted 1100 C curve: about 108 MPa at a true strain of 0.1.
  EXPECT_NEAR(108.26,
              valueAt(alloys().at(PTRH10_HS, P::TRUE_STRESS_TRUE_STRAIN, 0, 0), P::TRUE_STRESS_TRUE_STRAIN, 0.1), 0.01);
}

// Pt DPH and PtRh10-DPH: the brochures' density with the expansion from
// it; PtRh10-DPH's conductivity, specific heat and the diffusivity from
// them; the electrical pairs of four products.
TEST(PreciousMetalAlloysP16_DispersionHardened, BrochureThermalAndElectricalSets) {
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (long uid : {PT_DPH, PTRH10}) {
    SCOPED_TRACE(uid);
    expectExpansionFromDlL(alloys(), uid, 0, 1e-3, true);
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = alloys().at(uid, p, 0);
      // Density is the source of the other three properties, so it alone has an empty note.
      EXPECT_EQ(p == P::DENSITY ? "" : fromDensity, str(d.getNote())) << p;
      EXPECT_EQ(BROCHURE, str(d.getReference())) << p;
      EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr())) << p;
      // 1500 C is 1773.15 K; the stored limit lies 0.01 K above it.
      EXPECT_EQ(1773.16, d.getTemperature(1)) << p;
    }
  }
  expectBrochureThermalSet(alloys(), PTRH10);
  EXPECT_EQ(1773.16, alloys().at(PTRH10, P::THERMAL_DIFFUSIVITY, 0).getTemperature(1));
  for (long uid : {PT_DPH, PT_DPH_S, PTRH10, PTRH10_S}) {
    SCOPED_TRACE(uid);
    expectConductivityPair(alloys(), uid);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("", str(r.getNote()));
    EXPECT_EQ(BROCHURE, str(r.getReference()));
    EXPECT_EQ("976", str(r.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), alloys().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(293, r.getTemperature(0));
    EXPECT_EQ(1773.16, r.getTemperature(1));
  }
}

// Strength and elongation against temperature: ranges, segments, labels,
// notes and references per product; the single values.
TEST(PreciousMetalAlloysP16_DispersionHardened, StrengthAgainstTemperatureAndSingleValues) {
  // Rows for curves kept directly at the phase, without an orientation. The list x holds the
  // limits and inner breakpoints in kelvin, one more than the number of segments: {1473, 1673,
  // 1873.16} stands for two.
  const struct {
    long uid;
    int property;
    std::vector<double> x;
    std::string phase, note, reference, version;
  } SETS[] = {
      {PT_DPH,
       P::ULTIMATE_TENSILE_STRENGTH,
       {1473, 1873.16},
       "dispersion hardened",
       "oxide particles less than 1 micron diameter, condition unknown",
       "TT(Pt DPH)TT",
       "976"},
      {PT_DPH,
       P::YIELD_STRENGTH,
       {1473, 1673, 1873.16},
       "dispersion hardened",
       "oxide particles less than 1 micron diameter, condition unknown",
       "TT(Pt DPH)TT",
       "976"},
      {PT_DPH_S,
       P::ULTIMATE_TENSILE_STRENGTH,
       {1273, 1873.16},
       "dispersion hardened",
       "condition unknown",
       "Pt DPH-Strong, Product brochure",
       "976"},
      {PT_DPH_S, P::ELASTIC_MODULUS, {293, 1473.16}, "dispersion hardened", "condition unknown", BROCHURE, "976"},
      {PTRH5,
       P::PERCENT_ELONGATION,
       {1473, 1873.16},
       "dispersion hardened",
       "condition unknown",
       str(ReferencesMetalCompanies::HERAEUS_PtRh5_DPH),
       "976"},
      {PTRH10,
       P::ULTIMATE_TENSILE_STRENGTH,
       {1473, 1973.16},
       "dispersion hardened",
       "condition unknown",
       str(References::PGM_HIGH_TEMPERATURE_PMR_1999 + NoteAndReference::getReferenceSeparator() +
           ReferencesMetalCompanies::HERAEUS_DPH_2005),
       V948_976},
      {PTRH10,
       P::YIELD_STRENGTH,
       {1473, 1973.16},
       "dispersion hardened",
       "condition unknown",
       str(References::PGM_HIGH_TEMPERATURE_PMR_1999 + NoteAndReference::getReferenceSeparator() +
           ReferencesMetalCompanies::HERAEUS_PRECIOUS_METALS_WEB_SITE),
       "976"},
      {PTRH10, P::PERCENT_ELONGATION, {1473, 1873.16}, "dispersion hardened", "condition unknown", BROCHURE, V948_976},
      {PTRH10_A,
       P::YIELD_STRENGTH,
       {1473, 1973.16},
       "dispersion hardened",
       "condition unknown",
       "Pt-10%Rh DPH-A, Product brochure",
       "976"},
      {PTRH10_HS,
       P::ULTIMATE_TENSILE_STRENGTH,
       {1373, 1973.16},
       "dispersion hardened",
       "condition unknown",
       str(ReferencesMetalCompanies::HERAEUS_CREEP_2015),
       "980"},
      {PTRH20_L,
       P::ELASTIC_MODULUS,
       {293, 1673, 1973.16},
       str(PhaseOrientationNames::SOLID_PHASE),
       "",
       BROCHURE,
       "976"},
      {PTRH20_L,
       P::YIELD_STRENGTH,
       {293, 1473, 1973.16},
       str(PhaseOrientationNames::SOLID_PHASE),
       "no data between $$20C$$ and $$1000C$$, data in this range was interpolated",
       BROCHURE,
       "976"},
      {PTRH20_L,
       P::PERCENT_ELONGATION,
       {293, 1273, 1973.16},
       str(PhaseOrientationNames::SOLID_PHASE),
       "no data between $$20C$$ and $$1000C$$, data in this range was interpolated",
       BROCHURE,
       "976"},
      {PTRH10_S,
       P::PERCENT_ELONGATION,
       {293, 1473, 1873.16},
       str(PhaseOrientationNames::SOLID_PHASE),
       "no data between $$20C$$ and $$1200C$$, data in this range was interpolated",
       BROCHURE,
       "976"},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.uid << " property " << s.property);
    const BlockOfData& d = alloys().at(s.uid, s.property, 0);
    // Phase 0 is counted separately for each property: PTRH10 has "unknown condition" there for
    // its rupture but "dispersion hardened" for its strength. A label can't be carried over from
    // one property to another.
    EXPECT_EQ(s.phase, alloys().phaseLabel(s.uid, s.property, 0));
    EXPECT_EQ(s.note, str(d.getNote()));
    // The table needs only the beginning of the reference, such as "TT(Pt DPH)TT", whereas note
    // and release must match in full.
    EXPECT_EQ(0u, str(d.getReference()).find(s.reference)) << str(d.getReference());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    // Keeps the loop below from asking for breakpoints that don't exist. A mismatch ends the test
    // here, before the later rows and the single values are reached.
    ASSERT_EQ((int)s.x.size() - 1, d.getNumOfEqu());
    for (size_t i = 0; i < s.x.size(); ++i) EXPECT_EQ(s.x[i], d.getTemperature((int)i)) << i;
  }
  // PtRh10 DPH-Strong's elongation is a constant 25.032 % to 1473 K.
  const BlockOfData& el = alloys().at(PTRH10_S, P::PERCENT_ELONGATION, 0);
  // Segment 0 covers 293 to 1473 K. The degree check shows that the equation itself is constant,
  // which the one value at 800 K could not.
  EXPECT_EQ(0, degreeOf(str(el.getEquation(0))));
  EXPECT_NEAR(25.032, valueAt(el, P::PERCENT_ELONGATION, 800), 1e-6);
  // The single values: density (and modulus) at the solid, empty notes.
  const struct {
    long uid;
    int property;
    double value;
    std::string reference, version;
  } SINGLES[] = {
      {PT_DPH_S, P::DENSITY, 21.27, "Pt DPH-Strong, Product brochure", "976"},
      {PTRH5, P::DENSITY, 20.59, str(ReferencesMetalCompanies::HERAEUS_PtRh5_DPH), "976"},
      {PTRH5, P::ELASTIC_MODULUS, 190.0, str(ReferencesMetalCompanies::HERAEUS_PtRh5_DPH), "976"},
      {PTRH10_A, P::DENSITY, 19.88, BROCHURE, "980"},
      {PTRH10_HS, P::DENSITY, 19.88, BROCHURE, "980"},
      {PTRH20_L, P::DENSITY, 18.8, BROCHURE, "976"},
      {PTRH10_S, P::DENSITY, 19.83, BROCHURE, "976"},
      {PTRH10_S, P::ELASTIC_MODULUS, 209.0, BROCHURE, "976"},
  };
  for (const auto& s : SINGLES) {
    SCOPED_TRACE(testing::Message() << s.uid << " property " << s.property);
    const BlockOfData& d = alloys().at(s.uid, s.property, 0);
    // Tells a stored single value from a curve that merely passes through the right number at
    // 293.15 K (20 C), where the next check evaluates it.
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(s.value, valueAt(d, s.property, 293.15));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), alloys().phaseLabel(s.uid, s.property, 0));
    EXPECT_EQ(0u, str(d.getReference()).find(s.reference));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  }
}

}  // namespace
