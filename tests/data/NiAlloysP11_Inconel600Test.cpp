// Inconel 600 (zDefineNiAlloysP11): its one record, its sets per property,
// the orientation-only conductivity, the resistivity pair, the tensile,
// stress-strain and rupture phases, the fatigue metadata and the creep data
// of the grain-size study with its tested lot, temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long I600 = 1856;

const Alloys& inconel600() {
  static const Alloys a(11, 11);
  return a;
}

const char* const LOT = "bal. Ni, 0.05 C, 15.69 Cr, 7.03 Fe, 0.22 Mn, 0.22 Si, 0.18 Cu, 0.007 S (wt %)";

}  // namespace

TEST(NiAlloysP11, AppendsOneRecord) {
  expectRows(inconel600(), 11,
             {{I600, "Inconel 600",
               {{0, "N06600"}, {1, "2.4816 / 2.4640"}, {2, "NiCr15Fe / NiCr15Fe8 / NW6600"}, {3, "NCF 600"},
                {7, "5665 / 5580 / 5540"}},
               "", "Ni", "bal. Ni, (14-17) Cr, (6-10) Fe, 0.5 Si max, 0.25 Mn, 0.15 C max, 0.5 Cu max (wt %)", 134, 0,
               1633.15, 1693.15}});
  EXPECT_EQ("Curie temperature = $$-192F$$", str(inconel600().byId(I600).getMaterialNote()));
  expectOwnIdentifiers(inconel600().byId(I600));
}

TEST(NiAlloysP11, SetsPerProperty) {
  const int counts[][2] = {{0, 1},  {1, 2},  {2, 1},  {3, 1},  {4, 8},   {5, 3},   {6, 14},  {8, 1},  {9, 1},  {10, 1},
                           {11, 1}, {12, 15}, {13, 3}, {14, 10}, {16, 1}, {18, 1}, {19, 1}, {20, 1}, {22, 19}, {24, 1},
                           {25, 1}, {27, 1}, {28, 2}, {29, 3}, {30, 19}, {39, 18}, {51, 4}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(inconel600().byId(I600), c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(134, all);
}

TEST(NiAlloysP11, PhysicalSetsAtTheirEnds) {
  const Alloys& a = inconel600();
  // conductivity, diffusivity and normal emissivity live on orientations only
  for (int p : {1, 25, 28}) EXPECT_EQ(nullptr, a.find(I600, p, 0)) << p;
  EXPECT_EQ(1073.16, a.at(I600, 1, 0, 0).getTemperature(3));
  EXPECT_EQ(1273.16, a.at(I600, 1, 0, 1).getTemperature(3));
  EXPECT_EQ("annealed", a.orientationLabel(I600, 1, 0, 0));
  EXPECT_EQ("drawn", a.orientationLabel(I600, 1, 0, 1));
  EXPECT_NEAR(0.107628, valueAt(a.at(I600, 1, 0, 0), 1, 63), 2e-6);
  EXPECT_NEAR(0.130275, valueAt(a.at(I600, 1, 0, 1), 1, 147), 2e-6);
  // dL/L is zero at its reference temperature; the density follows it
  EXPECT_NEAR(0, valueAt(a.at(I600, 0, 0), 0, 293), 1e-15);
  EXPECT_NEAR(0.0166640, valueAt(a.at(I600, 0, 0), 0, 1273.16), 1e-7);
  EXPECT_NEAR(8.34039, valueAt(a.at(I600, 24, 0), 24, 293), 1e-4);
  EXPECT_NEAR(7.93695, valueAt(a.at(I600, 24, 0), 24, 1273.16), 1e-4);
  // the elastic sets begin at 0 K and meet at their breakpoints
  const BlockOfData& e = a.at(I600, 3, 0);
  EXPECT_EQ(0, e.getTemperature(0));
  EXPECT_NEAR(226.540, valueAt(e, 3, 0), 1e-3);
  EXPECT_NEAR(213.667, valueAt(e, 3, 300), 1e-3);
  EXPECT_NEAR(143.030, valueAt(e, 3, 1273.16), 1e-3);
  for (int p : {11, 19}) EXPECT_EQ(0, a.at(I600, p, 0).getTemperature(0)) << p;
  // the vapour pressure is stored as the logarithm's polynomial, with no note
  const BlockOfData& vp = a.at(I600, 18, 0);
  EXPECT_EQ(8, (int)vp.getEquationType());
  EXPECT_EQ("", str(vp.note));
  EXPECT_NEAR(std::exp(-13.4406), valueAt(vp, 18, 1323), 1e-9);
  EXPECT_NEAR(0.84881, valueAt(a.at(I600, 28, 0, 0), 28, 755), 1e-4);
  EXPECT_NEAR(0.98149, valueAt(a.at(I600, 28, 0, 0), 28, 1366.51), 1e-4);
  EXPECT_NEAR(0.86036, valueAt(a.at(I600, 28, 0, 1), 28, 755), 1e-4);
  EXPECT_EQ(str(a.at(I600, 28, 0, 0).getReference()), str(a.at(I600, 28, 0, 1).getReference()));
}

TEST(NiAlloysP11, ResistivityPairSharesOneText) {
  const Alloys& a = inconel600();
  expectTwin(a.at(I600, 2, 0), a.at(I600, 10, 0), "");
  EXPECT_NEAR(1.02989e-6, valueAt(a.at(I600, 2, 0), 2, 293), 1e-10);
  EXPECT_NEAR(9.7098e5, valueAt(a.at(I600, 10, 0), 10, 293), 0.001e5);
  EXPECT_NEAR(1.130300062e-6, valueAt(a.at(I600, 2, 0), 2, 950), 1e-15);
}

TEST(NiAlloysP11, TensileAndStressStrainPhases) {
  const Alloys& a = inconel600();
  const BlockOfData& rod = a.at(I600, 5, 0, 0);
  EXPECT_NEAR(734.03, valueAt(rod, 5, 194), 0.01);
  EXPECT_NEAR(51.87, valueAt(rod, 5, 1255.41), 0.01);
  const double yieldAt[][2] = {{194, 292.0}, {589, 213.0}, {1033, 117.0}, {1255.41, 27.9}};
  for (const auto& y : yieldAt) EXPECT_NEAR(y[1], valueAt(a.at(I600, 13, 0, 0), 13, y[0]), 0.5) << y[0];
  // the plate's strength begins at 293 K, its yield and elongation at 194 K
  EXPECT_EQ(293, a.at(I600, 5, 0, 1).getTemperature(0));
  for (int p : {13, 29}) EXPECT_EQ(194, a.at(I600, p, 0, 1).getTemperature(0));
  for (int p : {5, 13, 29}) {
    EXPECT_EQ("cold-drawn", a.phaseLabel(I600, p, 1));
    EXPECT_EQ(973.16, a.at(I600, p, 1, 0).getTemperature(a.at(I600, p, 1, 0).getNumOfEqu()));
  }
  // true stress-strain: the 20 C sheet at an unknown rate, then one report's curves
  const BlockOfData& rt = a.at(I600, 4, 0, 0);
  expectExtras(rt, 1e10, 1e10, 1.0);
  EXPECT_NEAR(293.15, rt.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(329.275, valueAt(rt, 4, 0), 1e-3);
  EXPECT_NEAR(913.62, valueAt(rt, 4, 0.22), 0.01);
  const double rates[] = {3e-5, 3e-5, 3e-5, 3e-5, 3e-4, 0.03, 0.3};
  for (int o = 1; o <= 7; ++o) {
    const BlockOfData& d = a.at(I600, 4, 0, o);
    EXPECT_EQ(rates[o - 1], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(str(a.at(I600, 4, 0, 1).getReference()), str(d.getReference()));
    if (o >= 4) {
      EXPECT_NEAR(922.0389, d.getRefTemperatureK(), 1e-4);
    }
  }
  EXPECT_NEAR(505.3722, a.at(I600, 4, 0, 1).getRefTemperatureK(), 1e-4);
  // compression: phases by rate, orientations by temperature, 2250F only at 0.2/s
  const double phaseRates[] = {0.002, 0.02, 0.2};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 5; ++o)
      EXPECT_EQ(phaseRates[q], a.at(I600, 12, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("tested at $$2200F$$", a.orientationLabel(I600, 12, 1, 4));
  EXPECT_EQ("tested at $$2250F$$", a.orientationLabel(I600, 12, 2, 4));
  EXPECT_NEAR(1477.5944, a.at(I600, 12, 1, 4).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(1505.3722, a.at(I600, 12, 2, 4).getRefTemperatureK(), 1e-4);
  const BlockOfData& c38 = a.at(I600, 12, 0, 2);
  EXPECT_NEAR(52.650, valueAt(c38, 12, 0), 1e-3);
  EXPECT_NEAR(73.105, valueAt(c38, 12, 0.166), 2e-3);
  EXPECT_NEAR(67.751, valueAt(c38, 12, 0.81), 2e-3);
}

TEST(NiAlloysP11, RupturePhasesAndMasterCurves) {
  const Alloys& a = inconel600();
  expectMasterCurve(a.find(I600, 22, 0, 6), a.orientation(I600, 22, 0, 6), {13, 810, 1367, 10}, 11.34, 24.6);
  expectMasterCurve(a.find(I600, 22, 1, 4), a.orientation(I600, 22, 1, 4), {15.2, 1005, 1367, 7}, 16.27, 27.6);
  expectMasterCurve(a.find(I600, 22, 2, 6), a.orientation(I600, 22, 2, 6), {16.2, 1005, 1422, 15}, 17.29, 28.97);
  EXPECT_EQ(nullptr, a.find(I600, 22, 1, 5));
  // the 1800F curves of the three treatments and the 2000F curves of two are one text each
  ElementTest::expectSameSegments(a.at(I600, 22, 0, 4), a.at(I600, 22, 1, 2));
  ElementTest::expectSameSegments(a.at(I600, 22, 0, 4), a.at(I600, 22, 2, 3));
  ElementTest::expectSameSegments(a.at(I600, 22, 1, 3), a.at(I600, 22, 2, 4));
  EXPECT_NE(str(a.at(I600, 22, 0, 4).note), str(a.at(I600, 22, 1, 2).note));
  // 2100F is written in kelvin and ends at 100 h; its note has no extrapolation clause
  const BlockOfData& last = a.at(I600, 22, 2, 5);
  EXPECT_EQ(1422, last.getRefTemperatureK());
  EXPECT_EQ(100, last.getTemperature(1));
  EXPECT_EQ(std::string::npos, str(last.note).find("extrapolated"));
  EXPECT_NEAR(810.9278, a.at(I600, 22, 0, 0).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(std::exp(6.22883), valueAt(a.at(I600, 22, 0, 0), 22, 10), 0.01);
  EXPECT_NEAR(std::exp(6.26004), valueAt(a.at(I600, 22, 0, 6), 22, 11.34), 0.01);
  // every rupture curve lies on its phase's master curve within its scatter
  // (the data sheet's own curves part from its master curves: the 1800F
  // curve by up to 14 % from the cold-drawn phase's, the 1800F and 2000F
  // curves by up to 8 % from the hot-rolled phase's)
  const int curves[] = {6, 4, 6};
  const double C[] = {13, 15.2, 16.2}, spread[] = {0.14, 0.09, 0.15};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& m = a.at(I600, 22, q, curves[q]);
    for (int o = 0; o < curves[q]; ++o) {
      const BlockOfData& d = a.at(I600, 22, q, o);
      for (double t : {10.0, 100.0, 1000.0, 10000.0, 100000.0}) {
        if (t > d.getTemperature(1)) continue;
        const double P = d.getRefTemperatureK() * (C[q] + std::log10(t)) / 1000;
        EXPECT_NEAR(1, valueAt(m, 22, P) / valueAt(d, 22, t), spread[q]) << q << " " << o << " " << t;
      }
    }
  }
}

TEST(NiAlloysP11, FatigueLabelsAndMetadata) {
  const Alloys& a = inconel600();
  EXPECT_EQ("forgings", a.phaseLabel(I600, 14, 1));
  EXPECT_EQ("forgings", a.phaseLabel(I600, 6, 0));
  EXPECT_EQ("sheet", a.phaseLabel(I600, 14, 2));
  EXPECT_EQ("sheet", a.phaseLabel(I600, 6, 5));
  const int orientations[][3] = {{14, 0, 4}, {14, 1, 2}, {14, 2, 4}, {6, 0, 4}, {6, 1, 1},
                                 {6, 2, 2},  {6, 3, 1},  {6, 4, 2},  {6, 5, 4}};
  for (const auto& po : orientations)
    for (int o = 0; o < po[2]; ++o) {
      const BlockOfData& d = a.at(I600, po[0], po[1], o);
      SCOPED_TRACE(testing::Message() << po[0] << "|" << po[1] << "|" << o);
      const bool notched = po[0] == 6 && po[1] == 5, flexure = po[1] == (po[0] == 14 ? 2 : 5);
      expectExtras(d, -1, 1e10, notched ? 3.2 : 1.0);
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(flexure ? "974" : "948", str(d.getAddEditHistoryVersionStr()));
      const std::string type = po[0] == 6 ? "maximum stress" : (flexure ? "maximum strain" : "total strain amplitude");
      const std::string label = a.orientationLabel(I600, po[0], po[1], o), note = str(d.note);
      EXPECT_EQ(type, label.substr(label.size() - std::min(label.size(), type.size())));
      EXPECT_EQ(type, note.substr(note.size() - std::min(note.size(), type.size())));
      EXPECT_EQ(po[0] == 6 && po[1] >= 1 && po[1] <= 4 ? LOT : "", str(d.getComposition()));
    }
  EXPECT_NEAR(20.3722, a.at(I600, 14, 2, 3).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(20.3722, a.at(I600, 6, 5, 3).getRefTemperatureK(), 1e-4);
  EXPECT_EQ(1e7, a.at(I600, 14, 2, 1).getTemperature(2));
  EXPECT_EQ(1e8, a.at(I600, 14, 2, 2).getTemperature(2));
  EXPECT_EQ(1, a.at(I600, 14, 2, 3).getNumOfEqu());
  EXPECT_NE(std::string::npos, str(a.at(I600, 14, 2, 3).note).find("57.5 Hz"));
  EXPECT_NE(std::string::npos, str(a.at(I600, 6, 2, 0).getEquation(0)).find("x5"));
  // the notched notes share the strain-life notes' text before the type
  const std::string en = str(a.at(I600, 14, 2, 0).note), sn = str(a.at(I600, 6, 5, 0).note);
  EXPECT_EQ(en.substr(0, en.size() - 14), sn.substr(0, sn.size() - 14));
}

TEST(NiAlloysP11, CreepSetsOfTheGrainSizeStudy) {
  const Alloys& a = inconel600();
  int sets = 0;
  for (int p : {30, 39, 51})
    DataTest::forEachDataSet(a.byId(I600), [&](int property, int, int, const BlockOfData& d) {
      if (property != p) return;
      ++sets;
      EXPECT_EQ(LOT, str(d.getComposition()));
      EXPECT_EQ(p == 51 ? "994" : "948", str(d.getAddEditHistoryVersionStr()));
    });
  EXPECT_EQ(41, sets);
  // creep strength: the strain is the extra value; only phases 1 to 4 reach 1500F
  const double strain[] = {0.5, 1, 2, 3, 5};
  for (int q = 0; q < 15; ++q) {
    EXPECT_EQ(strain[q % 5], a.at(I600, 30, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_EQ(q >= 1 && q <= 4, a.find(I600, 30, q, 1) != nullptr) << q;
  }
  EXPECT_NEAR(1088.7056, a.at(I600, 30, 1, 1).getRefTemperatureK(), 1e-4);
  // isochronous curves: the time is the orientation everywhere, with gaps
  const int first[] = {1, 2, 0, 0}, last[] = {4, 5, 4, 4};
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* d = a.find(I600, 39, q, o);
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr) << q << " " << o;
      if (!d) continue;
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0, valueAt(*d, 39, 0));
      EXPECT_NE(std::string::npos, str(d->note).find("between 0 and EE("));
    }
  EXPECT_EQ("0.3 h", a.orientationLabel(I600, 39, 0, 1));
  EXPECT_EQ("30 h", a.orientationLabel(I600, 39, 1, 5));
  EXPECT_NE(std::string::npos, str(a.at(I600, 39, 0, 1).note).find("EE(5^-3)EE strain is interpolated"));
  // creep rate: the grain sizes share one text per temperature and keep their own points
  EXPECT_EQ(str(a.at(I600, 51, 0, 0).getEquation(0)), str(a.at(I600, 51, 1, 0).getEquation(0)));
  ElementTest::expectSameSegments(a.at(I600, 51, 0, 1), a.at(I600, 51, 1, 1));
  EXPECT_EQ(4.84e-6, a.at(I600, 51, 0, 0).getTemperature(1));
  EXPECT_EQ(4.83e-6, a.at(I600, 51, 1, 0).getTemperature(1));
  const RawData raw = a.orientation(I600, 51, 1, 0)->getRawData();
  ASSERT_EQ(3, raw.getNumDataPoints());
  EXPECT_EQ("5.179883E-06 175.4", str(raw.getDataPoints()[2]));
  EXPECT_EQ("ASTM grain size of 2", a.phaseLabel(I600, 51, 1));
}
