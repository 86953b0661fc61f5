// Haynes 263 (zDefineNiAlloysP59): the record with its set counts, the
// resistivity pair, aged and mill-annealed sheet tensile data with the
// joined mill-annealed note, rupture and creep strength within the spread of
// their master curves, fatigue at 1500 F, and the isochronous grid read from
// the 0.5% and 1% creep master curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long H263 = 1935;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, COND = 10, YS = 13, EN = 14, CTE = 16, RUPTURE = 22,
              RHO = 24, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(59, 59);
  return a;
}

// The curves the source gives beyond their master curve's spread, with how
// far they lie off it; `spread` for the others.
double beyondSpread(int property, int phase, int orientation, double spread) {
  struct Off {
    int property, phase, orientation;
    double off;
  };
  const Off offs[] = {{RUPTURE, 1, 4, 0.115}, {RUPTURE, 1, 5, 0.11}, {CREEP, 0, 2, 0.055}, {CREEP, 0, 3, 0.052}};
  for (const Off& o : offs)
    if (o.property == property && o.phase == phase && o.orientation == orientation) return o.off;
  return spread;
}

}  // namespace

TEST(NiAlloysP59, AppendsHaynes263) {
  expectRows(alloys(), 59,
             {{H263,
               "Haynes 263",
               {{0, "N07263"}},
               "",
               "Ni",
               "bal. Ni, 20 Co, 20 Cr, 6 Mo, 0.06 C, 2.4 Ti, 0.7 Fe, 0.6 Mn, 0.6 Al, 0.4 Si, 0.2 Cu (wt %)",
               110,
               0,
               1573.15,
               1628.15}});
  const Material& m = alloys().byId(H263);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m,
                        oneEach({DLL, CTE, RHO, MTE, K, E, RES, COND, EN},
                                {{UTS, 2}, {YS, 2}, {EL, 2}, {RUPTURE, 15}, {CREEP, 17}, {ISO, 63}}),
                        110);
  expectDefaultVersionsAndContinuity(m);
  const Alloys& a = alloys();
  expectTwin(a.at(H263, RES, 0), a.at(H263, COND, 0), "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(a.at(H263, COND, 0).note));
  for (int p : {DLL, CTE, RHO, MTE, K, E, RES, COND})
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, a.at(H263, p, 0).getRefTemperatureK()) << p;
}

// The mill-annealed sheet of the 2006 welding study carries one note, built
// from its pieces, the yield strength's opening with its offset; the aged
// sheet's yield lies below its tensile strength throughout.
TEST(NiAlloysP59, AgedAndMillAnnealedSheet) {
  const Alloys& a = alloys();
  const std::string milled = str(a.at(H263, UTS, 0, 1).note);
  EXPECT_EQ(milled, str(a.at(H263, EL, 0, 1).note));
  EXPECT_EQ("0.2% offset, " + milled, str(a.at(H263, YS, 0, 1).note));
  EXPECT_NE(std::string::npos,
            milled.find(" then heated at 15;deg;C/min to the test temperature, 1.6 mm/min cross-head speed, "));
  const std::string welding = str(a.at(H263, UTS, 0, 1).reference);
  for (int p : {UTS, YS, EL}) {
    const BlockOfData &aged = a.at(H263, p, 0, 0), &mill = a.at(H263, p, 0, 1);
    EXPECT_EQ(welding, str(mill.reference));
    EXPECT_EQ("Haynes International Inc. Product Data Sheet", str(aged.reference));
    EXPECT_EQ(1033, mill.getTemperature(0));
    EXPECT_EQ(1116, mill.getTemperature(mill.getNumOfEqu()));
    EXPECT_EQ("mill annealed", a.orientationLabel(H263, p, 0, 1));
    EXPECT_EQ("solution treated at $$2100F$$, aged at $$1470F$$", a.orientationLabel(H263, p, 0, 0));
  }
  for (double T = 293; T <= 1368; T += 25)
    EXPECT_LT(valueAt(a.at(H263, YS, 0, 0), YS, T), valueAt(a.at(H263, UTS, 0, 0), UTS, T)) << T;
  EXPECT_NEAR(317.17, valueAt(a.at(H263, YS, 0, 1), YS, 1033), 0.01);
}

// Rupture of two conditions and creep strength at 0.5% and 1%: every curve at
// a test temperature within its master curve's spread, but the four the
// source gives a little beyond it (the age-hardened rupture at 1600 F and
// 1700 F, the 0.5% creep at 1500 F and 1600 F); the temperatures converted
// at load (540 C, then 1100 F on).
TEST(NiAlloysP59, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Phase {
    int property, phase, master, firstF;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  const Phase phases[] = {
      {RUPTURE, 0, 7, 1000, {20, 813, 1144, 5}, 17.06, 26.3, 1e10},
      {RUPTURE, 1, 6, 1200, {21, 922, 1200, 10}, 21.2, 28.81, 1e10},
      {CREEP, 0, 4, 1300, {20, 977, 1145, 5}, 20.53, 26.29, 0.5},
      {CREEP, 1, 4, 1300, {20, 977, 1145, 5}, 20.53, 26.29, 1},
      {CREEP, 2, 6, 1200, {21, 922, 1200, 10}, 21.2, 28.81, 1},
  };
  for (const Phase& f : phases) {
    SCOPED_TRACE(testing::Message() << "property " << f.property << ", phase " << f.phase);
    const BlockOfData& m = a.at(H263, f.property, f.phase, f.master);
    expectMasterCurve(&m, a.orientation(H263, f.property, f.phase, f.master), f.lmp, f.first, f.last);
    EXPECT_EQ(nullptr, a.find(H263, f.property, f.phase, f.master + 1));
    for (int o = 0; o <= f.master; ++o) {
      const BlockOfData& d = a.at(H263, f.property, f.phase, o);
      EXPECT_EQ(f.extra, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      if (o == f.master) continue;
      // the first rupture curve is tested at 540 C, the others 100 F apart
      const bool celsius = f.property == RUPTURE && f.phase == 0 && o == 0;
      const double T = celsius ? TempConversion::convertCtoK(540) : TempConversion::convertFtoK(f.firstF + 100 * o);
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK()) << o;
      EXPECT_LE(3, expectOnMasterCurve(a, H263, f.property, f.phase, o, f.master,
                                       beyondSpread(f.property, f.phase, o, f.lmp.spread / 100.0)))
          << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, f.property, 100), valueAt(a.at(H263, f.property, f.phase, o - 1), f.property, 100));
      }
    }
  }
  EXPECT_EQ("0.5% plastic strain, solution annealed & treated cold-rolled sheet", a.phaseLabel(H263, CREEP, 0));
  EXPECT_EQ("1% plastic strain, age hardened sheet", a.phaseLabel(H263, CREEP, 2));
  const BlockOfData& fatigue = a.at(H263, EN, 0, 0);
  expectExtras(fatigue, -1, 1e10, 1);
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1500), fatigue.getRefTemperatureK());
  expectNoteEndsWithLabelKind(a.orientationLabel(H263, EN, 0, 0), str(fatigue.note));
}

// The isochronous grid: a curve wherever T (20 + log10 t) / 1000 lies within
// the creep master curves, none elsewhere, each through the 0.5% and 1%
// master curves and falling with time and temperature.
TEST(NiAlloysP59, IsochronousGridFollowsTheCreepMasterCurves) {
  const Alloys& a = alloys();
  const std::vector<StrainMaster> masters = {{0.005, 0, 4}, {0.01, 1, 4}};
  const auto kelvin = [](int q) { return TempConversion::convertFtoK(1300 + 50 * q); };
  EXPECT_EQ(63, expectIsochronousGrid(a, H263, 7, kelvin, 20, 20.53, 26.29, masters, 1e-6));
  EXPECT_EQ("tested at $$1300F$$, plastic strain, solution annealed & treated cold-rolled sheet",
            a.phaseLabel(H263, ISO, 0));
  EXPECT_EQ("1,000,000 h", a.orientationLabel(H263, ISO, 1, 12));
  EXPECT_EQ("0.1 h", a.orientationLabel(H263, ISO, 4, 0));
  const std::string note = str(a.at(H263, ISO, 0, 3).note);
  EXPECT_EQ(0u, note.find("cold-rolled sheet, solution-treated at $$2100F$$ and rapidly cooled"));
  EXPECT_EQ("data for 30 h, plastic strain, elastic strain is not included", note.substr(note.find("data for ")));
}
