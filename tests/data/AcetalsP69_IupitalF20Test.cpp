// The Iupital F20 grades of zDefineAcetalsP69, F20-05, F20-54, F20-61,
// F20-55R2, F20-73R1 and F20-73R2: records and counts, identities, sources
// and versions, data-set identifiers, F20-54's and F20-61's curves over
// temperature those of F20-05 scaled to their room-temperature values, the
// resistivities, the expansion alike in every direction with the density
// along it and the dielectric lines in both of their forms.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace AcetalsTest;

constexpr long F05 = 12665, F54 = 12048, F61 = 12049, R55 = 18830, R73_1 = 12053, R73_2 = 12063;
constexpr int YS = P::YIELD_STRENGTH, FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(69, 6); }

// clang-format off
const Record RECORDS[] = {
    {F05,   "Iupital F20-05",   0, 0,      0, 15, 5},
    {F54,   "Iupital F20-54",   0, 439.15, 0, 13, 5},
    {F61,   "Iupital F20-61",   0, 439.15, 0, 13, 5},
    {R55,   "Iupital F20-55R2", 0, 439.15, 0, 0,  5},
    {R73_1, "Iupital F20-73R1", 0, 439.15, 0, 12, 8},
    {R73_2, "Iupital F20-73R2", 0, 439.15, 0, 12, 9},
};
// clang-format on

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}

// The six grades in order, no separator; F20-05, F20-54 and F20-61 share
// their melt flow note, F20-55R2's note is the UL rating HB at 0.8 mm
// alone and the notes of F20-73R1 and F20-73R2 open with it.
TEST(AcetalsP69_IupitalF20, AppendsTheSixF20Grades) {
  expectRecords(run(), RECORDS);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NE(str(Material::BREAK_STRING), str(run().record(i).getFullName())) << i;
    EXPECT_EQ("acetal POM polyoxymethylene", str(run().record(i).getOtherNames())) << i;
  }
  EXPECT_EQ("medium viscosity, non-reinforced acetal POM resin", str(run().byId(F05).getComposition()));
  for (long uid : {F54, F61, R55, R73_1}) {
    EXPECT_EQ("non-reinforced acetal POM resin", str(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ("lubricated acetal POM resin", str(run().byId(R73_2).getComposition()));
  const std::string flow = str(run().byId(F05).getMaterialNote()), ul = str(UserLabels::getULFlammability("HB", "0.8"));
  EXPECT_EQ(0u, flow.find("melt flow rate of 9 g/10 min"));
  for (long uid : {F54, F61}) {
    EXPECT_EQ(flow, str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ(ul, str(run().byId(R55).getMaterialNote()));
  const std::string r1 = str(run().byId(R73_1).getMaterialNote()), r2 = str(run().byId(R73_2).getMaterialNote());
  EXPECT_EQ(0u, r1.find(ul + ", melt flow rate of 9.1 g/10 min"));
  EXPECT_EQ(ul + r1.substr(r1.find(", breakdown strength")), r2);
}

// The data-set identifiers of the phase-level, orientation and pair sets.
TEST(AcetalsP69_IupitalF20, DataSetIdentifiers) {
  const struct {
    long uid;
    int p, o;
    const char* id;
  } ids[] = {{F05, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, "12665|50|0|-1"},
             {F05, EL, 0, "12665|29|0|0"},
             {F54, P::DL_L, 1, "12048|0|0|1"},
             {R55, EL, 1, "18830|29|0|1"},
             {R73_2, P::ELECTRICAL_CONDUCTIVITY, -1, "12063|10|0|-1"}};
  for (const auto& c : ids) {
    EXPECT_EQ(c.id, str(run().at(c.uid, c.p, 0, c.o).getDatasetUniqueIdentifierStr())) << c.uid;
  }
}

// Which source each set cites under which version: the surface
// resistivities the guide's at "992"; the curves over temperature the
// guide's at the default version and "994"; the expansion and density of
// F20-05 to F20-73R1 and F20-05's values and dielectric lines the
// datasheet's; the elongations of F20-55R2 to F20-73R2, F20-55R2's values
// and the dielectric lines of F20-73R1 and F20-73R2 the catalogue's at
// "994"; the rest the guide's at the default version.
TEST(AcetalsP69_IupitalF20, SourcesAndVersions) {
  const std::string sheet = str(ReferencesMitsubishi::MITSUBISHI_IUPITAL_DATASHEET),
                    deck = str(ReferencesMitsubishi::MITSUBISHI_IUPITAL_SLIDE_DECK),
                    byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (const Record& row : RECORDS) {
    const long uid = row.uid;
    int sets = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      ++sets;
      const bool dielectric = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
      const bool expansion = p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY;
      const bool overTemperature = !d.isSinglePointData() && (p == YS || p == FM || p == FS);
      const bool fromDeck =
          uid == R55 || (p == EL && uid != F05 && uid != F54 && uid != F61) || (dielectric && uid != F05);
      const bool fromSheet = (expansion && uid != R73_2) ||
                             (uid == F05 && (p == P::ELASTIC_MODULUS || p == EL || p == P::ELECTRICAL_RESISTIVITY ||
                                             p == P::ELECTRICAL_CONDUCTIVITY || dielectric));
      EXPECT_EQ(fromDeck ? deck : fromSheet ? sheet : guide(), str(d.getReference()));
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992"
                : fromDeck                             ? "994"
                : overTemperature                      ? byDefault + " 994"
                                                       : byDefault,
                str(d.getAddEditHistoryVersionStr()));
    });
    EXPECT_EQ(row.curves + row.singles, sets) << uid;
  }
}

// F20-55R2 has its five single values and nothing else; F20-05 to F20-61
// one elongation (at break, orientation 0), the others two (at yield at
// orientation 0, at break at orientation 1).
TEST(AcetalsP69_IupitalF20, SingleValuesAndElongations) {
  const struct {
    long uid;
    double yield, atYield, atBreak, flexStrength, flexModulus;
  } rows[] = {{R55, 62, 7.5, 26, 90, 2.7}, {R73_1, NAN, 8.5, 30, 91, 2.61}, {R73_2, 63, 9, 30, 89, 2.6}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    expectSingleOrNone(run(), r.uid, YS, -1, r.yield);
    EXPECT_EQ(r.atYield, run().value(r.uid, EL, 0, 0, 293.15));
    EXPECT_EQ(r.atBreak, run().value(r.uid, EL, 0, 1, 293.15));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(r.uid, EL, 0, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(r.uid, EL, 0, 1));
    EXPECT_EQ(r.flexStrength, run().value(r.uid, FS, 0, -1, 293.15));
    EXPECT_EQ(r.flexModulus, run().value(r.uid, FM, 0, -1, 293.15));
  }
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::ELECTRICAL_RESISTIVITY, (int)P::SURFACE_ELECTRICAL_RESISTIVITY,
                (int)P::DENSITY}) {
    EXPECT_EQ(nullptr, run().find(R55, p, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(R55, P::DL_L, 0, 0));
  EXPECT_EQ(nullptr, run().find(R55, P::DISSIPATION_FACTOR, 0, 0));
  for (long uid : {F05, F54, F61}) {
    EXPECT_EQ(30.0, run().value(uid, EL, 0, 0, 293.15)) << uid;
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, EL, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
  }
  EXPECT_EQ(0.0, run().byId(F05).getTmp());
}

// F20-54's and F20-61's curves over temperature are F20-05's with every
// coefficient times one ratio (yield strength 62/64 and 63/64, flexural
// modulus 2.5/2.6, flexural strength 88/90), F20-61's flexural texts
// F20-54's; every two-segment curve meets at its inner breakpoint; the
// yield strengths give 63.93, 61.93 and 62.93 MPa at 293.15 K.
TEST(AcetalsP69_IupitalF20, CurvesScaledFromF20_05) {
  const struct {
    long uid;
    int p;
    double ratio;
  } scaled[] = {{F54, YS, 62.0 / 64}, {F61, YS, 63.0 / 64}, {F54, FM, 2.5 / 2.6},
                {F61, FM, 2.5 / 2.6}, {F54, FS, 88.0 / 90}, {F61, FS, 88.0 / 90}};
  for (const auto& c : scaled) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.p);
    const BlockOfData &base = run().at(F05, c.p, 0), &d = run().at(c.uid, c.p, 0);
    ASSERT_EQ(base.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(base.getTemperature(k), d.getTemperature(k)) << k;
    }
    for (double t = base.getTemperature(0); t <= base.getTemperature(d.getNumOfEqu()); t += 5) {
      const double want = c.ratio * run().value(F05, c.p, 0, -1, t);
      EXPECT_NEAR(want, run().value(c.uid, c.p, 0, -1, t), 1e-8 * std::abs(want)) << t;
    }
  }
  for (int p : {FM, FS}) {
    const BlockOfData &a = run().at(F54, p, 0), &b = run().at(F61, p, 0);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << p << " " << k;
    }
  }
  for (long uid : {F05, F54, F61}) {
    for (const auto& j : {std::make_pair(FM, 313.0), std::make_pair(FS, 338.0)}) {
      const BlockOfData& d = run().at(uid, j.first, 0);
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(j.second, d.getTemperature(1));
      const double left = DataTest::polynomialValue(d.getEquation(0), j.second),
                   right = DataTest::polynomialValue(d.getEquation(1), j.second);
      EXPECT_NEAR(left, right, 1e-5 * left) << uid << " " << j.first;
    }
  }
  const std::pair<long, double> yields[] = {{F05, 63.93}, {F54, 61.93}, {F61, 62.93}};
  for (const auto& y : yields) {
    EXPECT_NEAR(y.second, run().value(y.first, YS, 0, -1, 293.15), 0.005) << y.first;
  }
}

// The resistivities: 1e12 ohm-m (conductivity 1e-12) but F20-61's 1e11,
// the surface resistivity 1e16 ohm but F20-61's 1e13.
TEST(AcetalsP69_IupitalF20, Resistivities) {
  for (long uid : {F05, F54, F61, R73_1, R73_2}) {
    const double volume = uid == F61 ? 1e11 : 1e12;
    EXPECT_EQ(uid == F61 ? 1e13 : 1e16, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    EXPECT_NEAR(volume, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e-9 * volume) << uid;
    EXPECT_NEAR(1 / volume, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-9 / volume) << uid;
    EXPECT_EQ(str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
              str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)))
        << uid;
  }
}

// The expansion of 110e-6 1/K in every direction from 293 to 363.16 K,
// dL/L zero at 293 K and 7.7176e-3 at 363.16 K; the density 1.410 at
// 293 K and 1.378 at 363.16 K, F20-73R2's text within 5e-6 of the others'.
TEST(AcetalsP69_IupitalF20, ExpansionAndDensity) {
  const double t0 = ReferencesMitsubishi::IUPITAL_MIN_T, t1 = ReferencesMitsubishi::IUPITAL_MAX_T;
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  int bounded = 0;
  for (long uid : {F05, F54, F61, R73_1, R73_2}) {
    SCOPED_TRACE(uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int o, const BlockOfData& d) {
      if (p != P::DL_L && p != P::MTE && p != P::CTE && p != P::DENSITY) return;
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(t0, d.getTemperature(0)) << p;
      EXPECT_EQ(363.16, d.getTemperature(1)) << p;
      if (p != P::DENSITY) {
        EXPECT_EQ(str(labels[o]), run().orientationLabel(uid, p, 0, o)) << p;
      }
      ++bounded;
    });
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, o, t0), 1e-12) << o;
      EXPECT_NEAR(7.7176e-3, run().value(uid, P::DL_L, 0, o, t1), 1e-9) << o;
      for (double t : {t0, 330.0, t1}) {
        EXPECT_NEAR(1.1e-4, run().value(uid, P::MTE, 0, o, t), 1e-12) << o;
        EXPECT_NEAR(1.1e-4, run().value(uid, P::CTE, 0, o, t), 1e-12) << o;
      }
    }
    EXPECT_NEAR(1.410, run().value(uid, P::DENSITY, 0, -1, t0), 5e-4);
    EXPECT_NEAR(1.378, run().value(uid, P::DENSITY, 0, -1, t1), 5e-4);
    for (double t = t0; t <= t1; t += 5) {
      const double grown = 1 + run().value(uid, P::DL_L, 0, 2, t);
      EXPECT_NEAR(1.41 / (grown * grown * grown), run().value(uid, P::DENSITY, 0, -1, t), 5e-6) << t;
      EXPECT_NEAR(run().value(F05, P::DENSITY, 0, -1, t), run().value(uid, P::DENSITY, 0, -1, t), 5e-6) << t;
    }
  }
  EXPECT_EQ(50, bounded);
  EXPECT_NE(str(run().at(F05, P::DENSITY, 0).getEquation(0)), str(run().at(R73_2, P::DENSITY, 0).getEquation(0)));
}

// The dielectric lines at 23 C from 100 Hz to 1 MHz: the permittivity 3.9,
// the dissipation factor 0.0020 at 100 Hz and 0.0070 at 1 MHz, F20-05's in
// ln-ln, F20-73R1's and F20-73R2's linear in ln f; F20-54 and F20-61 have
// none.
TEST(AcetalsP69_IupitalF20, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (long uid : {F05, R73_1, R73_2}) {
    SCOPED_TRACE(uid);
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ("IEC 60250", run().phaseLabel(uid, p, 0));
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      EXPECT_EQ(100.0, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(1));
      EXPECT_EQ(str(run().at(F05, DK, 0, 0).note), str(d.note));
    }
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(uid, DK, 0, 0).getEquationType());
    EXPECT_EQ(uid == F05 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN : EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X,
              run().at(uid, DF, 0, 0).getEquationType());
    for (double f = 100; f <= 1e6; f *= 10) {
      EXPECT_NEAR(3.9, run().value(uid, DK, 0, 0, f), 1e-9) << f;
    }
    EXPECT_NEAR(0.0020, run().value(uid, DF, 0, 0, 100), 5e-6);
    EXPECT_NEAR(0.0070, run().value(uid, DF, 0, 0, 1e6), 5e-6);
  }
  for (long uid : {F54, F61}) {
    EXPECT_EQ(nullptr, run().find(uid, DF, 0, 0)) << uid;
  }
}

}  // namespace
