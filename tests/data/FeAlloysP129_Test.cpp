// zDefineFeAlloysP129: Maraging 250 (C-type).  The record and its sets, the
// elastic constants against each other, the expansion relations, the strength
// sets by product form, the aging series converted from ksi, the tested
// batches and strain rates of the stress-strain and fatigue curves, and the
// creep-strength and isochronous curves against their master curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "data/FunctionsForDataInput.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return maraging250(); }

const BlockOfData& set(int p, int q, int o = -1) { return s().at(MARAGING250, p, q, o); }

double at(int p, int q, int o, double x) { return valueAt(set(p, q, o), p, x); }

/// The number that follows `key` in a text (a tensile value of a note).
double numberAfter(const std::string& text, const std::string& key) {
  const size_t i = text.find(key);
  EXPECT_NE(std::string::npos, i) << key;
  double v = 0;
  if (i != std::string::npos) std::sscanf(text.c_str() + i + key.size(), "%lf", &v);
  return v;
}

/// The test temperatures of the isochronous phases (F) and the orientations
/// (positions in the list of times) each holds.
const struct {
  double fahrenheit;
  int firstTime, lastTime;
  std::set<int> twoSegments;
} ISOCHRONOUS[] = {
    {600, 2, 12, {}}, {650, 1, 12, {}}, {700, 0, 11, {10, 11}}, {750, 0, 8, {7, 8}}, {800, 0, 6, {5, 6}}};

/// The times of the isochronous curves (h), as the data write them.
const char* const TIMES[] = {"0.1",  "1",     "10",    "30",     "100",    "300",    "1000",
                             "3000", "10000", "30000", "100000", "300000", "1000000"};

/// The creep-strength master curve of phase q at temperature T and time t.
double master(int q, double T, double t) { return at(30, q, 2, T * (30 + std::log10(t)) / 1000); }

}  // namespace

TEST(FeAlloysP129, AppendsItsRecord) {
  expectRows(s(), 129,
             {{MARAGING250,
               "Maraging 250 (C-type)",
               {{0, "K92890"}, {4, "A538 / A538M"}, {7, "6512 / 6520"}},
               "",
               "bal. Fe, 18.5 Ni, 7.5 Co, 4.8 Mo, 0.03 C max, 0.1 Si max, 0.1 Mn max, 0.003 S max, 0.01 P max, 0.1 Al, "
               "0.4 Ti, 0.003 B, 0.01 Zr (wt %)",
               110,
               18,
               0,
               0}});
  EXPECT_EQ("NiMark 250", str(s().record(0).getMaterialNote()));
  s().expectVersionCounts(128, {{"958", 18}, {"994", 8}});
  // the deep-rolling study's sets alone carry its version
  s().forEachSet([](const Material&, int p, int q, int, const BlockOfData& d) {
    const bool deepRolled = (p == 4 || p == 6) && q == 1;
    EXPECT_EQ(d.isSinglePointData() ? "958" : deepRolled ? "994" : "948", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(128u, identifiers(s()).size());
}

// One tension curve with two citations and a compression pair by direction;
// Poisson's ratio and the bulk modulus follow from E and G.
TEST(FeAlloysP129, ElasticConstants) {
  EXPECT_EQ("in tension", s().phaseLabel(MARAGING250, 3, 0));
  EXPECT_EQ("in compression, transverse", s().phaseLabel(MARAGING250, 3, 1));
  EXPECT_EQ("in compression, longitudinal", s().phaseLabel(MARAGING250, 3, 2));
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(q == 0, str(set(3, q).getReference()).find("|||") != std::string::npos) << q;
    EXPECT_EQ(0u, str(set(3, q).note).find(q == 0 ? "in tension" : "in compression")) << q;
  }
  for (double t : {75.0, 150.0, 293.0, 400.0}) {
    SCOPED_TRACE(t);
    const double e = at(3, 0, -1, t), g = at(11, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(19, 0, -1, t), 1e-4);
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(27, 0, -1, t), 0.005 * e);
  }
  for (int q : {1, 2}) EXPECT_NEAR(at(3, 0, -1, 293), at(3, q, -1, 293), 0.03 * at(3, 0, -1, 293)) << q;
}

// The mean coefficient, the coefficient and the density follow from dL/L;
// the diffusivity from conductivity, specific heat and density; the
// coefficient stays positive and small at 16 K, where the contraction from
// room temperature has levelled off.
TEST(FeAlloysP129, ExpansionAndDiffusivityRelations) {
  expectExpansionRelations(s(), MARAGING250, at(24, 0, -1, 293), {77, 200, 373, 550, 750}, 2e-4);
  expectDiffusivityRelation(s(), MARAGING250, {293, 450, 600, 700}, 2e-3);
  EXPECT_GT(at(16, 0, -1, 16), 0);
  EXPECT_LT(at(16, 0, -1, 16), 0.5e-6);
  EXPECT_NEAR(-1.6e-3, at(0, 0, -1, 16), 0.3e-3);
  EXPECT_NEAR(at(0, 0, -1, 16), at(0, 0, -1, 20), 2e-6);
  EXPECT_EQ(1033.16, set(16, 0).getTemperature(2));
  EXPECT_EQ(813.16, set(29, 0).getTemperature(2));
}

// Product forms and directions that share a curve share its texts; the
// thick bar's tensile strength runs on one text above 422 K; yield stays under
// the tensile strength of the same form and direction, and the compressive
// yield above the tensile yield.
TEST(FeAlloysP129, StrengthByProductForm) {
  const struct {
    int property, phase, orientation, samePhase, sameOrientation;
  } same[] = {{5, 0, 1, 1, 0},  {5, 0, 1, 2, 0},  {5, 0, 1, 2, 1}, {5, 2, 2, 2, 3},
              {13, 0, 1, 1, 0}, {13, 2, 0, 2, 1}, {13, 2, 2, 2, 3}};
  for (const auto& c : same) {
    SCOPED_TRACE(testing::Message() << c.property << "|" << c.phase << "|" << c.orientation);
    EXPECT_TRUE(sameCurve(set(c.property, c.phase, c.orientation), set(c.property, c.samePhase, c.sameOrientation)));
  }
  EXPECT_FALSE(sameCurve(set(5, 0, 0), set(5, 0, 1)));
  EXPECT_FALSE(sameCurve(set(13, 0, 0), set(13, 1, 1)));
  for (int o : {2, 3}) EXPECT_EQ(str(set(5, 2, o).getEquation(1)), str(set(5, 2, o).getEquation(2))) << o;
  EXPECT_EQ("LL(4 inch)LL, longitudinal", s().orientationLabel(MARAGING250, 13, 2, 1));
  EXPECT_EQ("< LL(4 inch)LL, longitudinal", s().orientationLabel(MARAGING250, 5, 2, 1));
  const int orientationsOf[] = {2, 2, 4};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < orientationsOf[q]; ++o)
      for (double t : {77.0, 293.0, 600.0, 811.0})
        EXPECT_LT(at(13, q, o, t), at(5, q, o, t)) << q << "|" << o << " at " << t;
  // compressive yield of plate and sheet (transverse, longitudinal) and bar
  // against the tensile yield of the same form and direction
  const struct { int phase, compression, tension; } pairs[] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {2, 0, 1}};
  for (const auto& p : pairs)
    for (double t : {293.0, 600.0, 811.0})
      EXPECT_GT(at(21, p.phase, p.compression, t), at(13, p.phase, p.tension, t)) << p.phase << " at " << t;
}

// The maker's aging series: strengths in ksi converted at load, the
// 3 h aging at 900 F the strongest, every aged sheet far stronger and less
// ductile than the annealed one.
TEST(FeAlloysP129, AgingSeriesOfSheet) {
  EXPECT_NEAR(140 * 6.895, at(5, 3, 0, 293.15), 1e-9);
  EXPECT_NEAR(95 * 6.895, at(13, 3, 0, 293.15), 1e-9);
  EXPECT_NEAR(287 * 6.895, at(5, 3, 3, 293.15), 1e-9);
  EXPECT_EQ(17.0, at(29, 1, 0, 293.15));
  EXPECT_EQ("annealed", s().orientationLabel(MARAGING250, 5, 3, 0));
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    for (int p : {5, 13}) {
      EXPECT_TRUE(set(p, 3, k).isSinglePointData());
      EXPECT_EQ(s().orientationLabel(MARAGING250, 29, 1, k), s().orientationLabel(MARAGING250, p, 3, k));
      EXPECT_LE(at(p, 3, k, 293.15), at(p, 3, 3, 293.15));
    }
    EXPECT_LT(at(13, 3, k, 293.15), at(5, 3, k, 293.15));
    if (k > 0) {
      EXPECT_GT(at(5, 3, k, 293.15), 1.8 * at(5, 3, 0, 293.15));
      EXPECT_LT(at(29, 1, k, 293.15), 0.5 * at(29, 1, 0, 293.15));
    }
  }
}

// The plate study and the deep-rolling study each carry their tested batch
// and strain rate; the deep-rolled curves start from zero stress, pass the
// 0.2 % offset yield their notes give and end above the tensile strength
// (true stress); compression runs above tension (the strength differential).
TEST(FeAlloysP129, StressStrainCurves) {
  const std::string plate = str(set(4, 0, 0).getComposition()), bar = str(set(4, 1, 0).getComposition());
  EXPECT_FALSE(plate.empty());
  EXPECT_NE(plate, bar);
  EXPECT_NE(str(s().record(0).getComposition()), bar);
  for (int o = 0; o < 3; ++o) {
    for (int p : {4, 12}) {
      const int q = p == 4 ? 0 : o, r = p == 4 ? o : 0;
      SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
      EXPECT_EQ(plate, str(set(p, q, r).getComposition()));
      s().expectExtras({MARAGING250, p, q, r, 0.004, 1e10, 1});
      s().expectReferenceTemperature({MARAGING250, p, q, r, celsius(20)});
    }
    for (double e : {0.0, 0.003, 0.007}) EXPECT_GT(at(12, o, 0, e), at(4, 0, o, e)) << o << " at " << e;
  }
  const double modulus = at(3, 0, -1, 293);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(4, 1, o);
    EXPECT_EQ(bar, str(d.getComposition()));
    s().expectExtras({MARAGING250, 4, 1, o, 0.0018, 1e10, 1});
    s().expectReferenceTemperature({MARAGING250, 4, 1, o, celsius(20)});
    const std::string note = str(d.note);
    const double uts = numberAfter(note, "UTS = SS("), ys = numberAfter(note, "YS = SS(");
    const double offset = ys / (1000 * modulus) + 0.002;
    EXPECT_EQ(0, valueAt(d, 4, 0));
    EXPECT_NEAR(ys * (1 + offset), valueAt(d, 4, offset), 0.04 * ys);
    const double last = d.getTemperature(d.getNumOfEqu());
    EXPECT_GT(valueAt(d, 4, last), uts);
    EXPECT_LT(valueAt(d, 4, last), uts * (1 + last) * 1.01);
  }
}

// Fatigue: the rotating-beam curve of the maker without a batch, the axial
// curves of the deep-rolled bar with the study's batch; R = -1 at 20 C, and
// every curve falls with the number of cycles.
TEST(FeAlloysP129, FatigueCurves) {
  EXPECT_TRUE(str(set(6, 0, 0).getComposition()).empty());
  const std::string bar = str(set(4, 1, 0).getComposition());
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < (q == 0 ? 1 : 3); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(6, q, o);
      if (q == 1) {
        EXPECT_EQ(bar, str(d.getComposition()));
      }
      s().expectExtras({MARAGING250, 6, q, o, -1, 1e10, 1});
      s().expectReferenceTemperature({MARAGING250, 6, q, o, celsius(20)});
      const double first = d.getTemperature(0), last = d.getTemperature(d.getNumOfEqu());
      double before = valueAt(d, 6, first);
      for (int i = 1; i <= 40; ++i) {
        const double v = valueAt(d, 6, first * std::pow(last / first, i / 40.0));
        EXPECT_LE(v, before * (1 + 1e-9)) << i;
        before = v;
      }
    }
  expectFlatSegment(set(6, 0, 0), 6, 2);
}

// Creep strength: the master curves carry the Larson-Miller information, the
// measured curves their test temperature and lie on the master; more creep
// strain takes more stress.
TEST(FeAlloysP129, CreepStrengthOnTheMasterCurves) {
  EXPECT_EQ((std::set<int>{0}), orientations(s(), MARAGING250, 30, 0));
  const double fahrenheitOf[] = {600, 800};
  for (int q = 1; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ((std::set<int>{0, 1, 2}), orientations(s(), MARAGING250, 30, q));
    expectMasterCurve(s().find(MARAGING250, 30, q, 2), s().orientation(MARAGING250, 30, q, 2), {30, 588, 700, 5}, 18.24,
                      q == 1 ? 22.4 : 23.1);
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = set(30, q, o);
      const double T = fahrenheit(fahrenheitOf[o]);
      s().expectReferenceTemperature({MARAGING250, 30, q, o, T});
      for (double t = 10; t <= d.getTemperature(1); t *= 10)
        EXPECT_NEAR(master(q, T, t), valueAt(d, 30, t), 0.01 * master(q, T, t)) << o << " at " << t;
    }
  }
  const double strain[] = {0.05, 0.1, 0.5, 1};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < (q == 0 ? 1 : 3); ++o) s().expectExtras({MARAGING250, 30, q, o, strain[q], 1e10, 1});
  for (int q = 1; q < 4; ++q) EXPECT_GT(at(30, q, 0, 100), at(30, q - 1, 0, 100)) << q;
}

// Isochronous curves: the times each temperature holds, their labels,
// notes and hours; each curve starts at zero stress, rises with strain,
// meets the creep-strength master curves at 0.1 %, 0.5 % and 1 % strain and
// falls with time and temperature.
TEST(FeAlloysP129, IsochronousCurves) {
  for (int q = 0; q < 5; ++q) {
    const auto& phase = ISOCHRONOUS[q];
    const double T = fahrenheit(phase.fahrenheit);
    std::set<int> times;
    for (int o = phase.firstTime; o <= phase.lastTime; ++o) times.insert(o);
    EXPECT_EQ(times, orientations(s(), MARAGING250, 39, q)) << q;
    for (int o : times) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(39, q, o);
      const bool two = phase.twoSegments.count(o) > 0;
      ASSERT_EQ(two ? 2 : 3, d.getNumOfEqu());
      s().expectReferenceTemperature({MARAGING250, 39, q, o, T});
      const double hours = std::atof(TIMES[o]);
      s().expectExtras({MARAGING250, 39, q, o, hours, 1e10, 1});
      // from 1000 h on the label and the note write the time with commas
      const std::string shown = o < 6 ? TIMES[o] : str(FunctionsForDataInput::getValueAsStringWithCommas(hours));
      EXPECT_EQ(shown + " h", s().orientationLabel(MARAGING250, 39, q, o));
      const std::string tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note(d.getTemperature(1), shown.c_str()));
      const std::string note = str(d.note);
      EXPECT_EQ(tail, note.substr(note.size() - std::min(note.size(), tail.size())));
      EXPECT_EQ(0, valueAt(d, 39, 0));
      const struct {
        double strain;
        int creepPhase;
      } meets[] = {{0.001, 1}, {0.005, 2}, {0.01, 3}};
      for (const auto& m : meets) {
        if (two && m.strain < 0.005) continue;
        const double expected = master(m.creepPhase, T, hours);
        EXPECT_NEAR(expected, valueAt(d, 39, m.strain), 0.01 * expected) << m.strain;
      }
      for (double e = 0.0005; e <= 0.01; e += 0.0005) {
        EXPECT_GT(valueAt(d, 39, e), valueAt(d, 39, e - 0.0005)) << e;
        if (times.count(o + 1)) {
          EXPECT_GT(valueAt(d, 39, e), at(39, q, o + 1, e)) << e;
        }
        if (q < 4 && orientations(s(), MARAGING250, 39, q + 1).count(o)) {
          EXPECT_GT(valueAt(d, 39, e), at(39, q + 1, o, e)) << e;
        }
      }
    }
  }
}
