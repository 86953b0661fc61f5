// zDefineFeAlloysP102: 440A, 440B, 440C, Cronidur 30, M314, Boehler N685 and
// N690.  The records and sets per record, the resistivity loops, the
// specific heats given in joules, the tempering tables, the data shared
// between records, the 440C fatigue curve's metadata, Cronidur 30's tensile
// metadata and states, and the expansion curves at their reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/FeAlloysP102_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

using namespace FeAlloysP102Test;

namespace {

const Steels& s() { return martensitic440(); }

constexpr double JOULES_TO_CALS = 0.2390057361376673;

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

}  // namespace

TEST(FeAlloysP102, AppendsItsRecords) {
  expectRows(s(), 102,
             {{T440A, "440A",
               {{0, "S44002"}, {1, "1.4116"}, {2, "X50CrMoV15"}, {7, "5631"}, {4, "A276 / A314 / A473 / A580 / F899"},
                {9, "7Cr17"}},
               "SINOXX 4116 Ravne PK5 QQ-S-763 CTS 40A",
               "bal. Fe, (0.6-0.75) C, 14.5 Cr, 0.65 Mo, 0.15 V, 1 Mn max, 1 Si max (wt %)", 3, 22, 1643.15, 1783.15},
              {T440B, "440B",
               {{0, "S44003"}, {1, "1.2361"}, {2, "X91CrMoV18"}, {5, "440B"}, {4, "A276 / A314 / A473 / A580 / F899"},
                {9, "8Cr17"}},
               "martensitic SIHARD 2361 Ravne OCR6 QQ-S-763",
               "bal. Fe, (0.75-0.95) C, (16-18) Cr, 0.75 Mo max, 0.1 V, 1 Mn max, 1 Si max, 0.04 P, 0.03 S (wt %)", 4, 6,
               1643.15, 1783.15},
              {T440C, "440C",
               {{0, "S44004"}, {1, "1.4125 / 1.3544"}, {2, "X105CrMo17"}, {3, "SUS 440C"}, {5, "440C"},
                {4, "A276 / A314 / A473 / A493 / A580 / A756"}, {6, "J405"}, {7, "5618 / 5630 / 5880 / 7445"},
                {8, "Z100CD17"}, {9, "11Cr17"}},
               "martensitic SINOXX 4125 Ravne PK348 Boehler N695 Bohler N695 QQ-S-763",
               "bal. Fe, (0.95-1.2) C, (16-18) Cr, 0.75 Mo max, 1 Mn max, 1 Si max, 0.03 S max, 0.04 P max (wt %)", 13, 17,
               1643.15, 1753.15},
              {CRONIDUR30, "Cronidur 30", {{1, "1.4108"}, {2, "X30CrMoN151"}, {6, "5898"}, {7, "5898 / 5659"}}, "",
               "bal. Fe, (14-16) Cr, (0.25-0.35) C, (0.85-1.1) Mo, (0.3-0.5) N, 1 Si max, 1 Mn max, 0.5 Ni max (wt %)",
               14, 0, 0, 0},
              {M314, "M314", {{1, "1.2085"}, {2, "X33CrS16"}}, "",
               "bal. Fe, 16 Cr, 0.32 C, 0.2 Mo, 0.35 Si, 1.2 Mn, 0.08 S (wt %)", 7, 4, 0, 1732},
              {N685, "Boehler N685", {{1, "1.4112 / 1.2361"}, {2, "X90CrMoV18 / X91CrMoV18"}}, "",
               "bal. Fe, 17.5 Cr, 1.1 Mo, 0.9 C, 0.45 Si, 0.4 Mn, 0.1 V (wt %)", 5, 5, 0, 0},
              {N690, "Boehler N690", {{1, "1.4528"}, {2, "X105CrCoMo18-2"}}, "",
               "bal. Fe, 17.3 Cr, 1.5 Co, 1.1 Mo, 1.08 C, 0.4 Si, 0.4 Mn, 0.1 V (wt %)", 5, 5, 0, 0}});
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
    EXPECT_NE(Material::BREAK_STRING, s().record(i).getFullName()) << i;
  }
  // M314 carries its own history; the liquid emissivity of 440B and 440C
  // another; no call replaces another
  s().expectVersionCounts(110, {{"988", 11}, {"976", 2}});
  s().forEachSet([&](const Material& m, int, int, int, const BlockOfData& d) {
    if (m.getUniqueID() == M314) {
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    }
  });
  EXPECT_EQ(110u, identifiers(s()).size());
  // 440C's expansion is the one four-segment curve, and it starts at 0 K;
  // seven sets carry a tested batch
  int most = 0, fours = 0, batches = 0;
  s().forEachSet([&](const Material&, int, int, int, const BlockOfData& d) {
    most = std::max(most, d.getNumOfEqu());
    fours += d.getNumOfEqu() == 4;
    batches += !str(d.getComposition()).empty();
  });
  EXPECT_EQ(4, most);
  EXPECT_EQ(1, fours);
  EXPECT_EQ(4, s().at(T440C, 0, 0).getNumOfEqu());
  EXPECT_EQ(0, s().at(T440C, 0, 0).getTemperature(0));
  EXPECT_EQ(7, batches);
}

// Every resistivity set has its conductivity twin at the same place: the
// phase-level singles of 440A, 440B and the Boehler grades, 440C's two
// states and M314's solid and liquid curves.
TEST(FeAlloysP102, ResistivityLoops) {
  const struct {
    long uid;
    double value;
  } singles[] = {{T440A, 6.5e-7}, {T440B, 6e-7}, {N685, 8e-7}, {N690, 8e-7}};
  for (const auto& r : singles) {
    SCOPED_TRACE(r.uid);
    expectTwin(s().at(r.uid, 2, 0), s().at(r.uid, 10, 0), "");
    EXPECT_TRUE(s().at(r.uid, 10, 0).isSinglePointData());
    EXPECT_EQ(r.value, valueAt(s().at(r.uid, 2, 0), 2, 293.15));
    EXPECT_NEAR(1 / r.value, valueAt(s().at(r.uid, 10, 0), 10, 293.15), 1e-6 / r.value);
  }
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = s().at(T440C, 2, 0, o);
    expectTwin(rho, s().at(T440C, 10, 0, o), str(rho.note));
    EXPECT_EQ(293.16, rho.getTemperature(2));
    EXPECT_NEAR(1 / valueAt(rho, 2, 100), valueAt(s().at(T440C, 10, 0, o), 10, 100), 1);
  }
  EXPECT_EQ("hardened", s().orientationLabel(T440C, 2, 0, 1));
  EXPECT_EQ("annealed", s().orientationLabel(T440C, 10, 0, 0));
  // both states share the residual segment and part above 19.7 K, the
  // hardened one the higher
  EXPECT_EQ(s().at(T440C, 2, 0, 0).getEquation(0), s().at(T440C, 2, 0, 1).getEquation(0));
  EXPECT_GT(valueAt(s().at(T440C, 2, 0, 1), 2, 293), valueAt(s().at(T440C, 2, 0, 0), 2, 293));
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    const BlockOfData& rho = s().at(M314, 2, q);
    expectTwin(rho, s().at(M314, 10, q), str(rho.note));
  }
  EXPECT_EQ("", str(s().at(M314, 2, 1).note));
  EXPECT_EQ(1805, s().at(M314, 2, 1).getTemperature(0));
  EXPECT_EQ(2423.16, s().at(M314, 2, 1).getTemperature(1));
  EXPECT_EQ(1732.16, s().at(M314, 2, 0).getTemperature(1));
  // the liquid resistivity lies above the solid one at the melting range
  EXPECT_GT(valueAt(s().at(M314, 2, 1), 2, 1805), valueAt(s().at(M314, 2, 0), 2, 1732));
  EXPECT_EQ(0, s().byId(M314).getTsol());
}

// Four specific heats are given in J/(g-K) and converted to calories at
// load; 440A's and 440B's are in calories already.  Every single value reads
// back as a one-segment curve at 293.15 K.
TEST(FeAlloysP102, SpecificHeatsAndSingleValues) {
  const struct {
    long uid;
    double cal;
  } rows[] = {{T440A, 0.11}, {T440B, 0.11}, {T440C, 0.43 * JOULES_TO_CALS}, {M314, 0.461 * JOULES_TO_CALS},
              {N685, 0.43 * JOULES_TO_CALS}, {N690, 0.43 * JOULES_TO_CALS}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& cp = s().at(r.uid, 9, 0);
    EXPECT_TRUE(cp.isSinglePointData());
    EXPECT_NEAR(r.cal, valueAt(cp, 9, 293.15), 1e-9);  // stored with 8 decimals
  }
  EXPECT_NEAR(0.10277246653919693, valueAt(s().at(T440C, 9, 0), 9, 293.15), 1e-9);
  EXPECT_NEAR(0.11018164435946462, valueAt(s().at(M314, 9, 0), 9, 293.15), 1e-9);
  s().forEachSet([&](const Material& m, int p, int, int, const BlockOfData& d) {
    if (!d.isSinglePointData()) return;
    EXPECT_EQ(1, d.getNumOfEqu()) << m.getUniqueID() << " " << p;
    EXPECT_EQ(293.15, d.getTemperature(0)) << m.getUniqueID() << " " << p;
    EXPECT_EQ(293.15, d.getTemperature(1)) << m.getUniqueID() << " " << p;
  });
  // the stated diffusivities follow from the record's own k, cp and density
  const struct {
    long uid;
    double k, rho;
  } diffusivities[] = {{T440A, 0.3, 7.70}, {T440B, 0.15, 7.68}, {M314, 0.239, 7.65}, {N685, 0.15, 7.70},
                       {N690, 0.15, 7.70}};
  for (const auto& r : diffusivities) {
    const double cp = valueAt(s().at(r.uid, 9, 0), 9, 293.15);
    EXPECT_NEAR(r.k / (4.184 * cp * r.rho), valueAt(s().at(r.uid, 25, 0), 25, 293.15), 2e-4) << r.uid;
    EXPECT_EQ(r.k, valueAt(s().at(r.uid, 1, 0), 1, 293.15)) << r.uid;
  }
  EXPECT_NEAR(valueAt(s().at(T440C, 1, 0), 1, 293) / (4.184 * valueAt(s().at(T440C, 9, 0), 9, 293.15) *
                                                      valueAt(s().at(T440C, 24, 0), 24, 293)),
              valueAt(s().at(T440C, 25, 0), 25, 293.15), 2e-4);
}

// 440A: eight tempering states of tensile and yield strength; 440C: five
// states of tensile strength, yield and elongation.  The labels agree across
// the properties, the yield notes extend the tensile notes, and hardening
// raises the strength far above the annealed state.
TEST(FeAlloysP102, TemperingTables) {
  const struct {
    long uid;
    int states;
    std::vector<int> properties;
  } tables[] = {{T440A, 8, {5, 13}}, {T440C, 5, {5, 13, 29}}};
  for (const auto& t : tables) {
    SCOPED_TRACE(t.uid);
    std::set<int> all;
    for (int o = 0; o < t.states; ++o) all.insert(o);
    for (int p : t.properties) {
      EXPECT_EQ(all, orientations(s(), t.uid, p, 0)) << p;
      EXPECT_EQ(str(ConstantsForSinglePointData::EFFECT_OF_TEMPERING_TEMP_ON_RT), s().phaseLabel(t.uid, p, 0));
    }
    EXPECT_EQ("annealed", s().orientationLabel(t.uid, 5, 0, 0));
    for (int o = 0; o < t.states; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& uts = s().at(t.uid, 5, 0, o);
      const BlockOfData& ys = s().at(t.uid, 13, 0, o);
      for (int p : t.properties) {
        EXPECT_TRUE(s().at(t.uid, p, 0, o).isSinglePointData());
        EXPECT_EQ(s().orientationLabel(t.uid, 5, 0, o), s().orientationLabel(t.uid, p, 0, o));
        EXPECT_EQ(str(uts.getReference()), str(s().at(t.uid, p, 0, o).getReference()));
      }
      EXPECT_LT(valueAt(ys, 13, 293.15), valueAt(uts, 5, 293.15));
      if (o > 0) {
        EXPECT_GT(valueAt(uts, 5, 293.15), 1.2 * valueAt(s().at(t.uid, 5, 0, 0), 5, 293.15));
      }
    }
  }
  for (int o = 0; o < 8; ++o) {
    const std::string note = str(s().at(T440A, 5, 0, o).note);
    EXPECT_EQ(note + ", 0.2% offset", str(s().at(T440A, 13, 0, o).note)) << o;
  }
  // 440C: the notes share the condition and end in the hardness
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const std::string uts = str(s().at(T440C, 5, 0, o).note), ys = str(s().at(T440C, 13, 0, o).note),
                      el = str(s().at(T440C, 29, 0, o).note);
    const std::string hardness = uts.substr(uts.rfind(", ") + 2), condition = uts.substr(0, uts.rfind(", "));
    EXPECT_EQ(condition + ", 0.2% offset, " + hardness, ys);
    EXPECT_EQ(condition + ", in LL(2 inch)LL, " + hardness, el);
  }
  EXPECT_EQ(933, valueAt(s().at(T440A, 5, 0, 7), 5, 293.15));
  EXPECT_EQ(14, valueAt(s().at(T440C, 29, 0, 0), 29, 293.15));
  EXPECT_NE(str(s().at(T440A, 5, 0, 0).getReference()), str(s().at(T440C, 5, 0, 0).getReference()));
}

// "Same data as": the liquid emissivity of 440B and 440C, and the N695
// modulus that 440C and N685 carry; N685 and N690 share their notes set by
// set.
TEST(FeAlloysP102, SharedData) {
  const BlockOfData& b = s().at(T440B, 28, 1);
  const BlockOfData& c = s().at(T440C, 28, 1);
  expectSameCurve(b, c);
  EXPECT_EQ(str(b.note), str(c.note));
  EXPECT_FALSE(str(b.getComposition()).empty());
  EXPECT_EQ(str(b.getComposition()), str(c.getComposition()));
  EXPECT_EQ("976", str(c.getAddEditHistoryVersionStr()));
  EXPECT_EQ(1783, c.getTemperature(0));
  EXPECT_EQ(1922, c.getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), s().phaseLabel(T440C, 28, 1));
  expectSameSegments(s().at(T440C, 3, 0), s().at(N685, 3, 0));
  EXPECT_NE(str(s().at(T440C, 3, 0).getReference()), str(s().at(N685, 3, 0).getReference()));
  EXPECT_FALSE(sameCurve(s().at(N690, 3, 0), s().at(N685, 3, 0)));
  for (int p : {1, 9, 25, 2, 10, 0, 16, 24, 8, 3}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(str(s().at(N685, p, 0).note), str(s().at(N690, p, 0).note));
    EXPECT_NE(str(s().at(N685, p, 0).getReference()), str(s().at(N690, p, 0).getReference()));
  }
  EXPECT_EQ(673.16, s().at(N685, 0, 0).getTemperature(1));
  EXPECT_EQ(773.16, s().at(N690, 0, 0).getTemperature(1));
  EXPECT_EQ(673.16, s().at(N690, 3, 0).getTemperature(1));
}

// 440C's S-N curve: fit 7 over cycles, the test temperature 20 C as its
// reference, R = -1 with the other fatigue values at their defaults, a
// tested batch, and the label and note ending in the stress kind.
TEST(FeAlloysP102, FatigueCurveOf440C) {
  const BlockOfData& d = s().at(T440C, 6, 0, 0);
  EXPECT_EQ(7, (int)d.getEquationType());
  EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
  expectExtras(d, -1, 1e10, 1.0);
  EXPECT_EQ(90000, d.getTemperature(0));
  EXPECT_EQ(20000000, d.getTemperature(1));
  EXPECT_FALSE(str(d.getComposition()).empty());
  EXPECT_NE(str(d.getComposition()), str(s().byId(T440C).getComposition()));
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string label = s().orientationLabel(T440C, 6, 0, 0), note = str(d.note);
  EXPECT_EQ(kind, label.substr(label.size() - kind.size()));
  EXPECT_EQ(kind, note.substr(note.size() - kind.size()));
  EXPECT_NE(std::string::npos, note.find(str(UserLabels::UTS_et_al_MPa_at_RT(0, 1738, 3.8))));
  EXPECT_EQ(std::string::npos, note.find("UTS ="));
  EXPECT_GT(valueAt(d, 6, 90000), valueAt(d, 6, 20000000));
  // the two compressive yield offsets of the HRC 61 bars
  EXPECT_EQ("0.1% offset", s().orientationLabel(T440C, 21, 0, 0));
  EXPECT_EQ("0.2% offset", s().orientationLabel(T440C, 21, 0, 1));
  for (double t : {477.0, 600.0, 700.0})
    EXPECT_GT(valueAt(s().at(T440C, 21, 0, 1), 21, t), valueAt(s().at(T440C, 21, 0, 0), 21, t)) << t;
  const std::string n0 = str(s().at(T440C, 21, 0, 0).note), n1 = str(s().at(T440C, 21, 0, 1).note);
  EXPECT_EQ(n0.substr(std::string("0.1% offset").size()), n1.substr(std::string("0.2% offset").size()));
}

// Cronidur 30: curves only; the tested solution-annealed batch at 0.0008/s
// in two anneals, the notes built with the degree token, and the
// hardness states of density, conductivity and diffusivity.
TEST(FeAlloysP102, CronidurStatesAndTensileMetadata) {
  const std::string batch = str(s().at(CRONIDUR30, 5, 0, 0).getComposition());
  EXPECT_FALSE(batch.empty());
  const std::string degree = str(UserLabels::getDegreeSymbolLeadingSpace());
  for (int p : {5, 29})
    for (int o : {0, 1}) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s().at(CRONIDUR30, p, 0, o);
      EXPECT_EQ(0.0008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(batch, str(d.getComposition()));
      EXPECT_EQ(503.16, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(str(s().at(CRONIDUR30, 5, 0, o).note), str(d.note));
      EXPECT_EQ(o == 0 ? 2 : 3, occurrences(str(d.note), degree));
      EXPECT_EQ("solution annealed", s().phaseLabel(CRONIDUR30, p, 0));
    }
  EXPECT_EQ(2, s().at(CRONIDUR30, 29, 0, 1).getNumOfEqu());
  EXPECT_EQ(353, s().at(CRONIDUR30, 29, 0, 1).getTemperature(1));
  // the shorter anneal is the stronger; both weaken with temperature
  for (double t : {293.0, 400.0, 503.0})
    EXPECT_GT(valueAt(s().at(CRONIDUR30, 5, 0, 0), 5, t), valueAt(s().at(CRONIDUR30, 5, 0, 1), 5, t)) << t;
  // the hardened state conducts less heat, is lighter, diffuses less
  EXPECT_EQ("as-hardened", s().orientationLabel(CRONIDUR30, 24, 0, 1));
  EXPECT_EQ("high tempered", s().orientationLabel(CRONIDUR30, 1, 0, 0));
  for (double t : {120.0, 293.0, 390.0}) {
    SCOPED_TRACE(t);
    EXPECT_GT(valueAt(s().at(CRONIDUR30, 1, 0, 0), 1, t), valueAt(s().at(CRONIDUR30, 1, 0, 1), 1, t));
    EXPECT_GT(valueAt(s().at(CRONIDUR30, 24, 0, 0), 24, t), valueAt(s().at(CRONIDUR30, 24, 0, 1), 24, t));
    EXPECT_GT(valueAt(s().at(CRONIDUR30, 25, 0, 0), 25, t), valueAt(s().at(CRONIDUR30, 25, 0, 1), 25, t));
  }
  // each diffusivity is k / (4.184 cp density) of its state
  const int density[] = {0, 1};
  for (int o : {0, 1})
    for (double t : {120.0, 246.0, 293.0, 390.0}) {
      const double k = valueAt(s().at(CRONIDUR30, 1, 0, o), 1, t), cp = valueAt(s().at(CRONIDUR30, 9, 0), 9, t),
                   rho = valueAt(s().at(CRONIDUR30, 24, 0, density[o]), 24, t);
      EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(s().at(CRONIDUR30, 25, 0, o), 25, t), 0.004 * k / (4.184 * cp * rho))
          << o << " " << t;
    }
}

// The expansion curves are zero at their reference temperature, the mean
// coefficient is the expansion over (T - Tref), the instantaneous one its
// slope, and the densities start at the record's room-temperature value.
TEST(FeAlloysP102, ExpansionAgainstItsCoefficients) {
  const struct {
    long uid;
    double rho;
  } rows[] = {{T440A, 7.70}, {T440B, 7.68}, {T440C, 7.70}, {CRONIDUR30, 0}, {M314, 7.65}, {N685, 7.70}, {N690, 7.70}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& dl = s().at(r.uid, 0, 0);
    const BlockOfData& mte = s().at(r.uid, 8, 0);
    EXPECT_EQ(293, dl.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-7);
    const double hi = dl.getTemperature(dl.getNumOfEqu());
    for (double t : {373.0, (373 + hi) / 2, hi})
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(mte, 8, t), 0.005 * valueAt(mte, 8, t)) << t;
    if (r.rho > 0) {
      EXPECT_NEAR(r.rho, valueAt(s().at(r.uid, 24, 0), 24, 293), 0.001);
    }
    if (const BlockOfData* cte = s().find(r.uid, 16, 0)) {
      EXPECT_EQ(0, cte->getRefTemperatureK());
      EXPECT_NEAR(valueAt(*cte, 16, 293), valueAt(mte, 8, 293), 0.01e-6);
    }
  }
  // 440C's curves run down to 0 K, where the mean coefficient is the
  // contraction to 0 K over 293 K
  const BlockOfData& dl = s().at(T440C, 0, 0);
  EXPECT_NEAR(-valueAt(dl, 0, 0) / 293, valueAt(s().at(T440C, 8, 0), 8, 0), 0.03e-6);
  EXPECT_EQ(0, s().at(T440C, 24, 0).getTemperature(0));
  // 440B's mean coefficient keeps the table's 730 K breakpoint
  EXPECT_EQ(730, s().at(T440B, 8, 0).getTemperature(1));
  EXPECT_EQ(773, s().at(T440B, 0, 0).getTemperature(1));
  EXPECT_NEAR(7.70, valueAt(s().at(CRONIDUR30, 24, 0, 0), 24, 293), 0.001);
  EXPECT_NEAR(7.66, valueAt(s().at(CRONIDUR30, 24, 0, 1), 24, 293), 0.001);
}
