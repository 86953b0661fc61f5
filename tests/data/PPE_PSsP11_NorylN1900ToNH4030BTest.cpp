// NORYL N1900, NC208, NC212, NCF1010 and NH4030B: the records (no
// separator), the data sheets' tensile and flexural values (N1900 without
// an elongation, the filled grades without test conditions, NH4030B's
// moduli to ASTM and ISO), the expansion by flow direction with the
// density along it, N1900's conductivity, resistivity and dielectric lines
// and the carbon fibre grades' surface resistivity ranges.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP08_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long N1900 = 12187, NC208 = 12188, NC212 = 12189, NCF1010 = 12190, NH4030B = 12191;

const PPE_PSs& run() { return classRun(11, 5); }

// clang-format off
const Record RECORDS[] = {
    {N1900, "NORYL N1900", 0, 0, 0, 12, 7},
    {NC208, "NORYL NC208", 0, 0, 8, 10, 6},
    {NC212, "NORYL NC212", 0, 0, 12, 10, 6},
    {NCF1010, "NORYL NCF1010", 0, 0, 30, 10, 4},
    {NH4030B, "NORYL NH4030B", 0, 0, 0, 10, 7},
};
// clang-format on

// The unfilled grades carry their Vicat temperature as their note; the
// filled ones none, the carbon fibre grades naming their fibre content in
// the composition, NCF1010 its three fillers of 10 % each.
TEST(PPE_PSsP11, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {N1900, NH4030B}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  for (long uid : {NC208, NC212}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% carbon fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
  }
  const std::string ncf = str(run().byId(NCF1010).getComposition());
  EXPECT_EQ(0u, ncf.find("10% glass fiber, 10% carbon fiber and 10% PTFE"));
  for (long uid : {NC208, NC212, NCF1010}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// Every set cites the NORYL sheet with the default version, but the
// surface resistivity ranges, which cite the NORYL PPX sheet with version
// 992.
TEST(PPE_PSsP11, SetsCiteTheirDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{N1900, 19}, {NCF1010, 14}, {NH4030B, 17}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, norylSheet()));
  const std::string ppx = str(ReferencesSabic::SABIC_NORYL_PPX_DATA_SHEET);
  for (long uid : {NC208, NC212}) {
    int sets = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? ppx : norylSheet(), str(d.getReference())) << uid << ", " << p << "|" << q << "|" << r;
      EXPECT_EQ(surface ? std::string("992") : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p;
      ++sets;
    });
    EXPECT_EQ(16, sets) << uid;
  }
}

// N1900 to ISO without an elongation; NH4030B to ASTM (its modulus at 5
// mm/min) with its ISO 527 and ISO 178 moduli at phase 1; the filled grades
// without test conditions.
TEST(PPE_PSsP11, TensileAndFlexuralValues) {
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const struct {
    int property, phase;
    double value, speed;
    std::string label, markup, prefix;
  } n1900[] = {{P::YIELD_STRENGTH, 0, 50, 50, "ISO 527", "ISO(527)ISO", ""},
               {P::ELASTIC_MODULUS, 0, 2.3, 1, "ISO 527", "ISO(527)ISO", ""},
               {P::FLEXURAL_MODULUS, 0, 2.2, 2, "ISO 178", "ISO(178)ISO", ""},
               {P::ELASTIC_MODULUS, 1, 2.43, 1, "ISO 527", "ISO(527)ISO", "NH4030B"},
               {P::FLEXURAL_MODULUS, 1, 2.38, 2, "ISO 178", "ISO(178)ISO", "NH4030B"}};
  for (const auto& r : n1900) {
    const long uid = r.prefix.empty() ? N1900 : NH4030B;
    SCOPED_TRACE(testing::Message() << uid << ", " << r.property);
    const BlockOfData& d = run().at(uid, r.property, r.phase, 0);
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9);
    EXPECT_EQ(r.label, run().phaseLabel(uid, r.property, r.phase));
    EXPECT_EQ(speedLabel(r.speed), run().orientationLabel(uid, r.property, r.phase, 0));
    EXPECT_EQ(speedNote(r.speed) + ", " + r.markup, str(d.note));
  }
  const BlockOfData& fs = run().at(N1900, P::FLEXURAL_STRENGTH, 0, 0);
  EXPECT_NEAR(75, valueAt(fs, P::FLEXURAL_STRENGTH, 293.15), 1e-9);
  EXPECT_EQ("ISO 178, " + speedLabel(2), run().phaseLabel(N1900, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ(tty + ", " + speedNote(2) + ", ISO(178)ISO", str(fs.note));
  EXPECT_FALSE(run().byId(N1900).getAvailableProperty(P::PERCENT_ELONGATION));
  expectSheet(run(), {NH4030B, 56, 27.5, 2.45, 90, 2.4}, astm(5), norylSheet());
  expectSolidSheet(run(), {NC208, 79, 5, 117, 4.9}, norylSheet());
  expectSolidSheet(run(), {NC212, 83, 5, 125, 6.08}, norylSheet());
  expectSolidSheet(run(), {NCF1010, 97, 7, 129, 7.61}, norylSheet());
}

// N1900 from 20 to 80 C, NH4030B from -40 to 40 C, the filled grades from
// -30 to 30 C direction by direction with a straight density line (NC208's
// passing 293 K at 1.1400013, its sheet's 1.14 to the line's fit); NC212
// and NCF1010 share their expansion, each with its own density.
TEST(PPE_PSsP11, ExpansionAndDensity) {
  const Expansion grades[] = {
      {N1900, 293, 353.16, 7e-5, 9e-5, 1.10, false},
      {NC208, 243, 303.16, 3.9e-5, 5.8e-5, 1.1400013, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
      {NC212, 243, 303.16, 2.5e-5, 4.5e-5, 1.16, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
      {NCF1010, 243, 303.16, 2.5e-5, 4.5e-5, 1.21, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
      {NH4030B, 233, 313.16, 8.39e-5, 8.54e-5, 1.11, false},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", norylSheet());
  for (long uid : {NC208, NC212, NCF1010}) {
    const std::string rho = str(run().at(uid, P::DENSITY, 0).getEquation(0));
    EXPECT_EQ(std::string::npos, rho.find("x2")) << uid << ": " << rho;
  }
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(NC212, p, 0, o).getEquation(0)), str(run().at(NCF1010, p, 0, o).getEquation(0)));
    }
}

// N1900: 0.0025 W/(cm K), 1E+13 ohm-m to IEC 60093 and the dielectric
// lines of the NORYL N190 sheet to IEC 60250; the carbon fibre grades'
// surface resistivity ranges, the minimum at phase 0, the maximum at phase
// 1, NC212's the more conductive.
TEST(PPE_PSsP11, ConductivityResistivityAndDielectricLines) {
  expectConductivity(run(), N1900, 0.0025);
  expectResistivityPair(run(), N1900, 1e13);
  expectIec60250Lines(run(), N1900, {2.7, 2.6, 0.0004, 0.0009});
  const std::string wide = ", a wide range of values are reported for this material, ASTM(D4496)ASTM",
                    minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  const struct {
    long uid;
    double lo, hi;
  } ranges[] = {{NC208, 1e8, 1e12}, {NC212, 1e3, 1e8}};
  for (const auto& g : ranges) {
    SCOPED_TRACE(g.uid);
    const BlockOfData &lo = run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0),
                      &hi = run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1);
    EXPECT_NEAR(g.lo, valueAt(lo, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15), 1e-9 * g.lo);
    EXPECT_NEAR(g.hi, valueAt(hi, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15), 1e-9 * g.hi);
    EXPECT_EQ(minimum + " reported", run().phaseLabel(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("maximum value reported", run().phaseLabel(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
    EXPECT_EQ(minimum + wide, str(lo.note));
    EXPECT_EQ("maximum value reported" + wide, str(hi.note));
  }
  for (long uid : {NC208, NC212, NCF1010, NH4030B})
    for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
  for (long uid : {N1900, NCF1010, NH4030B})
    EXPECT_FALSE(run().byId(uid).getAvailableProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)) << uid;
}

}  // namespace
