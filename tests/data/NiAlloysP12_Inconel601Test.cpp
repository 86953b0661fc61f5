// Inconel 601 (zDefineNiAlloysP12): its one record, its sets per property,
// the orientation-only thermal sets, the resistivity pair, the two heat
// treatments of the rod, the rupture phases with their master curves, the
// fatigue metadata, and the creep strength and isochronous creep grids that
// read one creep relation per temperature, temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "catalog/FormattedEquation.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long I601 = 1857;
constexpr int CREEP_STRENGTH = 30, ISOCHRONOUS = 39;

const Alloys& inconel601() {
  static const Alloys a(12, 12);
  return a;
}

const int FAHRENHEIT[] = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800, 2000};
const double HOURS[] = {3, 10, 30, 100, 300, 1000, 3000, 10000};

// The coefficient of the highest power of a one-segment polynomial text:
// the number before its first "x" (the texts write it with 9 or 10 digits).
double leadingCoefficient(const BlockOfData& d) {
  const std::string t = str(d.getEquation(0));
  return std::strtod(t.substr(0, t.find('x')).c_str(), nullptr);
}

}  // namespace

TEST(NiAlloysP12, AppendsOneRecord) {
  expectRows(inconel601(), 12,
             {{I601, "Inconel 601",
               {{0, "N06601"}, {1, "2.4851"}, {2, "NiCr23Fe / NiCr23Fe15Al / NW6601"}, {3, "NCF 601"}},
               "", "Ni", "(58-63) Ni, (21-25) Cr, (11-17) Fe, (1-1.7) Al, 1 Cu max, 1 Mn max, 0.1 C max (wt %)", 154, 0,
               1603.15, 1663.15}});
  EXPECT_EQ("Curie temperature < $$-320F$$", str(inconel601().byId(I601).getMaterialNote()));
  expectOwnIdentifiers(inconel601().byId(I601));
}

TEST(NiAlloysP12, SetsPerProperty) {
  const int counts[][2] = {{0, 1}, {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 2},  {6, 2},  {8, 1},  {9, 1},
                           {10, 1}, {11, 1}, {13, 2}, {14, 2}, {16, 1}, {19, 1}, {22, 16}, {24, 1}, {25, 1},
                           {27, 1}, {29, 2}, {30, 54}, {39, 60}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(inconel601().byId(I601), c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(154, all);
}

TEST(NiAlloysP12, PhysicalSetsAndTheResistivityPair) {
  const Alloys& a = inconel601();
  // conductivity, specific heat and diffusivity live on the "annealed" orientation only
  for (int p : {1, 9, 25}) {
    EXPECT_EQ(nullptr, a.find(I601, p, 0)) << p;
    EXPECT_EQ("annealed", a.orientationLabel(I601, p, 0, 0)) << p;
  }
  for (int p : {0, 3, 8, 11, 16, 19, 24, 27}) EXPECT_EQ(nullptr, a.find(I601, p, 0, 0)) << p;
  EXPECT_NEAR(0, valueAt(a.at(I601, 0, 0), 0, 293), 1e-11);
  EXPECT_EQ(293, a.at(I601, 0, 0).getRefTemperatureK());
  EXPECT_EQ(293, a.at(I601, 8, 0).getRefTemperatureK());
  EXPECT_EQ(0, a.at(I601, 16, 0).getRefTemperatureK());
  EXPECT_NEAR(1.3865e-5, valueAt(a.at(I601, 16, 0), 16, 293), 1e-9);
  // the mean coefficient starts where the instantaneous one does
  EXPECT_NEAR(valueAt(a.at(I601, 16, 0), 16, 293), valueAt(a.at(I601, 8, 0), 8, 293), 1e-9);
  const BlockOfData& bulk = a.at(I601, 27, 0);
  EXPECT_EQ(915, bulk.getTemperature(1));
  FormattedEquation left, right;
  left.setEquation(1.0, 27, 0, bulk.getEquationType(), bulk.getEquation(0), false, 1.0);
  right.setEquation(1.0, 27, 0, bulk.getEquationType(), bulk.getEquation(1), false, 1.0);
  EXPECT_NEAR(160.81, left.value(915), 0.01);
  EXPECT_NEAR(160.81, right.value(915), 0.01);
  expectTwin(a.at(I601, 2, 0), a.at(I601, 10, 0), "annealed");
  EXPECT_NEAR(1.1801e-6, valueAt(a.at(I601, 2, 0), 2, 293), 1e-10);
  EXPECT_NEAR(8.474e5, valueAt(a.at(I601, 10, 0), 10, 293), 0.001e5);
}

TEST(NiAlloysP12, TheRodsTwoHeatTreatments) {
  const Alloys& a = inconel601();
  for (int p : {5, 13, 29}) {
    EXPECT_EQ("hot finished rod", a.phaseLabel(I601, p, 0)) << p;
    EXPECT_EQ("annealed at $$2000F$$", a.orientationLabel(I601, p, 0, 1)) << p;
    EXPECT_EQ("solution treated at $$2100F$$", a.orientationLabel(I601, p, 0, 0)) << p;
    // the yield notes are the others' with the offset
    EXPECT_EQ(str(a.at(I601, p == 13 ? 5 : p, 0, 1).note) + (p == 13 ? ", 0.2% offset" : ""),
              str(a.at(I601, p, 0, 1).note));
    EXPECT_EQ(str(a.at(I601, p == 13 ? 5 : p, 0, 0).note) + (p == 13 ? ", 0.2% offset" : ""),
              str(a.at(I601, p, 0, 0).note));
  }
  const BlockOfData& uts = a.at(I601, 5, 0, 1);
  EXPECT_NEAR(769.25, valueAt(uts, 5, 293), 0.01);
  EXPECT_NEAR(645.56, valueAt(uts, 5, 811), 0.01);
  EXPECT_NEAR(168.63, valueAt(uts, 5, 1088), 0.01);
  EXPECT_EQ(1422, a.at(I601, 5, 0, 0).getTemperature(3));
  // the annealed elongation stops at 1144 K, the other rod sets go on
  EXPECT_EQ(2, a.at(I601, 29, 0, 1).getNumOfEqu());
  EXPECT_EQ(1144, a.at(I601, 29, 0, 1).getTemperature(2));
  EXPECT_EQ(1366.51, a.at(I601, 29, 0, 0).getTemperature(3));
}

TEST(NiAlloysP12, SheetStressStrainCurve) {
  const BlockOfData& d = inconel601().at(I601, 4, 0, 0);
  EXPECT_EQ("annealed sheet", inconel601().phaseLabel(I601, 4, 0));
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", inconel601().orientationLabel(I601, 4, 0, 0));
  expectExtras(d, 1e10, 1e10, 1.0);
  EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(240.91, valueAt(d, 4, 0), 0.01);
  EXPECT_NEAR(384.33, valueAt(d, 4, 0.05), 0.01);
  EXPECT_NEAR(733.38, valueAt(d, 4, 0.215), 0.01);
  EXPECT_NE(std::string::npos, str(d.note).find("UTS = SS(657.00 MPa)SS, YS = SS(239.00 MPa)SS, 48% elongation"));  // 48.2 % shows without decimals from 20 % up
}

TEST(NiAlloysP12, RupturePhasesAndMasterCurves) {
  const Alloys& a = inconel601();
  EXPECT_EQ("annealed", a.phaseLabel(I601, 22, 0));
  EXPECT_EQ("solution treated", a.phaseLabel(I601, 22, 1));
  EXPECT_EQ(nullptr, a.find(I601, 22, 0, 3));
  EXPECT_EQ(nullptr, a.find(I601, 22, 1, 13));
  const int annealedF[] = {2000, 2100, 2150};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I601, 22, 0, o);
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(annealedF[o]), d.getRefTemperatureK());
  }
  for (int o = 0; o <= 12; ++o) {
    const BlockOfData& d = a.at(I601, 22, 1, o);
    EXPECT_EQ("948 962", str(d.getAddEditHistoryVersionStr())) << o;
    EXPECT_EQ(o < 10 ? 3 : 6, (int)d.getEquationType()) << o;
    if (o < 10) {
      const int f = o < 9 ? FAHRENHEIT[o] : 2100;
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f), d.getRefTemperatureK()) << o;
      EXPECT_EQ("tested at $$" + std::to_string(f) + "F$$", a.orientationLabel(I601, 22, 1, o));
    }
  }
  // the master curves name their temperature range after the title
  const ElementTest::Lmp lmp[] = {{20.4, 810, 867, 10}, {18.6, 866, 922, 6}, {18.1, 921, 1422, 18}};
  const double range[][2] = {{17.686, 21.165}, {17.128, 20.889}, {18.274, 31.375}};
  for (int k = 0; k < 3; ++k) {
    const BlockOfData& d = a.at(I601, 22, 1, 10 + k);
    const Orientation* o = a.orientation(I601, 22, 1, 10 + k);
    EXPECT_EQ(0u, a.orientationLabel(I601, 22, 1, 10 + k).find("Master curve (LMP), $$"));
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(lmp[k].c, d.getLMP_Constant());
    EXPECT_EQ(lmp[k].minT, d.getLMP_MinT());
    EXPECT_EQ(lmp[k].maxT, d.getLMP_MaxT());
    EXPECT_EQ(lmp[k].spread, d.getLMP_info().getPercentSpread());
    EXPECT_DOUBLE_EQ(lmp[k].c, o->getLMP_Constant());
    EXPECT_EQ(range[k][0], d.getTemperature(0));
    EXPECT_EQ(range[k][1], d.getTemperature(1));
  }
  EXPECT_EQ("Master curve (LMP), $$1200F$$ and above", a.orientationLabel(I601, 22, 1, 12));
  // the 1000F curve changes line where its two lines cross
  const BlockOfData& d1000 = a.at(I601, 22, 1, 0);
  EXPECT_NEAR(503.87, valueAt(d1000, 22, 25), 0.01);
  EXPECT_NEAR(452.07, valueAt(d1000, 22, 451.3460423), 0.01);
  EXPECT_NEAR(285.02, valueAt(d1000, 22, 11200), 0.01);
  EXPECT_NEAR(518.65, valueAt(a.at(I601, 22, 1, 10), 22, 17.686), 0.01);
  EXPECT_NEAR(209.02, valueAt(a.at(I601, 22, 1, 10), 22, 21.165), 0.01);
  // every solution-treated curve lies on the master curves that cover its
  // temperature, within their stated scatter
  struct Cover {
    int master;
    double C, spread;
    int first, last;  // orientations
  };
  const Cover covers[] = {{10, 20.4, 0.10, 0, 1}, {11, 18.6, 0.06, 1, 2}, {12, 18.1, 0.18, 2, 9}};
  for (const Cover& c : covers) {
    const BlockOfData& m = a.at(I601, 22, 1, c.master);
    for (int o = c.first; o <= c.last; ++o) {
      const BlockOfData& d = a.at(I601, 22, 1, o);
      for (double t : {d.getTemperature(0), 100.0, 1000.0, d.getTemperature(d.getNumOfEqu())}) {
        const double P = d.getRefTemperatureK() * (c.C + std::log10(t)) / 1000;
        if (P < m.getTemperature(0) - 0.01 || P > m.getTemperature(1) + 0.01) continue;
        EXPECT_NEAR(1, valueAt(m, 22, P) / valueAt(d, 22, t), c.spread) << c.master << " " << o << " " << t;
      }
    }
  }
}

TEST(NiAlloysP12, FatigueLabelsAndMetadata) {
  const Alloys& a = inconel601();
  struct Curve {
    int property, phase, orientation;
    const char* label;
  };
  const Curve curves[] = {{6, 0, 0, "tested at $$20C$$, R = -1, rotating beam, maximum stress"},
                          {6, 1, 0, "tested at $$20C$$, R = -1, rotating beam, maximum stress"},
                          {14, 0, 0, "tested at $$20C$$, R = -1, total strain range"},
                          {14, 0, 1, "tested at $$1400F$$, R = -1, total strain range"}};
  for (const Curve& c : curves) {
    const BlockOfData& d = a.at(I601, c.property, c.phase, c.orientation);
    SCOPED_TRACE(testing::Message() << c.property << "|" << c.phase << "|" << c.orientation);
    EXPECT_EQ(c.label, a.orientationLabel(I601, c.property, c.phase, c.orientation));
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(7, (int)d.getEquationType());
    const std::string type = c.property == 6 ? "maximum stress" : "total strain range", note = str(d.note);
    EXPECT_EQ(type, note.substr(note.size() - std::min(note.size(), type.size())));
  }
  EXPECT_EQ("hot-finished flat", a.phaseLabel(I601, 14, 0));
  EXPECT_NEAR(TempConversion::convertFtoK(1400), a.at(I601, 14, 0, 1).getRefTemperatureK(), 1e-9);
  const BlockOfData& sn = a.at(I601, 6, 1, 0);
  EXPECT_NEAR(370.00, valueAt(sn, 6, 1e5), 0.01);
  EXPECT_NEAR(272.27, valueAt(sn, 6, 7e6), 0.01);
  EXPECT_NEAR(264.09, valueAt(sn, 6, 1e8), 0.01);
  const BlockOfData& en = a.at(I601, 14, 0, 1);
  EXPECT_NEAR(0.0036869, valueAt(en, 14, 5600), 1e-7);
  // room temperature lies above 1400F over the cycles both cover
  for (double n : {400.0, 5600.0, 1e5, 8e5})
    EXPECT_GT(valueAt(a.at(I601, 14, 0, 0), 14, n), valueAt(en, 14, n)) << n;
}

// Creep strength: phases are the strains, orientations the temperatures, and
// every orientation index carries one label in all six phases.
TEST(NiAlloysP12, CreepStrengthGrid) {
  const Alloys& a = inconel601();
  const double strain[] = {0.5, 1, 1.5, 2, 3, 5};
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(nullptr, a.find(I601, CREEP_STRENGTH, q, 9)) << q;
    for (int o = 0; o < 9; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(I601, CREEP_STRENGTH, q, o);
      EXPECT_EQ(strain[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
      EXPECT_EQ("tested at $$" + std::to_string(FAHRENHEIT[o]) + "F$$", a.orientationLabel(I601, CREEP_STRENGTH, q, o));
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(str(a.at(I601, CREEP_STRENGTH, 0, 0).note), str(d.note));
      // one relation per temperature: the curves share their highest coefficient
      // (at 1200F the three lowest strains a quadratic's, the others a cubic's)
      const int group = (o == 2 && q >= 3) ? 3 : 0;
      const double lead = leadingCoefficient(a.at(I601, CREEP_STRENGTH, group, o));
      EXPECT_NEAR(lead, leadingCoefficient(d), 1e-8 * std::fabs(lead));
    }
  }
  EXPECT_EQ("0.5% creep strain, 1 h at $$2100F$$, air cooled", a.phaseLabel(I601, CREEP_STRENGTH, 0));
  const BlockOfData& first = a.at(I601, CREEP_STRENGTH, 0, 0);
  EXPECT_NEAR(496.85, valueAt(first, CREEP_STRENGTH, 18), 0.01);
  EXPECT_NEAR(289.29, valueAt(first, CREEP_STRENGTH, 5050), 0.01);
}

// Isochronous creep: phases are the temperatures, orientations the times, with
// gaps; the stress at strain e after t1 hours is the stress at e t2 / t1 after
// t2 hours, and every curve starts at 0 MPa.
TEST(NiAlloysP12, IsochronousCreepGrid) {
  const Alloys& a = inconel601();
  const int firstTime[] = {3, 3, 1, 0, 1, 1, 1, 1, 1};
  int sets = 0;
  for (int q = 0; q < 9; ++q) {
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = a.find(I601, ISOCHRONOUS, q, o);
      ASSERT_EQ(o >= firstTime[q], d != nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      EXPECT_EQ(HOURS[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[q]), d->getRefTemperatureK());
      EXPECT_EQ(0, d->getTemperature(0));
      EXPECT_EQ(0, valueAt(*d, ISOCHRONOUS, 0));
      // the note's minimum strain is the first inner breakpoint
      const double m = d->getTemperature(1);
      const char* clause = m == 0.005 ? "EE(5^-3)EE" : m == 0.01 ? "EE(1^-2)EE" : "EE(1.5^-2)EE";
      EXPECT_NE(std::string::npos, str(d->note).find(std::string("between 0 and ") + clause + " strain")) << m;
      EXPECT_EQ(0u, str(d->note).find("1 h at $$2100F$$, air cooled, the data between 0 and "));
      const std::string phase = a.phaseLabel(I601, ISOCHRONOUS, q);
      EXPECT_EQ("tested at $$" + std::to_string(FAHRENHEIT[q]) + "F$$, creep strain, 1 h at $$2100F$$, air cooled", phase);
      // beyond x[1], the same relation read ten times later at ten times the strain
      const BlockOfData* later = o + 2 < 8 ? a.find(I601, ISOCHRONOUS, q, o + 2) : nullptr;
      if (later) {
        const double end = d->getTemperature(d->getNumOfEqu());
        for (double e = std::fmax(m, later->getTemperature(1) / 10); e * 10 <= later->getTemperature(later->getNumOfEqu()) && e <= end; e += 0.001)
          EXPECT_NEAR(1, valueAt(*later, ISOCHRONOUS, 10 * e) / valueAt(*d, ISOCHRONOUS, e), 0.01) << e;
      }
    }
  }
  EXPECT_EQ(60, sets);
  EXPECT_EQ("1,000 h", a.orientationLabel(I601, ISOCHRONOUS, 0, 5));
  EXPECT_EQ("10,000 h", a.orientationLabel(I601, ISOCHRONOUS, 8, 7));
  EXPECT_EQ("3 h", a.orientationLabel(I601, ISOCHRONOUS, 3, 0));
  EXPECT_NE(std::string::npos, str(a.at(I601, ISOCHRONOUS, 0, 7).note).find("data for 10,000 h, creep strain, calculated from"));
  EXPECT_NEAR(421.48, valueAt(a.at(I601, ISOCHRONOUS, 0, 3), ISOCHRONOUS, 0.005), 0.01);
  EXPECT_NEAR(421.48, valueAt(a.at(I601, ISOCHRONOUS, 0, 5), ISOCHRONOUS, 0.05), 0.05 * 4.2148);
  // where the curves end
  const int endsAt02[][2] = {{0, 3}, {6, 1}, {7, 1}, {8, 1}}, endsAt03[][2] = {{1, 3}, {2, 2}, {3, 1}, {4, 1}, {5, 1}};
  for (const auto& c : endsAt02) EXPECT_EQ(0.02, a.at(I601, ISOCHRONOUS, c[0], c[1]).getTemperature(3)) << c[0];
  for (const auto& c : endsAt03) EXPECT_EQ(0.03, a.at(I601, ISOCHRONOUS, c[0], c[1]).getTemperature(4)) << c[0];
  EXPECT_EQ(0.015, a.at(I601, ISOCHRONOUS, 2, 1).getTemperature(2));
  EXPECT_EQ(0.015, a.at(I601, ISOCHRONOUS, 3, 0).getTemperature(2));
}

// The creep strength and the isochronous curves are one relation: the stress
// for strain S after t hours on the one is the stress at S after t on the other.
TEST(NiAlloysP12, CreepStrengthMatchesTheIsochronousCurves) {
  const Alloys& a = inconel601();
  const double strain[] = {0.5, 1, 1.5, 2, 3, 5};
  for (int q = 0; q < 9; ++q)
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* iso = a.find(I601, ISOCHRONOUS, q, o);
      if (!iso) continue;
      for (int s = 0; s < 6; ++s) {
        const double e = strain[s] / 100;
        const BlockOfData& cs = a.at(I601, CREEP_STRENGTH, s, q);
        if (e <= iso->getTemperature(1) || e > iso->getTemperature(iso->getNumOfEqu())) continue;
        if (HOURS[o] < cs.getTemperature(0) || HOURS[o] > cs.getTemperature(1)) continue;
        EXPECT_NEAR(1, valueAt(cs, CREEP_STRENGTH, HOURS[o]) / valueAt(*iso, ISOCHRONOUS, e), 0.012)
            << FAHRENHEIT[q] << "F, " << HOURS[o] << " h, " << strain[s] << "%";
      }
    }
}
