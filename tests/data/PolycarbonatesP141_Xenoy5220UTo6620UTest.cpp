// SABIC's XENOY PC/PBT blends of the data sheet: XENOY 5220U, 5720, 5720U,
// 6370, 6620 and 6620U (zDefinePolycarbonatesP141): counts, identities, the
// tensile, flexural and expansion sets worded as those of XENOY 1103, 1731,
// 1760E and 1760T, the density lines, XENOY 5720's density, the resistivity
// pairs and the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/PolycarbonatesP119_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long X5220U = 12097, X5720 = 12098, X5720U = 12099, X6370 = 12100, X6620 = 12101, X6620U = 12102,
               X1103 = 12093, X1731 = 12094, X1760E = 12095, X1760T = 12096, X5220 = 12092;

const Polycarbonates& only() {
  static const Polycarbonates n(141, 141, 3, 6);
  return n;
}

// With the class of XENOY 1103 to 5220, whose sets these grades word alike.
const Polycarbonates& run() {
  static const Polycarbonates n(140, 141, 1, 12);
  return n;
}

// The phase and orientation labels of a set of `uid` (orientation 0).
std::string labelsOf(const Polycarbonates& r, long uid, int p) {
  const auto* phase = r.byId(uid).getProperty(p)->getPhase(0);
  return str(phase->getName()) + " / " + str(phase->getOrientation(0)->getName());
}

// Six grades, no separator; their names, blends, glass content and the
// notes' ratings and Vicat temperatures against XENOY 5220's and 1103's.
TEST(PolycarbonatesP141_Xenoy5220UTo6620U, AppendsSixGrades) {
  expectRecordCounts(
      only(), {{X5220U, 10, 5}, {X5720, 2, 8}, {X5720U, 10, 5}, {X6370, 12, 7}, {X6620, 12, 4}, {X6620U, 10, 5}});
  const std::string pcpbt = "PC PBT polycarbonate";
  expectGradeIdentities(only(), {{X5220U, "XENOY 5220U", pcpbt, "PC/PBT blend", 43},
                                 {X5720, "XENOY 5720", pcpbt, "PC/PBT blend", 43},
                                 {X5720U, "XENOY 5720U", pcpbt, "PC/PBT blend", 43},
                                 {X6370, "XENOY 6370", pcpbt, "30% glass reinforced PC/PBT blend", 43, 30},
                                 {X6620, "XENOY 6620", pcpbt, "PC/PBT blend", 43},
                                 {X6620U, "XENOY 6620U", pcpbt, "PC/PBT blend", 43}});
  // 5220U is noted as 5220 but for its Vicat temperature; 5720U and 6620U
  // as 1103 but for theirs.
  const auto vicatOf = [](const Material& model, const char* t) {
    std::string note = str(model.getMaterialNote());
    note.replace(note.find("$$125C$$"), 8, std::string("$$") + t + "C$$");
    return note;
  };
  EXPECT_EQ(vicatOf(run().byId(X5220), "122"), str(only().byId(X5220U).getMaterialNote()));
  EXPECT_EQ(vicatOf(run().byId(X1103), "119"), str(only().byId(X5720U).getMaterialNote()));
  EXPECT_EQ(vicatOf(run().byId(X1103), "123"), str(only().byId(X6620U).getMaterialNote()));
  const std::string n6370 = str(only().byId(X6370).getMaterialNote()),
                    n6620 = str(only().byId(X6620).getMaterialNote());
  EXPECT_EQ(0u, n6370.find(str(UserLabels::getULFlammability("HB", "1.55", "1.5 mm", 140)) +
                           ", Vicat softening temperature (B, 50 N) = $$153C$$, breakdown strength"))
      << n6370;
  EXPECT_EQ(0u, n6620.find(str(UserLabels::getULFlammability("HB", "1.58", "1.5 mm", 75)) + ", breakdown strength"))
      << n6620;
  EXPECT_EQ(0u, str(only().byId(X5720).getMaterialNote()).find("breakdown strength (in air, LL(1.6 mm)LL)"));
}

// The ASTM values, each labelled and worded as XENOY 1103's at 50 mm/min
// or 1760E's at 5 mm/min (XENOY 6370), the flexural ones as 1103's; 6620
// without a tensile modulus.
TEST(PolycarbonatesP141_Xenoy5220UTo6620U, ASTMValues) {
  const struct {
    long uid;
    double yield, elongation, modulus, fs, fm;
  } grades[] = {{X5220U, 53, 120, 2.25, 84, 2.03},   {X5720, 49, 165, 1.72, 68, 1.72},
                {X5720U, 47, 116.6, 1.81, 70, 1.66}, {X6370, 97, 4, 9.75, 150, 5.37},
                {X6620, 43, 175, 0, 64, 1.72},       {X6620U, 43, 145, 1.78, 63, 1.78}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    expectSingleValues(only(), {{g.uid, P::YIELD_STRENGTH, 0, g.yield},
                                {g.uid, P::PERCENT_ELONGATION, 0, g.elongation},
                                {g.uid, P::FLEXURAL_STRENGTH, 0, g.fs},
                                {g.uid, P::FLEXURAL_MODULUS, 0, g.fm}});
    if (g.modulus > 0) {
      expectSingleValues(only(), {{g.uid, P::ELASTIC_MODULUS, 0, g.modulus}});
    } else {
      expectNoSets(only().byId(g.uid), {P::ELASTIC_MODULUS});
    }
    const long tensile = g.uid == X6370 ? X1760E : X1103;
    for (int p :
         {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
      if (p == P::ELASTIC_MODULUS && g.modulus == 0) continue;
      const long model = p == P::FLEXURAL_STRENGTH || p == P::FLEXURAL_MODULUS ? X1103 : tensile;
      EXPECT_EQ(labelsOf(run(), model, p), labelsOf(run(), g.uid, p)) << p;
      EXPECT_EQ(str(run().at(model, p, 0, 0).getNote()), str(run().at(g.uid, p, 0, 0).getNote())) << p;
    }
  }
  for (double t : {250.0, 350.0}) EXPECT_NEAR(53, valueOf(only(), X5220U, P::YIELD_STRENGTH, 0, 0, t), 1e-12) << t;
  const std::string sheet = referenceOf(run(), X1103, P::YIELD_STRENGTH, 0);
  int singles = 0, curves = 0;
  for (int i = 0; i < 6; ++i) {
    const Material& m = only().record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      (d.isSinglePointData() ? singles : curves) += 1;
      EXPECT_EQ(0, q) << m.getUniqueID() << " " << p;
      EXPECT_EQ(sheet, str(d.getReference())) << m.getUniqueID() << " " << p;
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << " " << p;
    });
  }
  EXPECT_EQ(34, singles);
  EXPECT_EQ(56, curves);
}

// The expansion of five grades, worded as 1760T's (to ISO 11359-2) or
// 1731's (to ASTM E831) from 233 K to their upper limit: the weighted mean
// (a + 2 b) / 3, the coefficients of thermal expansion the same, dL/L = MTE
// (T - 293), and the density line of the room-temperature density; 5720
// has none.
TEST(PolycarbonatesP141_Xenoy5220UTo6620U, ExpansionAndDensity) {
  const struct {
    long uid, model;
    double a, b, hi, density, tolerance;
  } grades[] = {{X5220U, X1760T, 9.5e-5, 9.0e-5, 313.16, 1.22, 2.2e-7},
                {X5720U, X1731, 9.75e-5, 1.0e-4, 368.16, 1.17, 1.7e-6},
                {X6370, X1760T, 2.7e-5, 1.1e-4, 313.16, 1.44, 2.2e-7},
                {X6620, X1731, 9.4e-5, 9.8e-5, 313.16, 1.20, 2.2e-7},
                {X6620U, X1731, 9.89e-5, 1.05e-4, 313.16, 1.21, 2.2e-7}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const double a[] = {g.a, g.b, (g.a + 2 * g.b) / 3};
    for (int p : {P::MTE, P::CTE, P::DL_L}) {
      for (int o = 0; o < 3; ++o) {
        const BlockOfData& d = only().at(g.uid, p, 0, o);
        EXPECT_EQ(str(run().at(g.model, p, 0, o).getNote()), str(d.getNote())) << p << " " << o;
        EXPECT_EQ(233, d.getTemperature(0));
        EXPECT_EQ(g.hi, d.getTemperature(1));
        EXPECT_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK());
        for (double t : {233.0, 293.0, g.hi}) {
          const double expected = p == P::DL_L ? a[o] * (t - 293) : a[o];
          EXPECT_NEAR(expected, valueAt(d, p, t), 5e-10) << p << " " << o << " at " << t;
        }
      }
    }
    for (double t : {233.0, 293.0, 300.0, g.hi}) {
      const double dl = valueOf(only(), g.uid, P::DL_L, 0, 2, t), rho = g.density / ((1 + dl) * (1 + dl) * (1 + dl));
      EXPECT_NEAR(rho, valueOf(only(), g.uid, P::DENSITY, 0, -1, t), g.tolerance * rho) << t;
    }
    EXPECT_EQ(str(run().at(g.model, P::DENSITY, 0, -1).getNote()), str(only().at(g.uid, P::DENSITY, 0, -1).getNote()));
  }
  // 6620U's weighted line's constant is 293 times the unrounded mean.
  EXPECT_EQ("1.02966667E-04x - 3.01692333E-02", str(only().at(X6620U, P::DL_L, 0, 2).getEquation(0)));
  EXPECT_NEAR(-4.94e-3, valueOf(only(), X6370, P::DL_L, 0, 2, 233), 1e-5);
  EXPECT_NEAR(1.2200, valueOf(only(), X5220U, P::DENSITY, 0, -1, 293), 5e-5);
  EXPECT_NEAR(1.2404, valueOf(only(), X5220U, P::DENSITY, 0, -1, 233), 5e-5);
  EXPECT_NEAR(1.2133, valueOf(only(), X5220U, P::DENSITY, 0, -1, 313.16), 5e-5);
  EXPECT_EQ("12097|8|0|0", str(only().at(X5220U, P::MTE, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12097|24|0|-1", str(only().at(X5220U, P::DENSITY, 0, -1).getDatasetUniqueIdentifierStr()));
  expectNoSets(only().byId(X5720), {P::MTE, P::CTE, P::DL_L});
}

// XENOY 5720's density and the resistivity pairs of 5720 and 6370 to ASTM
// D257; the dielectric lines of 5720, 6370 and 6620 at 23 C through their
// stated values, 6620's two zones meeting at 100 kHz.
TEST(PolycarbonatesP141_Xenoy5220UTo6620U, ElectricalAndDielectric) {
  for (double t : {250.0, 293.15, 350.0}) EXPECT_NEAR(1.17, valueOf(only(), X5720, P::DENSITY, 0, -1, t), 1e-12) << t;
  EXPECT_TRUE(only().at(X5720, P::DENSITY, 0, -1).isSinglePointData());
  for (const auto& r : {std::make_pair(X5720, 9.5e14), std::make_pair(X6370, 4.8e13)}) {
    expectResistivityPair(only(), r.first, -1, r.second);
    // A phase-level single value's note reads back with the room-temperature
    // remark appended: its stated part leads.
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const std::string stated =
          str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, "ASTM(D257)ASTM"));
      EXPECT_EQ(0u, str(only().at(r.first, p, 0, -1).getNote()).find(stated)) << r.first << " " << p;
    }
  }
  EXPECT_NEAR(1.0526e-15, valueOf(only(), X5720, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-19);
  EXPECT_NEAR(2.0833e-14, valueOf(only(), X6370, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-18);
  EXPECT_EQ("12098|2|0|-1", str(only().at(X5720, P::ELECTRICAL_RESISTIVITY, 0, -1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12098|10|0|-1", str(only().at(X5720, P::ELECTRICAL_CONDUCTIVITY, 0, -1).getDatasetUniqueIdentifierStr()));
  const struct {
    long uid;
    int property;
    double x, value;
  } stated[] = {{X5720, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100, 2.93},
                {X5720, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6, 2.95},
                {X5720, P::DISSIPATION_FACTOR, 100, 0.002},
                {X5720, P::DISSIPATION_FACTOR, 1e6, 0.030},
                {X6370, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100, 4.0},
                {X6370, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6, 4.0},
                {X6370, P::DISSIPATION_FACTOR, 100, 0.003},
                {X6370, P::DISSIPATION_FACTOR, 1e6, 0.020},
                {X6620, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100, 3.1},
                {X6620, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e5, 3.0},
                {X6620, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6, 3.0},
                {X6620, P::DISSIPATION_FACTOR, 100, 0.002},
                {X6620, P::DISSIPATION_FACTOR, 1e5, 0.02},
                {X6620, P::DISSIPATION_FACTOR, 1e6, 0.02}};
  for (const auto& s : stated) {
    const BlockOfData& d = only().at(s.uid, s.property, 0, 0);
    EXPECT_NEAR(s.value, valueAt(d, s.property, s.x), 1e-8) << s.uid << " " << s.property << " at " << s.x;
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(100, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu()));
  }
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = only().at(X6620, p, 0, 0);
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_NEAR(valueAt(d, p, 1e5 * (1 - 1e-9)), valueAt(d, p, 1e5 * (1 + 1e-9)), 1e-6) << p;
    // 6620's lines are both worded to ASTM D150; 6370's to IEC 60250, as
    // labelled; 6620's dissipation factor is labelled IEC 60250.
    EXPECT_EQ(0u, str(d.getNote()).find("ASTM(D150)ASTM, "));
    EXPECT_EQ(0u, str(only().at(X6370, p, 0, 0).getNote()).find("IEC(60250)IEC, "));
    EXPECT_EQ("IEC 60250 / tested at $$23C$$", labelsOf(only(), X6370, p));
    EXPECT_EQ(str(only().at(X5720, p, 0, 0).getNote()).substr(0, 16), str(d.getNote()).substr(0, 16));
  }
  EXPECT_EQ("ASTM D150 / tested at $$23C$$", labelsOf(only(), X6620, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY));
  EXPECT_EQ("IEC 60250 / tested at $$23C$$", labelsOf(only(), X6620, P::DISSIPATION_FACTOR));
  EXPECT_EQ("12101|42|0|0", str(only().at(X6620, P::DISSIPATION_FACTOR, 0, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
