// Zircaloy-4 and the Zr-Cr, Zr-Nb, Zr-Ni and Zr-Sn alloys
// (zDefineRefractoryAlloysP24): seven alloys behind three separators, the
// Argonne sets Zircaloy-4 shares with Zircaloy-2, the derived curves and
// their relations, the conductivities that step at the phase change, and
// the flow curves of the Zr-Nb sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return zirconiumAlloys(); }
double at(long uid, int p, int phase, int orientation, double x) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

const int ZR = 39, NI = 27, SN = 49;
const Row SEPARATOR = {-1, "", "", Per::WT, {}, 0, 0, 0, 0};
Row alloy(long uid, const char* name, const char* compo, double solidusK, double liquidusK, int curves, int singles) {
  return {uid, name, "Zr", Per::WT, {}, solidusK, liquidusK, curves, singles, compo};
}

TEST(RefractoryAlloysP24_ZirconiumAlloys, AppendsSevenAlloysBehindThreeSeparators) {
  expectRecords(
      a(), {alloy(2380, "Zircaloy-4", "bal. Zr, 1.4 Sn, 0.2 Fe, 0.1 Cr, 0.12 O max (wt %)", 0, 0, 33, 0),
            alloy(2381, "Zr - 1.24 Cr (wt %)", "bal. Zr, 1.24 Cr, 0.085 Ni, 0.0137 O (wt %)", 1898.15, 2088.15, 4, 1),
            SEPARATOR,
            alloy(2382, "Zr - 1 Nb (wt %)", "bal. Zr, 1 Nb, 0.0114 O (wt %)", 2046.15, 2051.15, 7, 1),
            alloy(9042, "Zr - 1.5 Nb (wt %)", "bal. Zr, 1.52 Nb, 0.14 Hf, 0.08 C (wt %)", 2037.15, 2046.15, 3, 1),
            alloy(2383, "Zr - 2.5 Nb (wt %)", "bal. Zr, 2.55 Nb, 0.0114 O (wt %)", 2023.15, 2037.15, 19, 1),
            SEPARATOR,
            {17402, "Zr - 36 Ni (at %)", "Zr", Per::AT, {{ZR, 0}, {NI, 36}}, 1303.15, 1348.15, 1, 0},
            SEPARATOR,
            {2384, "Zr - 1 Sn (wt %)", "Zr", Per::WT, {{ZR, 0}, {SN, 1}}, 2126.15, 2135.15, 5, 0}});
  EXPECT_EQ("R60804", str(a().byId(2380).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  for (long uid : {17402, 2384}) EXPECT_EQ(0.0, a().byId(uid).getMolecularWeight()) << uid;
  // Zircaloy-4's flow curve and Zr-36Ni's melt carry their own codes.
  for (int r = 0; r < 10; ++r)
    DataTest::forEachDataSet(a().record(r), [&](int p, int q, int o, const BlockOfData& d) {
      const long uid = a().record(r).getUniqueID();
      const char* code = uid == 2380 && p == P::TRUE_STRESS_TRUE_STRAIN ? "958" : uid == 17402 ? "988" : "948";
      EXPECT_EQ(code, str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q << " " << o;
    });
  // Zr-36Ni has its melt only; the tube expansion of Zircaloy-4 has no
  // coefficient at the polycrystal or the crystal axes.
  EXPECT_EQ(nullptr, a().find(17402, P::SURFACE_TENSION, 0));
  for (int o = 0; o < 3; ++o) EXPECT_EQ(nullptr, a().find(2380, P::CTE, 0, o)) << o;
}

// The Argonne expansion, conductivity and bare-metal emittance of
// Zircaloy-4 are Zircaloy-2's, from one block.
TEST(RefractoryAlloysP24_ZirconiumAlloys, ZircaloysShareTheArgonneSets) {
  struct Shared {
    int property, orientation;
  };
  std::vector<Shared> shared = {{P::THERMAL_CONDUCTIVITY, -1}, {P::HEMI_TOTAL_EMISSIVITY, 0}};
  for (int o = 0; o < 6; ++o) shared.push_back({P::DL_L, o}), shared.push_back({P::MTE, o});
  for (int o = 3; o < 6; ++o) shared.push_back({P::CTE, o});
  for (const Shared& s : shared) {
    SCOPED_TRACE(testing::Message() << s.property << " " << s.orientation);
    const BlockOfData& x = zircaloys().at(2379, s.property, 0, s.orientation);
    const BlockOfData& y = zircaloys().at(2380, s.property, 0, s.orientation);
    ASSERT_EQ(x.getNumOfEqu(), y.getNumOfEqu());
    for (int k = 0; k <= x.getNumOfEqu(); ++k) EXPECT_EQ(x.getTemperature(k), y.getTemperature(k));
    for (int k = 0; k < x.getNumOfEqu(); ++k) EXPECT_EQ(str(x.getEquation(k)), str(y.getEquation(k)));
    EXPECT_EQ(str(x.getNote()), str(y.getNote()));
    EXPECT_EQ(str(x.getReference()), str(y.getReference()));
    EXPECT_EQ(x.getRefTemperatureK(), y.getRefTemperatureK());
  }
}

// Each derived curve against the relation it was made by, over its range.
TEST(RefractoryAlloysP24_ZirconiumAlloys, DerivedCurvesFollowTheirRelations) {
  const int RHO = P::DENSITY, K = P::THERMAL_CONDUCTIVITY, CP = P::SPECIFIC_HEAT, E = P::ELASTIC_MODULUS,
            G = P::SHEAR_MODULUS, NU = P::POISSONS_RATIO, B = P::BULK_MODULUS;
  auto single = [](long uid) { return at(uid, P::DENSITY, 0, -1, 293.15); };
  auto diffusivity = [&](long uid, std::function<double(double)> rho) {
    return [=](double T) { return at(uid, K, 0, -1, T) / (4.184 * at(uid, CP, 0, -1, T) * rho(T)); };
  };
  auto fromEv = [](long uid, int o, bool shear) {
    return [=](double T) {
      const double e = at(uid, E, 0, o, T), v = at(uid, NU, 0, o, T);
      return shear ? e / (2 * (1 + v)) : e / (3 * (1 - 2 * v));
    };
  };
  auto fromEg = [](long uid, int o, bool poisson) {
    return [=](double T) {
      const double e = at(uid, E, 0, o, T), g = at(uid, G, 0, o, T);
      return poisson ? e / (2 * g) - 1 : e * g / (3 * (3 * g - e));
    };
  };
  struct Relation {
    long uid;
    int property, orientation;
    std::function<double(double)> expected;
    double tolerance;
  };
  const std::vector<Relation> RELATIONS = {
      {2380, RHO, -1, [](double T) { return 6.63 / std::pow(1 + at(2380, P::DL_L, 0, 0, T), 3); }, 5e-5},
      {2384, RHO, -1, [](double T) { return 6.4986 / std::pow(1 + at(2384, P::DL_L, 0, -1, T), 3); }, 5e-5},
      {2384, P::MTE, -1, [](double T) { return at(2384, P::DL_L, 0, -1, T) / (T - 293); }, 1e-6},
      {2380, P::THERMAL_DIFFUSIVITY, -1, diffusivity(2380, [](double T) { return at(2380, P::DENSITY, 0, -1, T); }),
       2e-4},
      {2382, P::THERMAL_DIFFUSIVITY, -1, diffusivity(2382, [&](double) { return single(2382); }), 2e-4},
      {2383, P::THERMAL_DIFFUSIVITY, -1, diffusivity(2383, [&](double) { return single(2383); }), 2e-4},
      {2380, G, 0, fromEv(2380, 0, true), 4e-3},
      {2380, G, 1, fromEv(2380, 1, true), 4e-3},
      {2380, B, 0, fromEv(2380, 0, false), 4e-3},
      {2380, B, 1, fromEv(2380, 1, false), 4e-3},
      {2381, NU, -1, fromEg(2381, -1, true), 6e-4},
      {2381, B, -1, fromEg(2381, -1, false), 6e-4},
      {2383, NU, 0, fromEg(2383, 0, true), 6e-4},
      {2383, B, 0, fromEg(2383, 0, false), 6e-4},
  };
  for (const Relation& r : RELATIONS) {
    const BlockOfData& d = a().at(r.uid, r.property, 0, r.orientation);
    const double lo = r.property == P::MTE ? 320 : d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k <= 50; ++k) {
      const double T = lo + (hi - lo) * k / 50;
      EXPECT_NEAR(1.0, DataChecker::value(d, r.property, T) / r.expected(T), r.tolerance)
          << r.uid << " " << r.property << " " << r.orientation << " at " << T << " K";
    }
  }
  EXPECT_NEAR(6.4986, at(2384, RHO, 0, -1, 293), 1e-4);
}

// The Zr-Nb conductivities step up where alpha turns to beta, the only
// steps of the class; Zr-1.5Nb's resistivity serves its conductivity.
TEST(RefractoryAlloysP24_ZirconiumAlloys, ConductivityStepsAtThePhaseChange) {
  struct Step {
    long uid;
    double T, below, above;
  };
  for (const Step& s : {Step{2382, 1150, 0.23618, 0.2451}, Step{2383, 1130, 0.230, 0.240}}) {
    const BlockOfData& d = a().at(s.uid, P::THERMAL_CONDUCTIVITY, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(s.T, d.getTemperature(1));
    FormattedEquation left, right;
    left.setEquation(1.0, P::THERMAL_CONDUCTIVITY, 0, d.getEquationType(), d.getEquation(0), false, 1.0);
    right.setEquation(1.0, P::THERMAL_CONDUCTIVITY, 0, d.getEquationType(), d.getEquation(1), false, 1.0);
    EXPECT_NEAR(s.below, left.value(s.T), 1e-4) << s.uid;
    EXPECT_NEAR(s.above, right.value(s.T), 1e-4) << s.uid;
  }
  expectPair(a().byId(9042), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
}

// The Zr-Nb flow curves start at the yield strength and end at UTS exp(e),
// the true stress at their last strain, the uniform elongation; each note
// ends with its strength label and the conversion remark, the hydrided
// sheet's repeating the as-received sheet's start.
TEST(RefractoryAlloysP24_ZirconiumAlloys, FlowCurvesMeetTheirTensileValues) {
  struct Flow {
    long uid;
    int phase, orientation, celsius;
    double uts, ys, elongation;
  };
  const Flow FLOWS[] = {{2382, 0, 0, 20, 503, 433, 14.3}, {2382, 0, 1, 300, 400, 351, 12.6},
                        {2382, 1, 0, 20, 519, 439, 15.7}, {2382, 1, 1, 300, 425, 376, 14.4},
                        {2383, 0, 0, 20, 673, 515, 18.7}, {2383, 0, 1, 300, 489, 316, 12.5},
                        {2383, 1, 0, 20, 663, 586, 15.3}, {2383, 1, 1, 300, 513, 492, 14.9}};
  const int SSC = P::TRUE_STRESS_TRUE_STRAIN;
  auto tailOf = [](const Flow& f) {
    return str(f.celsius == 20 ? UserLabels::UTS_et_al_MPa_at_RT(f.uts, f.ys, f.elongation)
                               : UserLabels::UTS_et_al_MPa_at_T(300, f.uts, f.ys, f.elongation)) +
           ", " + str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  };
  // The note of a flow curve before its strength label.
  auto baseOf = [&](const Flow& f) {
    const std::string note = str(a().at(f.uid, SSC, f.phase, f.orientation).getNote()), tail = tailOf(f);
    EXPECT_GT(note.size(), tail.size());
    EXPECT_EQ(tail, note.substr(note.size() - std::min(note.size(), tail.size())));
    return note.substr(0, note.size() - std::min(note.size(), tail.size()));
  };
  for (int i = 0; i < 8; ++i) {
    const Flow& f = FLOWS[i];
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.phase << " " << f.orientation);
    const BlockOfData& d = a().at(f.uid, SSC, f.phase, f.orientation);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(f.ys, DataChecker::value(d, SSC, 0), 1e-3 * f.ys);
    EXPECT_NEAR(f.uts * std::exp(end), DataChecker::value(d, SSC, end), 1e-3 * f.uts);
    EXPECT_EQ(TempConversion::convertCtoK(f.celsius), d.getRefTemperatureK());
    EXPECT_EQ(0.00015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(f.uid == 2382, !d.getComposition().empty());
    const std::string base = baseOf(f), asReceived = baseOf(FLOWS[i % 2 + (i / 4) * 4]);
    if (f.phase == 0) {
      EXPECT_EQ(baseOf(FLOWS[0]), base);
    } else {
      EXPECT_EQ(0u, base.find(asReceived));
      EXPECT_LT(asReceived.size(), base.size());
    }
  }
}

}  // namespace

// The sources' misspelt notes read mended: Zircaloy-2's bar "hot rolled with
// a 5% reduction ... hot swaging", the hydrided sheet "to homogenize the
// hydrogen", the melt's "oscillating drop method".
TEST(RefractoryAlloysP24_ZirconiumAlloys, MisspeltNotesReadMended) {
  for (const Alloys* run : {&zircaloy2(), &a()})
    for (int i = 0; i < run->count(); ++i)
      DataTest::forEachDataSet(run->record(i), [&](int p, int q, int o, const BlockOfData& d) {
        const std::string note = str(d.getNote());
        for (const char* wrong : {"rollled", "wioth", "reduciton", "swagging", "deop", "to homogenized"})
          EXPECT_EQ(std::string::npos, note.find(wrong)) << p << "|" << q << "|" << o << ": " << note;
      });
  EXPECT_EQ("oscillating drop method", str(a().at(17402, P::SURFACE_TENSION, 1, -1).getNote()));
}
