// zDefineFeAlloysP130: Maraging 300 and 350 (C-type).  The records and their
// sets, the physical and elastic data the 300 grade shares with the 250
// grade, the expansion, liquid and diffusivity relations, the strength sets
// by product form, the series converted from ksi, the creep-strength and
// isochronous curves against the master curve, and the fatigue curves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "data/FunctionsForDataInput.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return maraging300And350(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }
double at300(int p, int q, int o, double x) { return at(MARAGING300, p, q, o, x); }
double at350(int p, int q, int o, double x) { return at(MARAGING350, p, q, o, x); }

/// The creep-strength master curve (0.1 %) at temperature T and time t.
double master(double T, double t) { return at300(30, 1, 2, T * (30 + std::log10(t)) / 1000); }

}  // namespace

TEST(FeAlloysP130, AppendsItsRecords) {
  expectRows(s(), 130,
             {{MARAGING300,
               "Maraging 300 (C-type)",
               {{0, "K93120"}, {2, "X3NiCoMo18-8-5 / X2NiCoMo18-9-5"}, {4, "A538 / A538M"}, {7, "6514 / 6521"}},
               "NiMark 300 V720",
               "bal. Fe, 18.5 Ni, 9 Co, 4.8 Mo, 0.03 C max, 0.1 Si max, 0.1 Mn max, 0.003 S max, 0.01 P max, 0.1 Al, "
               "0.6 Ti, 0.003 B, 0.01 Zr (wt %)",
               63,
               23,
               0,
               0},
              {MARAGING350,
               "Maraging 350 (C-type)",
               {},
               "",
               "bal. Fe, 18.5 Ni, 12 Co, 4.8 Mo, 1.4 Ti, 0.03 C max, 0.1 Si max, 0.1 Mn max, 0.003 S max, 0.01 P max, "
               "0.1 Al, 0.003 B, 0.01 Zr (wt %)",
               22,
               38,
               0,
               0}});
  for (int i = 0; i < 2; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote()));
  s().expectVersionCounts(146, {{"958", 45}, {"994", 6}, {"988", 9}, {"978", 20}});
  EXPECT_EQ(146u, identifiers(s()).size());
}

// The handbook gives one physical-property figure for the 18 Ni grades: the
// 300 grade's expansion, conductivity and specific heat are the 250
// grade's, its moduli the 250 grade's times 1.05/1.04 (the handbook's times
// 1.05 against times 1.04), Poisson's ratio the same.
TEST(FeAlloysP130, SharesTheHandbooksFigureWithThe250Grade) {
  const Steels& m250 = maraging250();
  for (int p : {0, 1, 9})
    EXPECT_EQ(str(set(MARAGING300, p, 0).getEquation(0)), str(m250.at(MARAGING250, p, 0, -1).getEquation(0))) << p;
  for (double t : {77.0, 293.0, 400.0}) {
    SCOPED_TRACE(t);
    for (int p : {3, 11, 27})
      EXPECT_NEAR(1.05 / 1.04 * valueAt(m250.at(MARAGING250, p, 0, -1), p, t), at300(p, 0, -1, t),
                  1e-6 * at300(p, 0, -1, t))
          << p;
    EXPECT_NEAR(valueAt(m250.at(MARAGING250, 19, 0, -1), 19, t), at300(19, 0, -1, t), 1e-9);
    EXPECT_NEAR(at300(3, 0, -1, t) / (2 * at300(11, 0, -1, t)) - 1, at300(19, 0, -1, t), 1e-4);
  }
}

// The solid's mean coefficient and density follow dL/L (the record has no
// instantaneous coefficient); the 350 grade's expansion is its constant mean
// coefficient; the diffusivities follow conductivity, specific heat and
// density.
TEST(FeAlloysP130, ExpansionAndDiffusivityRelations) {
  const BlockOfData& dl = set(MARAGING300, 0, 0);
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
  EXPECT_EQ(nullptr, s().find(MARAGING300, 16, 0, -1));
  for (double t : {77.0, 200.0, 373.0, 550.0, 700.0, 1000.0}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), at300(8, 0, -1, t), 1e-9);
    EXPECT_NEAR(8.00 / std::pow(1 + valueAt(dl, 0, t), 3), at300(24, 0, -1, t), 2e-4 * 8.00);
  }
  expectDiffusivityRelation(s(), MARAGING300, {293, 450, 600, 700}, 2e-3);
  expectExpansionRelations(s(), MARAGING350, 8.08, {300, 450, 600, 750}, 1e-5);
  EXPECT_NEAR(11.3e-6, at350(8, 0, -1, 755), 1e-12);
  EXPECT_EQ(755.41, set(MARAGING350, 8, 0).getTemperature(1));
  for (double t : {293.0, 438.0, 600.0, 753.0}) {
    SCOPED_TRACE(t);
    const double expected = at350(1, 0, 1, t) / (at350(24, 0, -1, t) * at350(9, 0, -1, t) * 4.184);
    EXPECT_NEAR(expected, at350(25, 0, -1, t), 3e-3 * expected);
  }
  for (double t : {293.0, 373.16}) EXPECT_NEAR((at350(1, 0, 0, t) + at350(1, 0, 1, t)) / 2, at350(1, 0, 2, t), 1e-4);
}

// The melt of the 300 grade: dL/L, its mean coefficient and its derivative
// from the density, the conductivity the Wiedemann-Franz value of the quoted
// resistivity, which the conductivity set carries as its text, and the
// diffusivity from conductivity, the quoted specific heat and density.
TEST(FeAlloysP130, TheMelt) {
  const double rho0 = at300(24, 1, -1, 1738);
  EXPECT_NEAR(0, at300(0, 1, -1, 1738), 1e-9);
  for (double t : {1800.0, 2200.0, 2600.0, 2950.0}) {
    SCOPED_TRACE(t);
    const double d = std::cbrt(rho0 / at300(24, 1, -1, t)) - 1;
    EXPECT_NEAR(d, at300(0, 1, -1, t), 1e-3 * d);
    EXPECT_NEAR(d / (t - 1738), at300(8, 1, -1, t), 2e-3 * d / (t - 1738));
    EXPECT_NEAR(at300(0, 1, -1, t + 0.5) - at300(0, 1, -1, t - 0.5), at300(16, 1, -1, t), 1e-9);
    const double k = 2.44e-8 * t / at300(2, 1, -1, t) / 100;
    EXPECT_NEAR(k, at300(1, 1, -1, t), 2e-3 * k);
    EXPECT_NEAR(at300(1, 1, -1, t) / (4.184 * 0.217 * at300(24, 1, -1, t)), at300(25, 1, -1, t),
                2e-3 * at300(25, 1, -1, t));
  }
  EXPECT_TRUE(sameCurve(set(MARAGING300, 2, 1), set(MARAGING300, 10, 1)));
  EXPECT_EQ("corrected for thermal expansion", str(set(MARAGING300, 2, 1).note));
  EXPECT_EQ("2.17E-01", str(set(MARAGING300, 9, 1).getEquation(0)));
  for (int p : {0, 1, 2, 8, 9, 10, 16, 24, 25})
    EXPECT_EQ("bal. Fe, 18.5 Ni, 9 Co, 5 Mo, 0.7 Ti, 0.1 Al, 0.1 Si max, 0.03 C max (wt %)",
              str(set(MARAGING300, p, 1).getComposition()))
        << p;
}

// Product forms and directions that share a curve share its texts; yield
// stays under the tensile strength of the same form and direction and the
// compressive yield above the tensile yield.
TEST(FeAlloysP130, StrengthByProductForm) {
  const struct {
    int property, phase, orientation, samePhase, sameOrientation;
  } same[] = {{5, 0, 1, 1, 1},  {5, 0, 1, 2, 0},  {5, 0, 1, 2, 1},  {5, 2, 2, 2, 3},  {21, 0, 0, 2, 0},
              {13, 0, 0, 0, 1}, {13, 0, 0, 2, 0}, {13, 0, 0, 2, 1}, {13, 0, 0, 2, 2}, {13, 0, 0, 2, 3}};
  for (const auto& c : same) {
    SCOPED_TRACE(testing::Message() << c.property << "|" << c.phase << "|" << c.orientation);
    EXPECT_TRUE(sameCurve(set(MARAGING300, c.property, c.phase, c.orientation),
                          set(MARAGING300, c.property, c.samePhase, c.sameOrientation)));
  }
  for (const auto& d : {std::pair<int, int>{0, 1}, {1, 0}, {2, 2}})
    EXPECT_FALSE(sameCurve(set(MARAGING300, 5, 0, 0), set(MARAGING300, 5, d.first, d.second)));
  const int orientationsOf[] = {2, 2, 4};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < orientationsOf[q]; ++o)
      for (double t : {77.0, 293.0, 600.0, 811.0})
        EXPECT_LT(at300(13, q, o, t), at300(5, q, o, t)) << q << "|" << o << " at " << t;
  const struct { int phase, compression, tension; } pairs[] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {2, 0, 1}};
  for (const auto& p : pairs)
    for (double t : {293.0, 600.0, 811.0})
      EXPECT_GT(at300(21, p.phase, p.compression, t), at300(13, p.phase, p.tension, t)) << p.phase << " at " << t;
  // the 350 grade above the 300 grade at every temperature of its range
  for (double t : {293.0, 600.0, 811.0}) EXPECT_GT(at350(5, 0, -1, t), at300(5, 0, 0, t)) << t;
}

// The series in ksi converted at load; the single values the notes repeat.
TEST(FeAlloysP130, SeriesConvertedFromKsi) {
  EXPECT_NEAR(1034.25, at300(21, 3, -1, 293.15), 1e-9);
  EXPECT_NEAR(1034.25, at300(5, 3, 0, 293.15), 1e-9);
  // orientation-level single values keep seven digits: 350.9 ksi, 2419.4555
  // MPa, reads 2419.455 (or .456)
  EXPECT_NEAR(2419.4555, at350(13, 1, 5, 293.15), 1e-3);
  EXPECT_EQ(at350(13, 1, 5, 293.15), at350(13, 1, 6, 293.15));
  EXPECT_NEAR(1106.6475, at350(21, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(2004, at300(5, 4, 0, 293.15));
  EXPECT_EQ(180, at300(3, 3, 0, 293.15));
  EXPECT_EQ("0.5 h at $$1500F$$, 1 h at $$900F$$", s().orientationLabel(MARAGING350, 5, 1, 1));
  EXPECT_EQ("aged 1 h at $$900F$$", s().orientationLabel(MARAGING350, 13, 1, 1));
  EXPECT_EQ("aged 1 h at $$900F$$", s().orientationLabel(MARAGING350, 29, 1, 1));
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const std::string note = str(set(MARAGING350, 5, 2, k).note);
    EXPECT_EQ(note, str(set(MARAGING350, 6, k + 1, 0).note));
    size_t n = 0;
    for (size_t i = note.find("axial fatigue at 30 Hz, "); i != std::string::npos;
         i = note.find("axial fatigue at 30 Hz, ", i + 1))
      ++n;
    EXPECT_EQ(k == 0 ? 2u : 1u, n);
    EXPECT_GT(at350(5, 2, k, 293.15), at350(13, 2, k, 293.15));
  }
  // the maker's elastic modulus alone cites the data sheets without their numbers
  const std::string sheets = str(set(MARAGING350, 21, 0).getReference());
  EXPECT_NE(std::string::npos, sheets.find(" NI-248/147/173"));
  EXPECT_EQ(sheets.substr(0, sheets.find(" NI-248/147/173")), str(set(MARAGING350, 3, 0).getReference()));
}

// Creep strength: the quoted master curve and the measured curves on it at
// 600 F and 800 F; the 0.05 % curve meets the quoted 600 F, 10 h isochronous
// curve at 0.05 %; more strain takes more stress.
TEST(FeAlloysP130, CreepStrengthOnTheMasterCurve) {
  expectMasterCurve(s().find(MARAGING300, 30, 1, 2), s().orientation(MARAGING300, 30, 1, 2), {30, 588, 700, 2}, 18.24,
                    23.1);
  const double F600 = fahrenheit(600), F800 = fahrenheit(800);
  for (double t : {10.0, 100.0, 1000.0}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(master(F600, t), at300(30, 1, 0, t), 0.005 * master(F600, t));
    EXPECT_NEAR(master(F800, t), at300(30, 1, 1, t), 0.005 * master(F800, t));
    EXPECT_LT(at300(30, 0, 0, t), at300(30, 1, 0, t));
    EXPECT_GT(at300(30, 2, 1, t), at300(30, 1, 1, t));
    EXPECT_GT(at300(30, 3, 1, t), at300(30, 2, 1, t));
  }
  EXPECT_NEAR(at300(39, 0, 0, 0.0005), at300(30, 0, 0, 10), 0.005 * at300(30, 0, 0, 10));
  s().expectReferenceTemperature({MARAGING300, 30, 0, 0, F600});
  s().expectReferenceTemperature({MARAGING300, 30, 3, 1, F800});
  const double strain[] = {0.05, 0.1, 0.5, 1};
  for (int q = 0; q < 4; ++q) s().expectExtras({MARAGING300, 30, q, q == 0 ? 0 : 1, strain[q], 1e10, 1});
}

// Isochronous curves: from zero stress, rising with strain, through the
// creep strengths at their strains, falling with time and temperature; the
// labels and notes write 1000 h with a comma.
TEST(FeAlloysP130, IsochronousCurves) {
  const double hours[] = {10, 100, 1000};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(MARAGING300, 39, q, o);
      const double T = fahrenheit(q == 0 ? 600 : 800);
      s().expectReferenceTemperature({MARAGING300, 39, q, o, T});
      s().expectExtras({MARAGING300, 39, q, o, hours[o], 1e10, 1});
      const std::string shown = o < 2 ? (o == 0 ? "10" : "100") : "1,000";
      EXPECT_EQ(shown + " h", s().orientationLabel(MARAGING300, 39, q, o));
      const std::string tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note(d.getTemperature(1), shown.c_str()));
      const std::string note = str(d.note);
      EXPECT_EQ(tail, note.substr(note.size() - std::min(note.size(), tail.size())));
      EXPECT_EQ(0, valueAt(d, 39, 0));
      const double t = hours[o];
      if (q == 0) {
        EXPECT_NEAR(at300(30, 0, 0, t), valueAt(d, 39, 0.0005), 0.005 * at300(30, 0, 0, t));
        EXPECT_NEAR(master(T, t), valueAt(d, 39, 0.001), 0.005 * master(T, t));
      } else {
        EXPECT_NEAR(master(T, t), valueAt(d, 39, 0.001), 0.005 * master(T, t));
        EXPECT_NEAR(at300(30, 2, 1, t), valueAt(d, 39, 0.005), 0.005 * at300(30, 2, 1, t));
        EXPECT_NEAR(at300(30, 3, 1, t), valueAt(d, 39, 0.01), 0.005 * at300(30, 3, 1, t));
      }
      const double last = d.getTemperature(2);
      for (int i = 1; i <= 20; ++i) {
        const double e = last * i / 20;
        EXPECT_GT(valueAt(d, 39, e), valueAt(d, 39, last * (i - 1) / 20)) << e;
        if (o < 2) {
          EXPECT_GT(valueAt(d, 39, e), at300(39, q, o + 1, e)) << e;
        }
      }
    }
  for (int o = 0; o < 3; ++o) EXPECT_GT(at300(39, 0, o, 0.001), at300(39, 1, o, 0.001)) << o;
}

// Fatigue: every curve falls with the number of cycles; the built tubes and
// the thermomechanical plate carry their batches; the thermomechanical curves
// meet their quoted endurance where it begins.
TEST(FeAlloysP130, FatigueCurves) {
  const struct {
    long uid;
    int p, q, o;
    double r;
  } curves[] = {{MARAGING300, 6, 0, 0, -1},  {MARAGING300, 6, 0, 1, 0.1}, {MARAGING300, 6, 0, 2, 0.1},
                {MARAGING300, 6, 1, 0, -1},  {MARAGING300, 6, 1, 1, -1},  {MARAGING300, 14, 0, 0, -1},
                {MARAGING300, 14, 0, 1, -1}, {MARAGING300, 14, 0, 2, -1}, {MARAGING350, 6, 0, 0, -1},
                {MARAGING350, 6, 1, 0, 0.1}, {MARAGING350, 6, 2, 0, 0.1}, {MARAGING350, 6, 3, 0, 0.1},
                {MARAGING350, 6, 4, 0, 0.1}, {MARAGING350, 6, 5, 0, 0.1}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << "|" << c.p << "|" << c.q << "|" << c.o);
    const BlockOfData& d = set(c.uid, c.p, c.q, c.o);
    s().expectExtras({c.uid, c.p, c.q, c.o, c.r, 1e10, 1});
    const double first = d.getTemperature(0), last = d.getTemperature(d.getNumOfEqu());
    double before = valueAt(d, c.p, first);
    for (int i = 1; i <= 40; ++i) {
      const double v = valueAt(d, c.p, first * std::pow(last / first, i / 40.0));
      EXPECT_LE(v, before * (1 + 1e-9)) << i;
      before = v;
    }
  }
  EXPECT_EQ(str(set(MARAGING300, 5, 4, 0).getComposition()), str(set(MARAGING300, 6, 1, 0).getComposition()));
  EXPECT_NE("", str(set(MARAGING300, 6, 1, 0).getComposition()));
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = set(MARAGING350, 6, k, 0);
    EXPECT_NE("", str(d.getComposition()));
    expectFlatSegment(d, 6, 1);
    const double knee = d.getTemperature(1);
    EXPECT_NEAR(valueAt(d, 6, knee * (1 - 1e-9)), valueAt(d, 6, knee * (1 + 1e-9)), 1e-3);
  }
  s().expectReferenceTemperature({MARAGING300, 14, 0, 0, 4});
  s().expectReferenceTemperature({MARAGING300, 14, 0, 1, 78});
  s().expectReferenceTemperature({MARAGING300, 14, 0, 2, celsius(20)});
}

// The stress-strain curves: the HRC 53 bar with its strain rate and necking
// strain (negative, as given), compression above tension; the overaged plate
// from zero stress through its yield to above its tensile strength.
TEST(FeAlloysP130, StressStrainCurves) {
  s().expectExtras({MARAGING300, 4, 0, 0, 0.0003, -0.12, 1e10});
  s().expectExtras({MARAGING300, 12, 0, 0, 0.0003, 1e10, 1});
  for (double e : {0.0, 0.05, 0.3, 0.7}) EXPECT_GT(at300(12, 0, 0, e), at300(4, 0, 0, e)) << e;
  const double ys[] = {1690, 1448, 1268, 1138}, uts[] = {1965, 1717, 1534, 1405};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = set(MARAGING350, 4, q, 0);
    s().expectExtras({MARAGING350, 4, q, 0, 0.00787, 1e10, 1});
    EXPECT_NEAR(0, valueAt(d, 4, 0), 1e-6);
    const double offset = ys[q] / 190000 + 0.002;
    EXPECT_NEAR(ys[q], valueAt(d, 4, offset), 0.03 * ys[q]);
    const double last = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(uts[q] * (1 + last), valueAt(d, 4, last), 0.01 * uts[q]);
  }
}
