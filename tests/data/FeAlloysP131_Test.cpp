// zDefineFeAlloysP131: Maraging 200, 250 and 300 (T-type), the separator and
// Incoloy.  The records and their sets, the one pattern of calls the three
// maraging grades share, the expansion relations, the values converted from
// ksi and Msi, the aging series, the tensile curves after the 3 h age and
// the rotating-beam fatigue curves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return maragingTTypeAndIncoloy(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

const long GRADES[] = {MARAGING200T, MARAGING250T, MARAGING300T};

/// The stored single value of a set.
double single(long uid, int p, int q, int o = -1) { return at(uid, p, q, o, 293.15); }

}  // namespace

// What the maraging grades' compositions share after nickel, molybdenum and titanium.
#define TAIL "0.1 Al, 0.1 Si max, 0.1 Mn max, 0.03 C max, 0.01 S max, 0.01 P max (wt %)"

TEST(FeAlloysP131, AppendsItsRecords) {
  expectRows(s(), 131,
             {{MARAGING200T,
               "Maraging 200 (T-type)",
               {},
               "",
               "bal. Fe, 18.5 Ni, 3 Mo, 0.7 Ti, " TAIL,
               8,
               25,
               1698.15,
               1728.15},
              {MARAGING250T,
               "Maraging 250 (T-type)",
               {},
               "",
               "bal. Fe, 18.5 Ni, 3 Mo, 1.4 Ti, " TAIL,
               8,
               25,
               1703.15,
               1723.15},
              {MARAGING300T,
               "Maraging 300 (T-type)",
               {},
               "",
               "bal. Fe, 18.5 Ni, 4 Mo, 1.85 Ti, " TAIL,
               8,
               25,
               1698.15,
               1728.15},
              SEPARATOR,
              {INCOLOY, "Incoloy", {}, "", "bal. Fe, 34 Ni, 21 Cr, 0.5 Cu, 0.05 C (wt %)", 5, 0, 0, 0, "Fe Ni"}});
  const char* const notes[] = {"As = $$1175F$$, Af = $$1255F$$, Ms = $$436F$$",
                               "As = $$1225F$$, Af = $$1311F$$, Ms = $$310F$$",
                               "As = $$1238F$$, Af = $$1329F$$, Ms = $$347F$$", "", ""};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(notes[i], str(s().record(i).getMaterialNote())) << i;
#undef TAIL
  // the maraging grades list no cobalt
  for (int i = 0; i < 3; ++i) EXPECT_EQ(std::string::npos, str(s().record(i).getComposition()).find("Co")) << i;
  s().expectVersionCounts(104, {{"988", 1}});
  EXPECT_EQ("988", str(set(INCOLOY, 9, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(104u, identifiers(s()).size());
}

// The three maraging records receive one pattern of sets: the same
// properties, phases, orientations, labels, fit types, reference
// temperatures and references.  The expansion of the class is one curve for
// all three, the notes naming the grade.
TEST(FeAlloysP131, TheGradesShareOnePatternOfSets) {
  using Key = std::tuple<int, int, int>;
  std::map<long, std::map<Key, const BlockOfData*>> sets;
  s().forEachSet(
      [&](const Material& m, int p, int q, int o, const BlockOfData& d) { sets[m.getUniqueID()][Key(p, q, o)] = &d; });
  const auto& first = sets[MARAGING200T];
  ASSERT_EQ(33u, first.size());
  for (long uid : {MARAGING250T, MARAGING300T}) {
    SCOPED_TRACE(uid);
    ASSERT_EQ(first.size(), sets[uid].size());
    for (const auto& kv : first) {
      const int p = std::get<0>(kv.first), q = std::get<1>(kv.first), o = std::get<2>(kv.first);
      SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
      const BlockOfData* d = sets[uid][kv.first];
      ASSERT_NE(nullptr, d);
      EXPECT_EQ(str(kv.second->getReference()), str(d->getReference()));
      EXPECT_EQ(kv.second->getEquationType(), d->getEquationType());
      EXPECT_EQ(kv.second->getRefTemperatureK(), d->getRefTemperatureK());
      EXPECT_EQ(kv.second->isSinglePointData(), d->isSinglePointData());
      EXPECT_EQ(s().phaseLabel(MARAGING200T, p, q), s().phaseLabel(uid, p, q));
      if (o >= 0) {
        EXPECT_EQ(s().orientationLabel(MARAGING200T, p, q, o), s().orientationLabel(uid, p, q, o));
      }
    }
    for (int p : {0, 8, 16, 24}) {
      EXPECT_TRUE(sameCurve(set(MARAGING200T, p, 0), set(uid, p, 0))) << p;
      std::string note = str(set(MARAGING200T, p, 0).note);
      const size_t g = note.find("T-200");
      if (g != std::string::npos) note.replace(g, 5, uid == MARAGING250T ? "T-250" : "T-300");
      EXPECT_EQ(note, str(set(uid, p, 0).note)) << p;
    }
  }
  // every reference names the sheets; the technical sheet, cited for the
  // expansion sets alone, reads "for VASCOMAX" on dL/L only
  for (const auto& kv : first) {
    const std::string ref = str(kv.second->getReference());
    EXPECT_NE(std::string::npos, ref.find(" NI-248/147/173"));
    const bool allegheny = ref.find("Allegheny") != std::string::npos;
    const int p = std::get<0>(kv.first);
    const bool expansion = std::get<1>(kv.first) == 0 && (p == 0 || p == 8 || p == 16 || p == 24);
    EXPECT_EQ(expansion, allegheny) << p;
    if (allegheny) {
      EXPECT_EQ(p == 0, ref.find(" for VASCOMAX") != std::string::npos) << p;
    }
  }
}

// dL/L of the maraging grades gives their mean coefficient, slope and
// density; the maker's one mean coefficient is the one at 755.2 K.
// Incoloy's dL/L follows its quoted mean coefficient, its slope and density
// follow dL/L.
TEST(FeAlloysP131, ExpansionRelations) {
  for (long uid : GRADES) {
    expectExpansionRelations(s(), uid, 8.00, {320, 450, 600, 755}, 1e-5);
    EXPECT_NEAR(10.1e-6, at(uid, 8, 0, -1, 755.2), 1e-10);
    EXPECT_EQ(755.41, set(uid, 8, 0).getTemperature(1));
  }
  const BlockOfData& dl = set(INCOLOY, 0, 0);
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
  for (double t : {320.0, 373.0, 500.0, 589.0, 700.0, 900.0, 1144.0}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(at(INCOLOY, 8, 0, -1, t) * (t - 293), valueAt(dl, 0, t), 6e-5);
    EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), at(INCOLOY, 16, 0, -1, t), 1e-10);
    EXPECT_NEAR(7.94 / std::pow(1 + valueAt(dl, 0, t), 3), at(INCOLOY, 24, 0, -1, t), 1e-5 * 7.94);
  }
  // the quoted mean coefficient's two segments meet at 589 K
  EXPECT_NEAR(at(INCOLOY, 8, 0, -1, 589 - 1e-9), at(INCOLOY, 8, 0, -1, 589 + 1e-9), 1e-11);
}

// Moduli converted from Msi and strengths from ksi at load.  Orientation
// values keep seven digits: 939.099 MPa is exact, 1672.0375 reads 1672.037
// (or .038).
TEST(FeAlloysP131, ValuesConvertedFromKsiAndMsi) {
  const double msi[] = {27.2, 27, 27.8};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(msi[i] * 6.895, single(GRADES[i], 3, 0), 1e-6) << i;
  EXPECT_NEAR(191.681, single(MARAGING300T, 3, 0), 1e-6);
  EXPECT_NEAR(140 * 6.895, single(MARAGING200T, 5, 0), 1e-6);
  EXPECT_EQ(single(MARAGING200T, 5, 0), single(MARAGING250T, 5, 0));
  EXPECT_NEAR(150 * 6.895, single(MARAGING300T, 5, 0), 1e-6);
  EXPECT_NEAR(95 * 6.895, single(MARAGING250T, 13, 0), 1e-6);
  EXPECT_NEAR(939.099, single(MARAGING200T, 13, 2, 0), 1e-9);
  EXPECT_NEAR(1672.0375, single(MARAGING250T, 13, 2, 5), 1e-3);
  EXPECT_EQ(single(MARAGING250T, 5, 2, 2), single(MARAGING250T, 13, 2, 5));
  EXPECT_NEAR(300 * 6.895, single(MARAGING300T, 5, 2, 4), 1e-9);
}

// The 6 h aging series: seven temperatures from 600 F to 1000 F, the three
// values of one temperature sharing label and note, the note naming the
// aging and a hardness; yield under tensile strength; the strength peaking
// at 850 F or 900 F, as the maraging reaction overages past it.
TEST(FeAlloysP131, AgingSeries) {
  const char* const temps[] = {"600", "700", "800", "850", "900", "950", "1000"};
  const std::string head = "solution annealed 1 h at $$1500F$$, air cooled, ";
  for (long uid : GRADES) {
    SCOPED_TRACE(uid);
    int peak = 0;
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE(k);
      const std::string label = std::string("aged 6 h at $$") + temps[k] + "F$$";
      const std::string note = str(set(uid, 5, 2, k).note);
      EXPECT_EQ(0u, note.find(head + label + ", hardness HRC "));
      for (int p : {5, 13, 29}) {
        EXPECT_EQ("effect of aging temperature on room temperature value", s().phaseLabel(uid, p, 2));
        EXPECT_EQ(label, s().orientationLabel(uid, p, 2, k)) << p;
        EXPECT_EQ(note, str(set(uid, p, 2, k).note)) << p;
      }
      EXPECT_LT(single(uid, 13, 2, k), single(uid, 5, 2, k));
      if (single(uid, 5, 2, k) > single(uid, 5, 2, peak)) peak = k;
    }
    EXPECT_TRUE(peak == 3 || peak == 4) << peak;
    EXPECT_EQ(nullptr, s().find(uid, 5, 2, 7));
  }
  EXPECT_EQ(head + "aged 6 h at $$600F$$, hardness HRC 30", str(set(MARAGING200T, 29, 2, 0).note));
  EXPECT_EQ(head + "aged 6 h at $$1000F$$, hardness HRC 52", str(set(MARAGING300T, 13, 2, 6).note));
}

// The tensile curves after the 3 h age start at the grade's room value after
// 6 h at 900 F and fall with temperature, the higher grade above the lower;
// the 250 grade's quoted elongation meets itself at 755 K and 783 K.
TEST(FeAlloysP131, TensileCurvesAfterThe3hAge) {
  for (long uid : GRADES)
    for (int p : {5, 13, 29}) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p);
      const BlockOfData& d = set(uid, p, 1);
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(811, d.getTemperature(d.getNumOfEqu()));
      // the 250 grade's quoted elongation starts at 10 %, against 11 % after 6 h
      EXPECT_NEAR(single(uid, p, 2, 4), at(uid, p, 1, -1, 293), (p == 29 ? 0.1 : 0.005) * single(uid, p, 2, 4));
      if (p != 29) {
        EXPECT_LT(at(uid, p, 1, -1, 811), 0.75 * at(uid, p, 1, -1, 293));
      }
    }
  for (double t : {293.0, 500.0, 700.0, 811.0})
    for (int p : {5, 13}) {
      EXPECT_LT(at(MARAGING200T, p, 1, -1, t), at(MARAGING250T, p, 1, -1, t)) << p << " at " << t;
      EXPECT_LT(at(MARAGING250T, p, 1, -1, t), at(MARAGING300T, p, 1, -1, t)) << p << " at " << t;
    }
  const BlockOfData& el = set(MARAGING250T, 29, 1);
  ASSERT_EQ(3, el.getNumOfEqu());
  const double joints[] = {755, 783};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(joints[k], el.getTemperature(k + 1));
    EXPECT_NEAR(valueAt(el, 29, joints[k] - 1e-9), valueAt(el, 29, joints[k] + 1e-9), 1e-3) << joints[k];
  }
  EXPECT_EQ(755, set(MARAGING300T, 13, 1).getTemperature(1));
  EXPECT_EQ(700, set(MARAGING250T, 5, 1).getTemperature(1));
}

// Fatigue: R = -1 rotating beam at 20 C, falling with the number of cycles
// to a constant endurance limit, each grade's above the lower grade's.
TEST(FeAlloysP131, FatigueCurves) {
  const double knee[] = {1e6, 1e6, 8.9e6}, start[] = {1.5e4, 1.5e4, 3e4};
  for (int i = 0; i < 3; ++i) {
    const long uid = GRADES[i];
    SCOPED_TRACE(uid);
    const BlockOfData& d = set(uid, 6, 0, 0);
    s().expectExtras({uid, 6, 0, 0, -1, 1e10, 1});
    s().expectReferenceTemperature({uid, 6, 0, 0, celsius(20)});
    EXPECT_EQ(start[i], d.getTemperature(0));
    EXPECT_EQ(knee[i], d.getTemperature(1));
    EXPECT_EQ(1e8, d.getTemperature(2));
    expectFlatSegment(d, 6, 1);
    EXPECT_NEAR(valueAt(d, 6, knee[i] * (1 - 1e-9)), valueAt(d, 6, knee[i] * (1 + 1e-9)), 1e-3);
    double before = valueAt(d, 6, start[i]);
    for (int k = 1; k <= 40; ++k) {
      const double v = valueAt(d, 6, start[i] * std::pow(1e8 / start[i], k / 40.0));
      EXPECT_LE(v, before * (1 + 1e-9)) << k;
      before = v;
    }
    if (i > 0) {
      for (double n : {3e4, 1e6, 1e8}) EXPECT_LT(at(GRADES[i - 1], 6, 0, 0, n), at(uid, 6, 0, 0, n)) << n;
    }
  }
  EXPECT_EQ("8.27400000E+02", str(set(MARAGING300T, 6, 0, 0).getEquation(1)));
}

// The separator holds nothing; Incoloy has no note, melting range or
// single values, and its specific heat runs from 336 K to 1311 K.
TEST(FeAlloysP131, SeparatorAndIncoloy) {
  const Material& sep = s().record(3);
  EXPECT_EQ(Material::BREAK_STRING.text(), str(sep.getFullName()));
  EXPECT_EQ(0, countSets(sep).all());
  EXPECT_EQ("", str(sep.getComposition()));
  const BlockOfData& cp = set(INCOLOY, 9, 0);
  EXPECT_EQ(336, cp.getTemperature(0));
  EXPECT_EQ(1311, cp.getTemperature(1));
  for (int p : {0, 8, 16, 24}) {
    EXPECT_EQ(1144, set(INCOLOY, p, 0).getTemperature(set(INCOLOY, p, 0).getNumOfEqu())) << p;
    EXPECT_EQ(str(set(INCOLOY, 0, 0).getReference()), str(set(INCOLOY, p, 0).getReference())) << p;
  }
  EXPECT_EQ(str(set(INCOLOY, 0, 0).note), str(set(INCOLOY, 16, 0).note));
  EXPECT_EQ(589, set(INCOLOY, 8, 0).getTemperature(1));
}
