// The Iupital grades of zDefineAcetalsP67, the unfilled A10-03 and A25-03
// and the carbon fiber filled ET-20, ET-25 and ET-35 behind separators:
// records and counts, sources and versions of the maker's properties guide
// and catalogue, A10-03's melting point mended, values to ISO,
// resistivities, the expansion alike in every direction with the density
// along it and A25-03's dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP51_Support.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace AcetalsTest;

constexpr long A10 = 12054, A25 = 12055, ET20 = 18813, ET25 = 12061, ET35 = 18814;
constexpr int EL = P::PERCENT_ELONGATION;
const double UNDEFINED = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;

const Run& run() { return classRun(67, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",          0, 0,      0,         0,  0},
    {A10,  "Iupital A10-03", 0, 457.15, 0,         10, 8},
    {A25,  "Iupital A25-03", 0, 443.15, 0,         12, 8},
    {-1,   "-----",          0, 0,      0,         0,  0},
    {ET20, "Iupital ET-20",  0, 433.15, UNDEFINED, 10, 6},
    {ET25, "Iupital ET-25",  0, 433.15, UNDEFINED, 10, 8},
    {ET35, "Iupital ET-35",  0, 433.15, UNDEFINED, 10, 8},
};
// clang-format on

const std::string& guide() {
  static const std::string s = str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
  return s;
}

TEST(AcetalsP67_IupitalA10ToET35, AppendsFiveGradesInTwoGroups) {
  expectRecords(run(), RECORDS);
  const std::string ul = str(UserLabels::getULFlammability("HB", "0.8"));
  const struct {
    long uid;
    std::string composition, note;
  } identities[] = {{A10, "non-reinforced acetal POM resin", "melt flow rate of 2.5 g/10 min at $$190C$$"},
                    {A25, "non-reinforced acetal POM resin", "melt flow rate of 14 g/10 min at $$190C$$"},
                    {ET20, "carbon fiber filled, electrically conductive, acetal POM resin",
                     "melt flow rate of 11 g/10 min at $$190C$$, " + ul},
                    {ET25, "carbon fiber filled, electrically conductive, acetal POM resin", ""},
                    {ET35, "carbon fiber filled, electrically conductive, acetal POM resin", ul}};
  for (const auto& r : identities) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ("acetal POM polyoxymethylene", str(m.getOtherNames())) << r.uid;
    EXPECT_EQ(r.composition, str(m.getComposition())) << r.uid;
    EXPECT_EQ(r.note, str(m.getMaterialNote())) << r.uid;
  }
}

// The guide's grades cite it under the default version, their surface
// resistivities under "992"; the catalogue's cite it under "994", but
// ET-35's elongation at the default version.
TEST(AcetalsP67_IupitalA10ToET35, SourcesAndVersions) {
  const std::string deck = str(ReferencesMitsubishi::MITSUBISHI_IUPITAL_SLIDE_DECK),
                    byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {A10, A25, ET20, ET25, ET35}) {
    const bool catalogue = uid == ET20 || uid == ET35;
    int sets = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      EXPECT_EQ(catalogue ? deck : guide(), str(d.getReference()));
      const std::string version = str(d.getAddEditHistoryVersionStr());
      if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) {
        EXPECT_EQ(catalogue ? "994" : "992", version);
      } else if (uid == ET35 && p == EL) {
        EXPECT_EQ(byDefault, version);
      } else {
        EXPECT_EQ(catalogue ? "994" : byDefault, version);
      }
      ++sets;
    });
    EXPECT_GT(sets, 0) << uid;
  }
  EXPECT_EQ("948", byDefault);
}

// The guide gives A10-03 a melting point of 184 C, high for a copolymer
// (165 to 172 C) and above A25-03's 170 C, but its own: kept.
TEST(AcetalsP67_IupitalA10ToET35, MeltingPointOfA10IsTheGuides) {
  EXPECT_EQ(TempConversion::convertCtoK(184), run().byId(A10).getTmp());
  EXPECT_EQ(TempConversion::convertCtoK(170), run().byId(A25).getTmp());
}

// Values to ISO: modulus, yield strength (ET-20 the tensile strength at
// break instead), elongation at break at orientation 0, flexural values.
TEST(AcetalsP67_IupitalA10ToET35, ValuesToIso) {
  const struct {
    long uid;
    double e, s, el, fs, fm;
  } grades[] = {{A10, 2.9, 67, 35, 94, 2.75},
                {A25, 3.05, 69, 35, 98, 2.95},
                {ET20, 2.7, 45, 4, 70, 2.4},
                {ET25, 2.4, 51, 10, 80, 2.4},
                {ET35, 2.7, 51, 7.5, 86, 2.7}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    if (g.uid == ET20) {
      EXPECT_EQ(nullptr, run().find(g.uid, P::YIELD_STRENGTH, 0));
      EXPECT_EQ(g.s, run().value(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
      EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK),
                run().orientationLabel(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    } else {
      EXPECT_EQ(g.s, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
      EXPECT_EQ("ISO(527)ISO", str(run().at(g.uid, P::YIELD_STRENGTH, 0).note));
    }
    EXPECT_EQ(g.el, run().value(g.uid, EL, 0, 0, 293.15));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(g.uid, EL, 0, 0));
    EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(g.uid, EL, 0, 0).note));
    EXPECT_EQ(g.fs, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("ISO 178", run().phaseLabel(g.uid, P::FLEXURAL_STRENGTH, 0));
  }
}

// Surface resistivities, and the volume resistivity stored twice at phase
// level (not for ET-20): noted as calculated for the conductivity but for
// ET-35's, noted to IEC 60093 alone; the conductivity reads as the
// reciprocal.
TEST(AcetalsP67_IupitalA10ToET35, Resistivities) {
  const struct {
    long uid;
    double surface, volume;
  } grades[] = {{A10, 1e16, 1e12}, {A25, 1e16, 1e12}, {ET20, 60, NAN}, {ET25, 80, 0.3}, {ET35, 0.8, 0.3}};
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.surface, run().value(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ("IEC(60093)IEC", str(run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    if (std::isnan(g.volume)) {
      EXPECT_EQ(nullptr, run().find(g.uid, R, 0));
      EXPECT_EQ(nullptr, run().find(g.uid, C, 0));
      continue;
    }
    EXPECT_NEAR(g.volume, run().value(g.uid, R, 0, -1, 293.15), 1e-9 * g.volume);
    EXPECT_NEAR(1 / g.volume, run().value(g.uid, C, 0, -1, 293.15), 1e-9 / g.volume);
    EXPECT_EQ(str(run().at(g.uid, R, 0).getEquation(0)), str(run().at(g.uid, C, 0).getEquation(0)));
    EXPECT_EQ("IEC(60093)IEC", str(run().at(g.uid, R, 0).note));
    const std::string want = g.uid == ET35 ? std::string("IEC(60093)IEC")
                                           : str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                                                 P::ELECTRICAL_CONDUCTIVITY, "IEC(60093)IEC"));
    EXPECT_EQ(want, str(run().at(g.uid, C, 0).note));
  }
}

// The expansion of 110e-6 1/K in every direction from 293 to 363.16 K (to
// 12 decimals in the catalogue's texts), dL/L zero at 293 K, and the
// density 1.41 at 293 K carried through it within 5e-6.
TEST(AcetalsP67_IupitalA10ToET35, ExpansionAndDensity) {
  const double t0 = ReferencesMitsubishi::IUPITAL_MIN_T, t1 = ReferencesMitsubishi::IUPITAL_MAX_T;
  EXPECT_EQ(293.0, t0);
  EXPECT_EQ(363.16, t1);
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  for (long uid : {A10, A25, ET20, ET25, ET35}) {
    SCOPED_TRACE(uid);
    const bool catalogue = uid == ET20 || uid == ET35;
    for (int o = 0; o < 3; ++o) {
      for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
        const BlockOfData& d = run().at(uid, p, 0, o);
        EXPECT_EQ(str(labels[o]), run().orientationLabel(uid, p, 0, o)) << p;
        EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
        EXPECT_EQ(t0, d.getTemperature(0)) << p;
        EXPECT_EQ(t1, d.getTemperature(1)) << p;
        if (p != P::DL_L) {
          EXPECT_EQ(catalogue ? "1.100000000000E-04" : "1.10000000E-04", str(d.getEquation(0))) << p;
        }
      }
      EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, o, 293), 1e-12);
      EXPECT_NEAR(1.1e-4 * 70.16, run().value(uid, P::DL_L, 0, o, t1), 1e-9);
    }
    EXPECT_EQ(nullptr, run().find(uid, P::MTE, 0, 3));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
              str(run().at(uid, P::DENSITY, 0).note));
    EXPECT_NEAR(1.41, run().value(uid, P::DENSITY, 0, -1, 293), 1e-6);
    for (double t = t0; t <= t1; t += 7) {
      const double grown = 1 + run().value(uid, P::DL_L, 0, 2, t);
      EXPECT_NEAR(1.41 / (grown * grown * grown), run().value(uid, P::DENSITY, 0, -1, t), 5e-6) << t;
    }
  }
}

// A25-03's permittivity 3.9 and dissipation factor from 0.002 at 100 Hz to
// 0.007 at 1 MHz, at 23 C.
TEST(AcetalsP67_IupitalA10ToET35, DielectricLinesOfA25) {
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(3.9, run().value(A25, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-9) << f;
  }
  EXPECT_NEAR(0.002, run().value(A25, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-6);
  EXPECT_NEAR(0.007, run().value(A25, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-6);
  EXPECT_EQ(3, run().at(A25, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
  EXPECT_EQ(TempConversion::convertCtoK(23), run().at(A25, P::DISSIPATION_FACTOR, 0, 0).getRefTemperatureK());
  EXPECT_EQ(nullptr, run().find(A10, P::DISSIPATION_FACTOR, 0, 0));
}

}  // namespace
