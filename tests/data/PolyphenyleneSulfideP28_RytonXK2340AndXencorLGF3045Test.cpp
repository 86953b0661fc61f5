// The last polyphenylene sulfides, zDefinePolyphenyleneSulfideP28: a
// separator, Ryton XK2340 (40 % glass fibre), a separator and Xencor PPS
// LGF-3045 (45 % long glass fibre): records and counts, sources and
// versions, XK2340's values, resistivity, expansion, density, dielectric
// values, curves over temperature, stress-strain curves and creep, and
// the Xencor grade's values and curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long XK = 12345, LGF = 12910;
using namespace Ryton::Short;

const Run& run() { return classRun(28, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,  "-----",               0,      0,      0,  0,  0},
    {XK,  "Ryton XK2340",        361.15, 553.15, 40, 21, 11},
    {-1,  "-----",               0,      0,      0,  0,  0},
    {LGF, "Xencor PPS LGF-3045", 0,      0,      45, 3,  3},
};
// clang-format on

// XK2340 rated HB; the Xencor grade without a glass transition, melting
// point or note.
TEST(PolyphenyleneSulfideP28_RytonXK2340AndXencorLGF3045, AppendsTwoGradesEachAfterASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.6")) + ", breakdown strength = DS(22 kV/mm)DS",
            str(run().byId(XK).getMaterialNote()));
  EXPECT_EQ("40% glass fiber reinforced PPS", str(run().byId(XK).getComposition()));
  const Material& m = run().byId(LGF);
  EXPECT_EQ("45% long glass fiber reinforced PPS Polyphenylene sulfide", str(m.getComposition()));
  EXPECT_EQ("PPS Polyphenylene sulfide", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  for (int i : {0, 2}) {
    EXPECT_EQ("", str(run().record(i).getOtherNames())) << i;
    EXPECT_EQ("", str(run().record(i).getMaterialNote())) << i;
  }
}

// The Xencor grade's curves are its data sheet's.
TEST(PolyphenyleneSulfideP28_RytonXK2340AndXencorLGF3045, SourcesAndVersions) { Ryton::expectSources(run(), {LGF}); }

// XK2340: flexural values by ASTM and ISO, the shear and bulk moduli from
// its modulus curve's 15 GPa and v; the resistivity pair of 1e12 ohm-m.
// The Xencor grade: its values dry, to ISO.
TEST(PolyphenyleneSulfideP28_RytonXK2340AndXencorLGF3045, RoomTemperatureValues) {
  // clang-format off
  const Value xk[] = {{FM, 0, -1, "ASTM D790", 12.4}, {FM, 1, -1, "ISO 178", 12}, {FS, 0, -1, "ASTM D790", 255},
                      {FS, 1, -1, "ISO 178", 270}, {P::POISSONS_RATIO, 0, -1, "solid", 0.42},
                      {P::SHEAR_MODULUS, 0, -1, "solid", 5.37}, {P::BULK_MODULUS, 0, -1, "solid", 31.77},
                      {P::THERMAL_CONDUCTIVITY, 0, -1, "solid", 0.0034}};
  const Value lgf[] = {{FM, 0, -1, "ISO 178", 17.6}, {FS, 0, -1, "ISO 178", 275}, {P::DENSITY, 0, -1, "solid", 1.72}};
  // clang-format on
  Ryton::expectValues(run(), XK, xk);
  Ryton::expectValues(run(), LGF, lgf);
  for (int p : {FM, FS}) EXPECT_EQ("dry, ISO(178)ISO", str(run().at(LGF, p, 0).note)) << p;
  EXPECT_EQ("dry, ISO(1183)ISO", str(run().at(LGF, P::DENSITY, 0).note));
  // G and B give one E = 15.25 GPa with v = 0.42, within 3 % of the
  // modulus curve at room temperature.
  const double v = 0.42, g = run().value(XK, P::SHEAR_MODULUS, 0, -1, 293.15),
               b = run().value(XK, P::BULK_MODULUS, 0, -1, 293.15);
  EXPECT_NEAR(2 * g * (1 + v), 3 * b * (1 - 2 * v), 0.01);
  EXPECT_NEAR(run().value(XK, E, 0, -1, 296), 2 * g * (1 + v), 0.03 * 2 * g * (1 + v));
  Ryton::expectResistivity(run(), XK, 1e12, 1e15);
  EXPECT_EQ(nullptr, run().find(LGF, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// XK2340's expansion through the glass transition with the density along
// it, its dielectric values; its modulus, strength and elongation to
// ISO 527 from 233 to 473.16 K; the stress-strain curves from -40 to
// 200 C each ending at the strength and elongation at break of its
// temperature; creep at 23 C (three segments meeting) and 150 C under
// 5 ksi.
TEST(PolyphenyleneSulfideP28_RytonXK2340AndXencorLGF3045, RytonXK2340Curves) {
  Ryton::expectExpansion(run(), XK, 1.56);
  Ryton::expectDielectric(run(), XK, {4.3, 3.9}, {0.02, 0.01});
  Ryton::expectCurvesOverTemperature(run(), XK);
  Ryton::expectStressStrain(
      run(), XK, {-40, 23, 50, 75, 100, 150, 200},
      [](double k) { return run().value(XK, UTS, 0, -1, std::min(473.16, k)); },
      [](double k) { return run().value(XK, EL, 0, 0, std::min(473.16, k)); }, 0.12);
  EXPECT_EQ(3, run().at(XK, P::ENG_STRESS_ENG_STRAIN, 0, 6).getNumOfEqu());
  Ryton::expectCreepModuli(run(), XK, 0, 23, 1);
  Ryton::expectCreepModuli(run(), XK, 1, 150, 1);
  const BlockOfData& c = run().at(XK, P::CREEP_MODULUS_PLASTICS, 0, 0);
  ASSERT_EQ(3, c.getNumOfEqu());
  for (int s = 1; s < 3; ++s) {
    const double x = std::log(c.getTemperature(s));
    EXPECT_NEAR(DataTest::polynomialValue(c.getEquation(s - 1), x), DataTest::polynomialValue(c.getEquation(s), x),
                2e-3)
        << s;
  }
  EXPECT_EQ(5.0 * ConstantsForSinglePointData::KSI_TO_MPA,
            c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The Xencor grade: modulus, strength and elongation to ISO 527 from 293
// to 393.16 K, given at 23, 90 and 120 C; the modulus and strength
// falling, the elongation rising with the temperature.
TEST(PolyphenyleneSulfideP28_RytonXK2340AndXencorLGF3045, XencorCurves) {
  const std::string limited = str(UserLabels::limitedData("$$23C$$, $$90C$$ and $$120C$$"));
  for (const Ryton::Key& k : std::vector<Ryton::Key>{{E, 0, -1}, {UTS, 0, -1}, {EL, 0, 0}}) {
    SCOPED_TRACE(k.property);
    const BlockOfData& d = run().at(LGF, k.property, 0, k.orientation);
    EXPECT_EQ("ISO 527", run().phaseLabel(LGF, k.property, 0));
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(393.16, d.getTemperature(1));
    EXPECT_NE(std::string::npos, str(d.note).find(limited));
    const double a = run().value(LGF, k.property, 0, k.orientation, 293),
                 b = run().value(LGF, k.property, 0, k.orientation, 393.16);
    EXPECT_EQ(k.property == EL, b > a);
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(LGF, EL, 0, 0));
  EXPECT_NEAR(18.56, run().value(LGF, E, 0, -1, 293), 0.01);
}

}  // namespace
