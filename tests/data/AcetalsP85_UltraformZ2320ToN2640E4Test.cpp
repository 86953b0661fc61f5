// Ultraform Z2320 003 AT, then behind a separator the glass- and
// mineral-reinforced grades N2200 G43 AT to N2720 M210 AT, and behind
// another the impact-modified N2640 E2 AT and E4 AT (zDefineAcetalsP85):
// records and counts, versions, the values of the BASF documents with
// their references, the mean expansions, the dielectric pairs, N2200 G53
// AT's curves over temperature, fatigue and creep, and N2200 G53 UNC
// Q600's tensile curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ReferencesBASF.h"

namespace {

using namespace AcetalsTest;

constexpr long Z2320 = 10076, G43 = 10080, G53 = 3201, Q600 = 11799, M63 = 10082, M210 = 10081, E2 = 10087, E4 = 10088;

const Run& run() { return classRun(85, 10); }

const std::string RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                  AT_RANGE = str(ReferencesBASF::BASF_ULTRAFORM_POM_AT_PRODUCT_RANGE_PDF),
                  SHEET = str(ReferencesBASF::BASF_TECHNICAL_DATA_SHEET);

// clang-format off
const Record RECORDS[] = {
    {Z2320, "Ultraform Z2320 003 AT",       0, 0,      0,  2,  4},
    {-1,    "-----",                        0, 0,      0,  0,  0},
    {G43,   "Ultraform N2200 G43 AT",       0, 438.15, 20, 2,  7},
    {G53,   "Ultraform N2200 G53 AT",       0, 457.15, 25, 14, 7},
    {Q600,  "Ultraform N2200 G53 UNC Q600", 0, 457.15, 25, 4,  6},
    {M63,   "Ultraform N2720 M63 AT",       0, 440.15, 30, 2,  8},
    {M210,  "Ultraform N2720 M210 AT",      0, 439.15, 10, 2,  6},
    {-1,    "-----",                        0, 0,      0,  0,  0},
    {E2,    "Ultraform N2640 E2 AT",        0, 439.15, 0,  2,  8},
    {E4,    "Ultraform N2640 E4 AT",        0, 439.15, 0,  2,  8},
};
// clang-format on

// Separators at the second and eighth entries; the other names and the
// composition lead with the reinforcement or modification and name the
// filler content the grade carries; each note gives the melt flow rate at
// 190 C; Z2320 003 AT has neither a melting point nor a filler content.
TEST(AcetalsP85_UltraformZ2320ToN2640E4, AppendsEightGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  const struct {
    long uid;
    std::string kind;
  } kinds[] = {{G43, "20% glass fiber reinforced"},
               {G53, "25% glass fiber reinforced"},
               {Q600, "25% glass fiber reinforced"},
               {M63, "30% mineral reinforced"},
               {M210, "10% mineral reinforced"},
               {E2, "impact modified"},
               {E4, "impact modified"},
               {Z2320, "non-reinforced"}};
  for (const auto& k : kinds) {
    const Material& m = run().byId(k.uid);
    EXPECT_EQ(k.kind + ", POM (polyoxymethylene)", str(m.getComposition())) << k.uid;
    if (k.uid != Z2320) {
      EXPECT_EQ(k.kind + ", POM polyoxymethylene", str(m.getOtherNames())) << k.uid;
    }
    if (m.getFillerContentWtPct() > 0) {
      EXPECT_EQ(0u, k.kind.find(std::to_string((int)m.getFillerContentWtPct()) + "% ")) << k.uid;
    }
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("melt flow rate of ")) << k.uid;
  }
  EXPECT_EQ("POM polyoxymethylene", str(run().byId(Z2320).getOtherNames()));
  EXPECT_NE(std::string::npos, str(run().byId(Q600).getMaterialNote()).find(", breakdown strength = DS(43 kV/mm)DS"));
}

// Every data set carries the default version but the surface
// resistivities ("992") and the two mean expansions ("972").
TEST(AcetalsP85_UltraformZ2320ToN2640E4, Versions) {
  int means = 0;
  for (int i = 0; i < 10; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << run().record(i).getUniqueID() << ": " << p << "|" << q << "|" << r);
      means += p == P::MTE;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
                : p == P::MTE                          ? std::string("972")
                                                       : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()));
    });
  }
  EXPECT_EQ(2, means);
}

// The single values and their sources, grade by grade; each volume
// resistivity stored twice at phase level, the conductivity its
// reciprocal.
TEST(AcetalsP85_UltraformZ2320ToN2640E4, ValuesAndTheirSources) {
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE), brk = str(ConstantsForPlasticsData::AT_BREAK),
                    yield = str(ConstantsForPlasticsData::AT_YIELD),
                    at5 = "ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)),
                    at50 = "ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50));
  const auto sr = [&](double v) {
    return SourcedValue{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, v, solid, "", "IEC(60093)IEC", RANGE};
  };
  const auto e = [&](double v, const std::string& ref) {
    return SourcedValue{P::ELASTIC_MODULUS, -1, v, "ISO 527", "", "ISO(527)ISO", ref};
  };
  const auto speed = [&](int p, int v, double value) {
    return SourcedValue{p,
                        0,
                        value,
                        "ISO 527",
                        str(UserLabels::getCrossHeadSpeedLabel(v)),
                        "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(v)),
                        RANGE};
  };
  const auto ey = [&](double v, const std::string& ref) {
    return SourcedValue{P::PERCENT_ELONGATION, 1, v, "ISO 527", yield, yield + ", ISO(527)ISO", ref};
  };
  const auto eb = [&](double v, const std::string& ref) {
    return SourcedValue{P::PERCENT_ELONGATION, 0, v, "ISO 527", brk, brk + ", ISO(527)ISO", ref};
  };
  const auto eb5 = [&](double v) {
    return SourcedValue{P::PERCENT_ELONGATION,
                        0,
                        v,
                        at5,
                        brk,
                        "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", " + brk,
                        RANGE};
  };
  const auto rho = [&](double v, const std::string& ref) {
    return SourcedValue{P::DENSITY, -1, v, solid, "", "", ref};
  };
  const auto mte = [&](double v, const std::string& ref) {
    const std::string along = str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION);
    return SourcedValue{P::MTE, 0, v, solid, along, along, ref};
  };
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  expectSourcedValues(run(), Z2320, {rho(1.41, ""), e(2.7, AT_RANGE), ey(7, AT_RANGE), eb(19, AT_RANGE)});
  expectSourcedValues(run(), G43, {sr(1e14), e(7.5, RANGE), speed(UTS, 5, 115), eb5(3), rho(1.55, RANGE)});
  expectSourcedValues(run(), G53, {sr(1e14), rho(1.58, RANGE), mte(3e-5, RANGE), speed(UTS, 5, 125), eb5(2.5)});
  expectSourcedValues(run(), Q600, {sr(1e12), mte(6e-5, RANGE + " ASTM(E-381)ASTM"), rho(1.58, ""), e(8.8, SHEET)});
  expectSourcedValues(run(), M63,
                      {sr(1e14), e(7, RANGE), speed(YS, 50, 75), ey(5, RANGE), eb(6, RANGE), rho(1.65, RANGE)});
  expectSourcedValues(run(), M210, {sr(1e14), e(3.8, RANGE), speed(YS, 50, 63), rho(1.49, RANGE)});
  expectSourcedValues(run(), E2,
                      {sr(1e15), e(2.2, RANGE), speed(YS, 50, 50), ey(8, RANGE), eb(50, RANGE), rho(1.35, RANGE)});
  const std::string speedNote = ", ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50));
  expectSourcedValues(run(), E4,
                      {sr(1e15),
                       e(1.7, RANGE),
                       speed(YS, 50, 39),
                       rho(1.35, RANGE),
                       {P::PERCENT_ELONGATION, 1, 8, at50, yield, yield + speedNote, RANGE},
                       {P::PERCENT_ELONGATION, 0, 50, at50, brk,
                        brk + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + speedNote, RANGE}});
  const struct {
    long uid;
    double volume;
    std::string ref;
  } resistivities[] = {{G43, 1e10, RANGE},  {G53, 1e10, RANGE}, {Q600, 1e12, SHEET}, {M63, 1e10, RANGE},
                       {M210, 1e10, RANGE}, {E2, 1e10, RANGE},  {E4, 1e10, RANGE}};
  for (const auto& r : resistivities) {
    expectResistivityStoredTwice(run(), r.uid, r.volume, -1);
    EXPECT_EQ(r.ref, str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0).getReference())) << r.uid;
    EXPECT_EQ("", str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0).note)) << r.uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(run().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0).note))
        << r.uid;
  }
  EXPECT_NEAR(1e-10, run().value(G43, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-22);
  EXPECT_EQ(nullptr, run().find(Z2320, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(Z2320, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(M210, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().find(G43, P::PERCENT_ELONGATION, 0, 1));
}

// The dielectric pairs: of the AT product range for seven grades, the
// dissipation factor in ln f of ln tan d; of the technical data sheet for
// N2200 G53 UNC Q600, both in ln f.
TEST(AcetalsP85_UltraformZ2320ToN2640E4, DielectricPairs) {
  const struct {
    long uid;
    double dk100, dk1M, df100, df1M;
  } pairs[] = {{Z2320, 3.8, 3.8, 1e-3, 5e-3}, {G43, 4.0, 4.1, 4e-3, 7e-3},  {G53, 4.0, 4.0, 4e-3, 7e-3},
               {M63, 4.0, 4.2, 7e-3, 5e-3},   {M210, 3.8, 3.8, 5e-3, 6e-3}, {E2, 3.6, 3.5, 3e-3, 8e-3},
               {E4, 3.5, 3.4, 3e-3, 8e-3}};
  for (const auto& d : pairs) {
    expectDielectricPair(run(), d.uid, atRangeDielectricNote(), AT_RANGE, 7, d.dk100, d.dk1M, 3, d.df100, d.df1M);
  }
  expectDielectricPair(run(), Q600, "IEC(60250)IEC", SHEET, 7, 4.0, 4.0, 7, 2e-3, 5e-3);
}

// N2200 G53 AT: yield strength and modulus over temperature at phase level
// from the Ultradur brochure, both falling; its flexural fatigue to 3.4e7
// cycles; seven isochronous curves to 100,000 h and two creep strengths.
TEST(AcetalsP85_UltraformZ2320ToN2640E4, G53CurvesFatigueAndCreep) {
  expectUltradurCurves(run(), G53, {{P::YIELD_STRENGTH, 393.16}, {P::ELASTIC_MODULUS, 413.16}});
  expectFlexuralFatigue(run(), G53, 3.4e7);
  EXPECT_EQ(nullptr, run().find(G53, P::CREEP_MODULUS_PLASTICS, 0, 0));
  expectBrochureIsochronous(run(), G53,
                            {{"1", 1, 0.0081},
                             {"10", 10, 0.009},
                             {"100", 100, 0.0106},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(1000.0)), 1000, 0.0126},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(10000.0)), 10000, 0.0156},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(50000.0)), 50000, 0.0185},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(100000.0)), 100000, 0.0196}});
  EXPECT_EQ("1,000 h", run().orientationLabel(G53, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_EQ("100 h", run().orientationLabel(G53, P::ISOCHRONOUS_CREEP, 0, 2));
  expectBrochureCreepStrengths(run(), G53, {{"1% ", 1, 1}, {"1.5% ", 1.5, 1000}});
}

// N2200 G53 UNC Q600: the tensile strength from 233 to 353.16 K at phase
// level, falling; the elongation at break in two segments meeting at
// 296 K (3 %), falling to it and rising above it.
TEST(AcetalsP85_UltraformZ2320ToN2640E4, Q600TensileCurves) {
  const BlockOfData& uts = run().at(Q600, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_EQ("ISO(527)ISO", str(uts.note));
  EXPECT_EQ(SHEET, str(uts.getReference()));
  EXPECT_EQ(233.0, uts.getTemperature(0));
  EXPECT_EQ(353.16, uts.getTemperature(1));
  for (double t = 243; t <= 353; t += 10) {
    EXPECT_LT(run().value(Q600, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, t),
              run().value(Q600, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, t - 10))
        << t;
  }
  const BlockOfData& eb = run().at(Q600, P::PERCENT_ELONGATION, 0, 0);
  EXPECT_EQ("ISO 527", run().phaseLabel(Q600, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(Q600, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(eb.note));
  EXPECT_EQ(SHEET, str(eb.getReference()));
  ASSERT_EQ(2, eb.getNumOfEqu());
  EXPECT_EQ(296.0, eb.getTemperature(1));
  EXPECT_NEAR(3.0, DataTest::polynomialValue(eb.getEquation(0), 296.0), 1e-6);
  EXPECT_NEAR(3.0, DataTest::polynomialValue(eb.getEquation(1), 296.0), 1e-6);
  EXPECT_GT(run().value(Q600, P::PERCENT_ELONGATION, 0, 0, 233.0), 3.0);
  EXPECT_GT(run().value(Q600, P::PERCENT_ELONGATION, 0, 0, 353.16), 4.0);
}

}  // namespace
