// The meteorwave N4000-29NF prepreg and the Isola 185HR, 370HR and IS400
// laminates (zDefineCircuitBoardsSubstratesP18): records, other names,
// glass transitions and separators, the family's relations, N4000-29NF's
// values, the Isola resistivities and mechanical values, the Z expansion
// about the glass transition and the dielectric curves.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP09_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace cb09;

constexpr long N4000 = 10393, HR185 = 10445, HR370 = 10446, IS400 = 10447;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(18, 6); }

// clang-format off
const Record RECORDS[] = {
    {N4000, "meteorwave N4000-29NF", 448.15, 0, 0, 12, 9},
    {-1,    "-----",                 0,      0, 0, 0,  0},
    {HR185, "Isola 185HR",           458.15, 0, 0, 10, 15},
    {HR370, "Isola 370HR",           458.15, 0, 0, 10, 15},
    {-1,    "-----",                 0,      0, 0, 0,  0},
    {IS400, "Isola IS400",           423.15, 0, 0, 10, 15},
};
// clang-format on

// The Isola records name their UL file and IPC-4101 slash sheets, IS400 one
// sheet of its own.
TEST(CircuitBoardsSubstratesP09_MeteorwaveN4000AndIsola, AppendsFourMaterialsAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().byId(N4000).getOtherNames()));
  EXPECT_EQ(str(run().byId(HR185).getOtherNames()), str(run().byId(HR370).getOtherNames()));
  EXPECT_NE(str(run().byId(HR185).getOtherNames()), str(run().byId(IS400).getOtherNames()));
  for (long uid : {HR185, HR370, IS400}) {
    EXPECT_EQ(0u, str(run().byId(uid).getOtherNames()).find("E41625 IPC-4101/")) << uid;
    EXPECT_EQ(str(run().byId(HR185).getComposition()), str(run().byId(uid).getComposition()));
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("breakdown strength = DS(")) << uid;
  }
}

TEST(CircuitBoardsSubstratesP09_MeteorwaveN4000AndIsola, KeepTheFamilysRelations) {
  expectLaminateRelations(run(), N4000, ReferencesCircuitBoardsSubstrates::AGC_NELCO_DATASHEET);
  for (long uid : {HR185, HR370, IS400})
    expectLaminateRelations(run(), uid, ReferencesCircuitBoardsSubstrates::ISOLA_GROUP_DATA_SHEET);
}

// N4000-29NF: the meteorwave resistivities and thermal values, its density
// along 2 X + Z, its in-plane expansion from 233 K and its dielectric
// curves from 1 MHz to 10 GHz.
TEST(CircuitBoardsSubstratesP09_MeteorwaveN4000AndIsola, N4000Values) {
  for (int i = 0; i < 2; ++i) {
    expectSingle(run(), N4000, SR, i, -1, i == 0 ? 1e13 : 1e12);
    PolymerGradesTest::expectResistivityPairOf(run(), N4000, i == 0 ? 1.8e12 : 1e11, i);
  }
  const double k = run().value(N4000, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15), rho = run().value(N4000, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(0.0046, k, 1e-15);
  EXPECT_NEAR(0.92 / 4.184, run().value(N4000, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(1.990, rho, 5e-4);
  EXPECT_NEAR(1.973, run().value(N4000, P::DENSITY, 0, -1, 398.16), 5e-4);
  EXPECT_NEAR(k / (rho * 0.92), run().value(N4000, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-4 * 0.002512593);
  expectDensityAlongXXZ(run(), N4000);
  for (int o = 0; o < 3; ++o) EXPECT_EQ(o < 2 ? 233.0 : 293.0, run().at(N4000, P::MTE, 0, o).getTemperature(0));
  // the dielectric notes open with the resin content of the density's
  const std::string rhoNote = str(run().at(N4000, P::DENSITY, 0).note);
  const std::string resin = rhoNote.substr(0, rhoNote.find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)));
  EXPECT_FALSE(resin.empty());
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(N4000, p, 0, 0);
    EXPECT_EQ(1e6, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(1));
    EXPECT_EQ(0u, str(d.note).find(resin)) << str(d.note);
  }
  EXPECT_NEAR(4.42, run().value(N4000, DK, 0, 0, 1e6), 1e-3);
  EXPECT_NEAR(4.096, run().value(N4000, DK, 0, 0, 1e10), 1e-3);
  EXPECT_NEAR(0.0160, run().value(N4000, DF, 0, 0, 1e6), 1e-4);
}

// The Isola resistivities on the conditioning phases, IS400's moisture
// phase named by its conditioning; the volume ones stored twice.
TEST(CircuitBoardsSubstratesP09_MeteorwaveN4000AndIsola, IsolaResistivities) {
  const struct {
    long uid;
    double s0, s1, r0, r1;
  } rows[] = {{HR185, 3e12, 2e14, 3e12, 7e12}, {HR370, 3e12, 2e14, 3e12, 7e12}, {IS400, 3e12, 5.4e12, 4e12, 7e11}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const double s[] = {r.s0, r.s1}, v[] = {r.r0, r.r1};
    for (int q = 0; q < 2; ++q) {
      const BlockOfData& d = expectSingle(run(), r.uid, SR, q, -1, s[q]);
      EXPECT_EQ(0u, str(d.note).find(run().phaseLabel(r.uid, SR, q) + ", "));
      const BlockOfData& res = expectSingle(run(), r.uid, RES, q, -1, v[q]);
      const BlockOfData& con = run().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, q);
      EXPECT_EQ(str(res.getEquation(0)), str(con.getEquation(0)));
      EXPECT_NEAR(1 / v[q], run().value(r.uid, P::ELECTRICAL_CONDUCTIVITY, q, -1, 293.15), 1e-6 / v[q]);
      EXPECT_EQ(0u, str(res.note).find(run().phaseLabel(r.uid, RES, q) + ", "));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, res.note)),
                str(con.note));
      EXPECT_EQ(nullptr, run().find(r.uid, RES, q, 0));
    }
    EXPECT_EQ(run().phaseLabel(r.uid, SR, 1), run().phaseLabel(r.uid, RES, 1));
  }
  EXPECT_EQ(run().phaseLabel(HR185, SR, 0), run().phaseLabel(HR185, RES, 0));
  EXPECT_NE(run().phaseLabel(IS400, SR, 0), run().phaseLabel(IS400, RES, 0));
}

// The strengths in MPa and moduli in GPa from the sheets' ksi, each in the
// length and cross direction under its test method; Poisson's ratios.
TEST(CircuitBoardsSubstratesP09_MeteorwaveN4000AndIsola, IsolaMechanicalValues) {
  const double MPA = 6.895, GPA = 0.006895;
  const struct {
    long uid;
    int p;
    double factor, l, c;
  } rows[] = {{HR185, P::FLEXURAL_STRENGTH, MPA, 97.1, 54.1},  {HR370, P::FLEXURAL_STRENGTH, MPA, 90.0, 77.0},
              {IS400, P::FLEXURAL_STRENGTH, MPA, 82.0, 66.6},  {HR185, P::ULTIMATE_TENSILE_STRENGTH, MPA, 53.3, 35.7},
              {HR370, P::ULTIMATE_TENSILE_STRENGTH, MPA, 55.9, 35.6}, {IS400, P::ULTIMATE_TENSILE_STRENGTH, MPA, 51.2, 41.7},
              {HR185, P::ELASTIC_MODULUS, GPA, 3770, 3337},    {HR370, P::ELASTIC_MODULUS, GPA, 3744, 3178},
              {IS400, P::ELASTIC_MODULUS, GPA, 3663, 3328},    {HR185, P::POISSONS_RATIO, 1, 0.172, 0.155},
              {HR370, P::POISSONS_RATIO, 1, 0.177, 0.171},     {IS400, P::POISSONS_RATIO, 1, 0.183, 0.151}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.p);
    const double want[] = {r.l * r.factor, r.c * r.factor};
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = run().at(r.uid, r.p, 0, o);
      EXPECT_TRUE(d.isSinglePointData());
      // the stored text keeps the digits the property's storage gives it
      EXPECT_NEAR(want[o], run().value(r.uid, r.p, 0, o, 293.15), 1e-6 * want[o]);
      EXPECT_EQ(0u, str(d.note).find(run().orientationLabel(r.uid, r.p, 0, o) + ", "));
      EXPECT_EQ(run().orientationLabel(HR185, P::FLEXURAL_STRENGTH, 0, o), run().orientationLabel(r.uid, r.p, 0, o));
    }
    EXPECT_EQ(nullptr, run().find(r.uid, r.p, 1, 0));
  }
  EXPECT_EQ(run().phaseLabel(HR185, P::ULTIMATE_TENSILE_STRENGTH, 0), run().phaseLabel(HR185, P::POISSONS_RATIO, 0));
  expectSingle(run(), HR185, P::THERMAL_CONDUCTIVITY, 0, -1, 0.004);
  EXPECT_FALSE(str(expectSingle(run(), IS400, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0036).note).empty());
  EXPECT_EQ("", str(run().at(HR370, P::THERMAL_CONDUCTIVITY, 0).note));
}

// The Z expansion in two segments that meet at the glass transition in
// whole degrees (458 K, 423 K), the mean coefficient's quadratic giving
// the first segment's constant there; no Z coefficient; both noted as
// interpolated across the glass transition.  In-plane lines from 273 K.
TEST(CircuitBoardsSubstratesP09_MeteorwaveN4000AndIsola, IsolaZExpansionAboutTheGlassTransition) {
  const struct {
    long uid;
    double tb, x2, atTb, a1, mteEnd, at273, inPlaneEnd;
  } rows[] = {{HR185, 458, 488.16, 0.0066, 4e-5, 6.777e-5, -0.0008, 448.16},
              {HR370, 458, 488.16, 0.007425, 4.5e-5, 7.354e-5, -0.0009, 448.16},
              {IS400, 423, 453.16, 0.0065, 5e-5, 8.757e-5, -0.001, 413.16}};
  const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData &dll = run().at(r.uid, P::DL_L, 0, 2), &mte = run().at(r.uid, P::MTE, 0, 2);
    for (const BlockOfData* d : {&dll, &mte}) {
      ASSERT_EQ(2, d->getNumOfEqu());
      EXPECT_EQ(273.0, d->getTemperature(0));
      EXPECT_EQ(r.tb, d->getTemperature(1));
      EXPECT_EQ(r.x2, d->getTemperature(2));
      EXPECT_EQ(warning.size(), str(d->note).size() - str(d->note).rfind(warning));
    }
    EXPECT_NE(r.tb, run().byId(r.uid).getTg());
    EXPECT_NEAR(r.atTb, run().value(r.uid, P::DL_L, 0, 2, r.tb), 1e-9);
    EXPECT_NEAR(r.at273, run().value(r.uid, P::DL_L, 0, 2, 273), 1e-9);
    EXPECT_NEAR(r.a1, run().value(r.uid, P::MTE, 0, 2, r.tb + 1e-9), 1e-7 * r.a1);
    EXPECT_NEAR(r.mteEnd, run().value(r.uid, P::MTE, 0, 2, r.x2), 1e-8);
    // the quadratic stays within 0.2 % of the mean of the dL/L line
    for (double t = r.tb; t <= r.x2; t += 5)
      EXPECT_NEAR(run().value(r.uid, P::DL_L, 0, 2, t) / (t - 293), run().value(r.uid, P::MTE, 0, 2, t),
                  2e-3 * run().value(r.uid, P::MTE, 0, 2, t))
          << t;
    EXPECT_EQ(nullptr, run().find(r.uid, P::CTE, 0, 2));
    for (int o = 0; o < 2; ++o) {
      EXPECT_EQ(273.0, run().at(r.uid, P::CTE, 0, o).getTemperature(0));
      EXPECT_EQ(r.inPlaneEnd, run().at(r.uid, P::CTE, 0, o).getTemperature(1));
    }
  }
}

// The dielectric curves are continuous at their inner breakpoints: 185HR's
// constant 3.88 from 5 to 10 GHz, 370HR's loss 0.015 to 0.025 in four
// segments, IS400's pair from 100 to 500 MHz.
TEST(CircuitBoardsSubstratesP09_MeteorwaveN4000AndIsola, IsolaDielectricCurves) {
  for (long uid : {HR185, HR370, IS400})
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(1e8, d.getTemperature(0));
      EXPECT_EQ(run().phaseLabel(HR185, DK, 0), run().phaseLabel(uid, p, 0));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(run().value(uid, p, 0, 0, x * (1 - 1e-12)), run().value(uid, p, 0, 0, x * (1 + 1e-12)), 2e-5)
            << uid << " " << p << " at " << x;
      }
    }
  EXPECT_NEAR(3.88, run().value(HR185, DK, 0, 0, 5e9), 1e-4);
  EXPECT_NEAR(3.88, run().value(HR185, DK, 0, 0, 1e10), 1e-9);
  const struct {
    double f, v;
  } loss[] = {{1e8, 0.015}, {1e9, 0.0161}, {2e9, 0.021}, {5e9, 0.025}, {1e10, 0.025}};
  for (const auto& l : loss) EXPECT_NEAR(l.v, run().value(HR370, DF, 0, 0, l.f), 1e-5) << l.f;
  EXPECT_EQ(4, run().at(HR370, DF, 0, 0).getNumOfEqu());
  EXPECT_NEAR(4.0, run().value(IS400, DK, 0, 0, 1e8), 1e-9);
  EXPECT_NEAR(3.9, run().value(IS400, DK, 0, 0, 5e8), 1e-9);
  EXPECT_NEAR(0.020, run().value(IS400, DF, 0, 0, 1e8), 1e-9);
  EXPECT_NEAR(0.022, run().value(IS400, DF, 0, 0, 5e8), 1e-9);
  EXPECT_NE(str(run().at(HR185, DK, 0, 0).note), str(run().at(IS400, DK, 0, 0).note));
}

}  // namespace
