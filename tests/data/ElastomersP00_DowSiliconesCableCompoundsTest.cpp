// The first Dow silicones and semiconductive cable compounds
// (zDefineElastomersP00): the records and separators in order, the cable
// compounds' data sheets and shared resistivity curves, the encapsulants'
// expansion, dielectric and viscosity sets through their stated values, and
// the records that depart from the common layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr long START = 5;  // away from 0: the class appends from any index
constexpr int RECORDS = 26;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY;

const Elastomers& run() {
  static const Elastomers n(classNames(0, 0), START, RECORDS);
  return n;
}

// The unique ID of each position (-1 for a separator).
const long IDS[RECORDS] = {11531, -1,    11537, 11550, 11538, 11542, 11539, 11540, 11546, 11547, 11541, -1,    11548,
                           11549, 11545, 11544, 11543, -1,    11501, -1,    11510, 11489, 823,   11511, 11512, 11490};

TEST(ElastomersP00_DowSiliconesCableCompounds, AppendsTwentySixRecordsInOrder) {
  ASSERT_EQ(START + RECORDS, run().end());
  expectRecords(run(), std::vector<long>(IDS, IDS + RECORDS), [](const Material& m) {
    const bool cable = str(m.getComposition()) == "semiconductive vulcanizable compound";
    EXPECT_EQ(cable ? "C" : "Si", str(m.getElementFamily()));
    EXPECT_EQ(cable ? 0 : 91, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(cable, str(m.getFullName()).find("DOW ENDURANCE HFD") == 0);
  });
  int cables = 0;
  for (int i = 2; i <= 16; ++i)
    cables += str(run().record(i).getComposition()) == "semiconductive vulcanizable compound";
  EXPECT_EQ(14, cables);
  EXPECT_EQ("DOW CORNING 997 Varnish", str(run().record(0).getFullName()));
  EXPECT_EQ("DOW SYLGARD 182", str(run().record(RECORDS - 1).getFullName()));
}

// A cable compound's data sheet: tensile strength (MPa), elongation (%),
// density, and the breakpoints of its resistivity curve (K).
struct CableCompound {
  long uid;
  double tensile, elongation, density;
  std::vector<double> breaks;
};

const CableCompound CABLE[] = {
    {11537, 16.5, 260, 1.12, {293, 403.16}},      {11550, 16.5, 200, 1.11, {293, 403.16}},
    {11538, 16.9, 320, 1.09, {293, 403.16}},      {11542, 16.9, 320, 1.09, {293, 403.16}},
    {11539, 11.7, 320, 1.16, {293, 363, 383.16}}, {11540, 14.5, 200, 1.15, {293, 403.16}},
    {11546, 14.5, 200, 1.14, {293, 403.16}},      {11547, 14.5, 200, 1.14, {293, 403.16}},
    {11541, 18.6, 200, 1.15, {293, 403.16}},      {11548, 15.9, 300, 1.1, {293, 403.16}},
    {11549, 15.9, 300, 1.1, {293, 403.16}},       {11545, 14.1, 300, 1.05, {293, 403.16}},
    {11544, 16.9, 300, 1.09, {293, 363, 403.16}}, {11543, 21.0, 200, 1.1, {293, 363.16}},
};

// Shield compounds must stay below 500 ohm-m up to their emergency
// temperature (the AEIC and ICEA limit for insulation shields); a carbon-black
// filled compound's resistivity is higher hot than at room temperature, as
// the matrix expands (it may pass a maximum near the matrix's melting).
constexpr double SHIELD_LIMIT_OHM_M = 500;

TEST(ElastomersP00_DowSiliconesCableCompounds, CableCompoundDataSheets) {
  for (const CableCompound& c : CABLE) {
    SCOPED_TRACE(c.uid);
    const Material& m = run().byId(c.uid);
    EXPECT_EQ("semiconductive vulcanizable compound", str(m.getComposition()));
    EXPECT_NEAR(c.tensile, valueOf(run(), c.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296), 1e-12);
    EXPECT_NEAR(c.elongation, valueOf(run(), c.uid, P::PERCENT_ELONGATION, 0, 0, 296), 1e-12);
    EXPECT_EQ("at break", run().orientationLabel(c.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_NEAR(c.density, valueOf(run(), c.uid, P::DENSITY, 0, -1, 296), 1e-12);
    const BlockOfData& rho = run().at(c.uid, RES, 0);
    ASSERT_EQ((int)c.breaks.size() - 1, rho.getNumOfEqu());
    for (int k = 0; k < (int)c.breaks.size(); ++k) EXPECT_EQ(c.breaks[k], rho.getTemperature(k)) << k;
    EXPECT_EQ(0.0, rho.getRefTemperatureK());
    const double atRoom = valueAt(rho, RES, 293);
    for (double t = 295; t <= c.breaks.back(); t += 2) {
      EXPECT_GT(valueAt(rho, RES, t), atRoom) << t;
      EXPECT_LT(valueAt(rho, RES, t), SHIELD_LIMIT_OHM_M) << t;
    }
    EXPECT_GT(atRoom, 0.0);
    EXPECT_EQ(1, expectConductivityMirrorsResistivity(m));
    EXPECT_EQ(c.uid == 11545 ? 7 : 5, countSets(m).curves + countSets(m).singles);
  }
}

// Grades of one base compound share their resistivity text, but each
// record holds its own curve.
TEST(ElastomersP00_DowSiliconesCableCompounds, SharedResistivityCurvesAreIdentical) {
  const std::vector<std::vector<long>> shared = {{11537, 11550}, {11538, 11542}, {11540, 11546, 11547}, {11548, 11549}};
  for (const auto& group : shared)
    for (long uid : group) {
      EXPECT_TRUE(sameCurve(run().at(group[0], RES, 0), run().at(uid, RES, 0))) << uid;
      if (uid != group[0]) {
        EXPECT_NE(&run().at(group[0], RES, 0), &run().at(uid, RES, 0)) << uid;
      }
    }
  EXPECT_FALSE(sameCurve(run().at(11537, RES, 0), run().at(11538, RES, 0)));
  EXPECT_EQ(3, (int)run().at(11538, RES, 0).getEquationType());
  EXPECT_EQ(0, (int)run().at(11537, RES, 0).getEquationType());
}

// The two-segment curves run continuously into their constant above 363 K.
TEST(ElastomersP00_DowSiliconesCableCompounds, ResistivityStepsAreContinuous) {
  const struct {
    long uid;
    double constant;
  } steps[] = {{11539, 0.5}, {11544, 0.4}};
  for (const auto& s : steps) {
    const BlockOfData& d = run().at(s.uid, RES, 0);
    EXPECT_NEAR(s.constant, DataTest::polynomialValue(d.getEquation(0), 363), 1e-6) << s.uid;
    EXPECT_NEAR(s.constant, valueAt(d, RES, 380), 1e-15) << s.uid;
  }
}

// The standards and notes of the cable compounds that depart from ASTM
// D638 and D991: HFDB-0801 BK EC with its modulus, D412 elongation and melt
// viscosity, HFDK-0587 BK tested to IEC, HFDA-0693 BK to 110 C only.
TEST(ElastomersP00_DowSiliconesCableCompounds, CableCompoundDepartures) {
  EXPECT_EQ("ASTM D638", run().phaseLabel(11537, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ASTM D412", run().phaseLabel(11545, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("at break, ASTM(D412)ASTM", givenNote(run().at(11545, P::PERCENT_ELONGATION, 0, 0)));
  EXPECT_NEAR(0.165, valueOf(run(), 11545, P::ELASTIC_MODULUS, 0, -1, 296), 1e-12);
  const BlockOfData& eta = run().at(11545, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_NEAR(398.15, eta.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(1.9e3, valueAt(eta, P::APPARENT_VISCOSITY, 180), 0.05e3);
  EXPECT_NEAR(4.2e2, valueAt(eta, P::APPARENT_VISCOSITY, 1800), 0.1e2);
  EXPECT_EQ("IEC 60811-1-1", run().phaseLabel(11543, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("at break, IEC(60811-1-1)IEC", givenNote(run().at(11543, P::PERCENT_ELONGATION, 0, 0)));
  const std::string iec = str(run().at(11543, RES, 0).getNote());
  EXPECT_NE(std::string::npos, iec.find("IEC(60093)IEC, data given at $$23C$$ and $$90C$$"));
  const std::string toHundredTen = str(run().at(11539, RES, 0).getNote());
  EXPECT_NE(std::string::npos, toHundredTen.find("values on cables are 2 to 8 times higher, ASTM(D991)ASTM"));
  EXPECT_NE(std::string::npos, toHundredTen.find("$$110C$$"));
  EXPECT_EQ(0u, str(run().at(11537, RES, 0).getNote()).find("limited data, cured 15 minutes at $$175C$$"));
  for (long uid : {11550L, 11538L, 11548L, 11544L})
    EXPECT_EQ("12706 / 11017",
              str(run().byId(uid).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)9)))
        << uid;
  for (long uid : {11542L, 11549L})
    EXPECT_EQ("12706 / 11017 / 18890",
              str(run().byId(uid).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)9)))
        << uid;
}

// Every silicone's resistivity is stored again as conductivity; the
// varnish's at two orientations.
TEST(ElastomersP00_DowSiliconesCableCompounds, SiliconeConductivityMirrorsResistivity) {
  const struct {
    long uid;
    int sets;
  } pairs[] = {{11531, 2}, {11501, 1}, {11510, 1}, {11489, 1}, {823, 1}, {11511, 1}, {11512, 1}, {11490, 1}};
  for (const auto& p : pairs) EXPECT_EQ(p.sets, expectConductivityMirrorsResistivity(run().byId(p.uid))) << p.uid;
  EXPECT_EQ("as-supplied, calculated as the reciprocal of the resistivity", givenNote(run().at(11531, COND, 0, 0)));
  EXPECT_NEAR(1.0e14, valueAt(run().at(11531, RES, 0, 1), RES, 296), 1);
  EXPECT_EQ(RECIPROCAL, givenNote(run().at(11510, COND, 0)));
}

TEST(ElastomersP00_DowSiliconesCableCompounds, ExpansionSetsFollowTheStatedCoefficient) {
  const Expansion sets[] = {
      {11510, 2.0e-4, 1.62105, 273, 343.16, 3e-5},
      {11489, 2.25e-4, 1.5857, 273, 343.16, 3e-5},
      {11511, 2.75e-4, 1.3837, 273, 343.16, 3e-5},
      {11490, 3.25e-4, 1.03, 273, 343.16, 3e-5},
  };
  for (const Expansion& e : sets) expectExpansion(run(), e);
  EXPECT_EQ(nullptr, run().find(11512, P::DL_L, 0));
  EXPECT_EQ("estimated, cured material", givenNote(run().at(11512, P::DENSITY, 0)));
}

// SYLGARD 165 keeps its source's expansion: from 267 K, the mean
// coefficient apart from the slope of dL/L, and the density from the other
// data sheet.
TEST(ElastomersP00_DowSiliconesCableCompounds, Sylgard165KeepsItsMeasuredExpansion) {
  EXPECT_EQ(267.0, run().at(823, P::DL_L, 0).getTemperature(0));
  EXPECT_NEAR(0.0, valueOf(run(), 823, P::DL_L, 0, -1, 293), 1e-6);
  EXPECT_NEAR(2.281154e-4, valueOf(run(), 823, P::CTE, 0, -1, 300), 1e-12);
  EXPECT_NEAR(2.344918e-4, valueOf(run(), 823, P::MTE, 0, -1, 300), 1e-12);
  EXPECT_NEAR(1.56997, valueOf(run(), 823, P::DENSITY, 0, -1, 293), 1e-5);
  EXPECT_NE(run().at(823, P::DENSITY, 0).getReference(), run().at(823, P::DL_L, 0).getReference());
  EXPECT_EQ(run().at(823, P::CTE, 0).getReference(), run().at(823, P::MTE, 0).getReference());
  EXPECT_EQ(nullptr, run().find(823, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(823, P::VISCOSITY, 1, 0));
}

TEST(ElastomersP00_DowSiliconesCableCompounds, DielectricPairsPassThroughTheStatedValues) {
  const DielectricPair pairs[] = {
      {11531, 0, 25, {100, 1e5}, {3.10, 2.98}, {0.010, 0.007}},
      {11531, 1, 25, {100, 1e5}, {3.20, 3.10}, {0.020, 0.010}},
      {11501, 0, 23, {100, 1e5}, {7.35, 7.27}, {0.0373, 0.0041}},
      {11510, 0, 23, {100, 1e5}, {3.51, 3.45}, {0.0047, 0.00118}},
      {11489, 0, 23, {100, 1e5}, {3.33, 3.28}, {0.0078, 0.0009}},
      {823, 0, 23, {100, 1e5}, {3.20, 3.15}, {0.008, 0.002}},
      {11511, 0, 23, {100, 1e5}, {2.54, 2.50}, {0.002, 0.0002}},
      {11512, 0, 23, {100, 1e5}, {3.53, 3.45}, {0.0038, 0.0008}},
      {11490, 0, 23, {100, 1e5}, {2.65, 2.65}, {0.0005, 0.0005}},
  };
  for (const DielectricPair& g : pairs) expectDielectricPair(run(), g);
  EXPECT_EQ("IEC 60250", run().phaseLabel(823, DK, 0));
  EXPECT_EQ("unknown method", run().phaseLabel(11490, DK, 0));
  EXPECT_EQ("cured 6 h at $$200C$$, after 24 h in distilled water", run().phaseLabel(11531, DF, 1));
}

// The varnish's phase 1 means a different condition in each property.
TEST(ElastomersP00_DowSiliconesCableCompounds, PhasesAreNumberedPerProperty) {
  EXPECT_EQ("after 24 h in distilled water", run().phaseLabel(11531, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ("liquid", run().phaseLabel(11531, P::DENSITY, 1));
  EXPECT_EQ("", str(run().at(11531, P::DENSITY, 1).getReference()));
  EXPECT_NEAR(1.0e13, valueOf(run(), 11531, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1, 296), 1);
}

TEST(ElastomersP00_DowSiliconesCableCompounds, TwoPartViscosities) {
  expectPartViscosities(run(), 11510, {"part A", "part B", "mixed"}, {6.0, 3.73, 4.865});
  expectPartViscosities(run(), 11489, {"part A", "part B"}, {8.925, 9.175});
  expectPartViscosities(run(), 11511, {"part A", "part B", "mixed"}, {3.16, 1.11, 2.135});
  expectPartViscosities(run(), 11512, {"part A", "part B", "mixed"}, {2.65, 1.5, 2.361});
  expectPartViscosities(run(), 11490, {"part A", "mixed"}, {5.475, 4.575});
  EXPECT_EQ("992", str(run().at(11490, P::VISCOSITY, 1, 1).getAddEditHistoryVersionStr()));
}

// SYLGARD 182's refractive index carries its wavelength; it is the only
// set of the class with a second number.
TEST(ElastomersP00_DowSiliconesCableCompounds, RefractiveIndexCarriesItsWavelength) {
  const BlockOfData& n = run().at(11490, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_TRUE(n.isSinglePointData());
  EXPECT_NEAR(1.41, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 296), 1e-12);
  EXPECT_EQ(633.0, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("measured in air", run().phaseLabel(11490, P::REFRACTIVE_INDEX_VS_T, 0));
  int withWavelength = 0;
  for (int i = 0; i < RECORDS; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData& d) {
      if (d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() < 1e9) ++withWavelength;
    });
  EXPECT_EQ(1, withWavelength);
}

}  // namespace
