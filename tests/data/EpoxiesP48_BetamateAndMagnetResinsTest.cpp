// The Betamate 4601 adhesive and the four magnet-impregnating epoxies of
// zDefineEpoxiesP48: six records after their separator, identities,
// versions and the joined references of the density curves, the adhesive's
// fatigue curve, the yield strengths per strain rate, the stress-strain
// curves at 23 C and 77 K and the expansion below room temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/EpoxiesP45_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/References.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace EpoxiesP45Test;

const Epoxies& run() { return classRun(48, 100, 6); }

const std::vector<long> IDS = {-1, 957, 15147, 15148, 15149, 15150};
const std::vector<long> RESINS = {15147, 15148, 15149, 15150};
const long BETAMATE = 957, MIX61 = 15149;
const double RATES[] = {1e-4, 1e-3, 1e-2, 1e-1};

TEST(EpoxiesP48_BetamateAndMagnetResins, AppendsSixRecordsAfterTheirSeparator) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 44, 22);
  const Identity rows[] = {{BETAMATE, 0, 0, EP_TYPE, 5},
                           {15147, 0, 403.15, EP_TYPE, 18},
                           {15148, 0, 323.15, EP_TYPE, 15},
                           {MIX61, 0, 0, EP_TYPE, 13},
                           {15150, 0, 353.15, EP_TYPE, 15}};
  expectLaterIdentities(run(), rows, "C");
  // Betamate: its brochure's density, the study's elongation and fatigue
  // of the later edit, its moduli and strength of the default version;
  // the resins all of one study, their densities joined with the maker's
  // data sheet.
  const std::string study = str(run().at(15147, P::YIELD_STRENGTH, 0, 0).getReference());
  for (long i = run().start(); i < run().end(); ++i) {
    const Material& m = run().materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << " " << q << "/" << o);
      const std::string ref = str(d.getReference()), version = str(d.getAddEditHistoryVersionStr());
      if (m.getUniqueID() == BETAMATE) {
        const bool curve = p == P::ELASTIC_MODULUS || p == P::ULTIMATE_TENSILE_STRENGTH;
        EXPECT_EQ(curve ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : std::string("974"), version);
        EXPECT_EQ(p == P::DENSITY ? str(ReferencesDupont::DUPONT_DATA_SHEET) : str(References::WJ_2003), ref);
      } else if (p == P::DENSITY) {
        EXPECT_EQ("958", version);
        EXPECT_EQ(0u, ref.find(study + str(NoteAndReference::getReferenceSeparator())));
        EXPECT_NE(std::string::npos, ref.find(" datasheet"));
      } else {
        EXPECT_EQ("958", version);
        EXPECT_EQ(study, ref);
      }
    });
  }
  // Mix61: no Tg, no density and no coefficient curve.
  EXPECT_EQ(nullptr, run().find(MIX61, P::DENSITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(MIX61, P::CTE, 0, 0));
}

// Betamate's elongation at orientation level, its modulus and strength
// under the cure's label, and the shear fatigue of its lap joints.
TEST(EpoxiesP48_BetamateAndMagnetResins, BetamateSetsAndLapJointFatigue) {
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(BETAMATE, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().find(BETAMATE, P::PERCENT_ELONGATION, 0, -1));
  EXPECT_EQ(run().phaseLabel(BETAMATE, P::ELASTIC_MODULUS, 0),
            run().phaseLabel(BETAMATE, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(str(run().at(BETAMATE, P::ELASTIC_MODULUS, 0).getNote()),
            str(run().at(BETAMATE, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote()));
  const BlockOfData& f = run().at(BETAMATE, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, f.getRefTemperatureK());
  EXPECT_EQ(7, (int)f.getEquationType());
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_NEAR(12.76, valueAt(f, P::FATIGUE_S_N_CURVE, 1700), 0.01);
  EXPECT_NEAR(7.584, valueAt(f, P::FATIGUE_S_N_CURVE, 1e6), 0.001);
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string label = run().orientationLabel(BETAMATE, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(label.size() - type.size(), label.rfind(type));
}

// Each yield strength carries its strain rate as its extra value and in its
// label, rising with the rate; 21.1 to 177 MPa over the four resins.
TEST(EpoxiesP48_BetamateAndMagnetResins, YieldStrengthsPerStrainRate) {
  double lo = 1e9, hi = 0;
  for (long uid : RESINS) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " " << o);
      const BlockOfData& y = run().at(uid, P::YIELD_STRENGTH, 0, o);
      EXPECT_EQ(RATES[o], y.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double v = valueAt(y, P::YIELD_STRENGTH, 293.15);
      lo = std::fmin(lo, v);
      hi = std::fmax(hi, v);
      if (o > 0) {
        EXPECT_GT(v, valueOf(run(), uid, P::YIELD_STRENGTH, 0, o - 1, 293.15));
        EXPECT_EQ(std::string::npos, run().orientationLabel(uid, P::YIELD_STRENGTH, 0, o).find("EE("));
      }
    }
    EXPECT_EQ("EE(1^-4)EE/s", run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 4));
    EXPECT_EQ("fully cured", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
  }
  EXPECT_EQ(21.1, lo);
  EXPECT_EQ(177.0, hi);
}

// Every stress-strain curve starts at the origin and is continuous; its
// reference temperature, rate and note follow its label.
TEST(EpoxiesP48_BetamateAndMagnetResins, StressStrainCurvesFollowTheirLabels) {
  const std::string broke = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  int n = 0;
  for (long uid : RESINS) {
    for (int p : {(int)P::ENG_STRESS_ENG_STRAIN, (int)P::COMP_ENG_STRESS_ENG_STRAIN}) {
      for (int o = 0; run().find(uid, p, 0, o); ++o, ++n) {
        SCOPED_TRACE(testing::Message() << uid << " " << p << " " << o);
        const BlockOfData& d = run().at(uid, p, 0, o);
        const std::string label = run().orientationLabel(uid, p, 0, o);
        EXPECT_EQ(0.0, valueAt(d, p, 0));
        for (int k = 1; k < d.getNumOfEqu(); ++k) {
          const double e = d.getTemperature(k);
          EXPECT_NEAR(valueAt(d, p, e * (1 - 1e-9)), valueAt(d, p, e * (1 + 1e-9)), 1e-3 * valueAt(d, p, e));
        }
        EXPECT_DOUBLE_EQ(label.find("$$77K$$") != std::string::npos ? 77 : 296.15, d.getRefTemperatureK());
        const std::string note = str(d.getNote());
        EXPECT_TRUE(note == broke || note == stopped) << note;
        EXPECT_EQ(label.size() - note.size(), label.rfind(note));
        const double rate = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
        int r = 0;
        while (r < 3 && RATES[r] != rate) ++r;
        EXPECT_EQ(RATES[r], rate);
        EXPECT_NE(std::string::npos, label.find(run().orientationLabel(uid, P::YIELD_STRENGTH, 0, r)));
        EXPECT_GT(valueAt(d, p, d.getTemperature(1)), 0);
      }
    }
  }
  EXPECT_EQ(27, n);
  // At 77 K the resin carries more than at 23 C at the same rate.
  EXPECT_GT(valueOf(run(), 15147, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 2, 0.1),
            valueOf(run(), 15147, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 3, 0.1));
}

// dL/L zero at 293 K, the mean coefficient dL/L / (T - 293 K), the
// coefficient its derivative (agreeing with the mean at 293.16 K), the
// density from the room-temperature density and dL/L.
TEST(EpoxiesP48_BetamateAndMagnetResins, ExpansionBelowRoomTemperature) {
  for (long uid : RESINS) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run().at(uid, P::DL_L, 0, 0);
    const BlockOfData& mte = run().at(uid, P::MTE, 0, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
    EXPECT_EQ(293.16, dll.getTemperature(dll.getNumOfEqu()));
    const double lo = dll.getTemperature(0);
    for (double t = lo; t < 280; t += 10) {
      const double mean = valueAt(dll, P::DL_L, t) / (t - 293);
      EXPECT_NEAR(mean, valueAt(mte, P::MTE, t), 2e-3 * mean) << t;
    }
    const BlockOfData* cte = run().find(uid, P::CTE, 0, 0);
    if (cte) {
      EXPECT_NEAR(valueAt(mte, P::MTE, 293.16), valueAt(*cte, P::CTE, 293.16), 1e-3 * valueAt(mte, P::MTE, 293.16));
      for (double t = lo + 1; t < 292; t += 10) {
        const double slope = (valueAt(dll, P::DL_L, t + 0.5) - valueAt(dll, P::DL_L, t - 0.5));
        EXPECT_NEAR(slope, valueAt(*cte, P::CTE, t), 1e-3 * slope) << t;
      }
    }
    const BlockOfData* rho = run().find(uid, P::DENSITY, 0, 0);
    if (rho) {
      const double rho293 = valueAt(*rho, P::DENSITY, 293);
      EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dll, P::DL_L, lo), 3), valueAt(*rho, P::DENSITY, lo), 2e-3 * rho293);
      EXPECT_EQ(lo, rho->getTemperature(0));
    }
  }
  const BlockOfData& mix = run().at(MIX61, P::DL_L, 0, 0);
  ASSERT_EQ(2, mix.getNumOfEqu());
  EXPECT_EQ(160.0, mix.getTemperature(0));
  EXPECT_EQ(233.0, mix.getTemperature(1));
  EXPECT_NEAR(valueAt(mix, P::DL_L, 233 - 1e-7), valueAt(mix, P::DL_L, 233 + 1e-7), 1e-9);
  EXPECT_NEAR(1.091e-5, valueOf(run(), 15147, P::DL_L, 0, 0, 293.16), 1e-8);
}

}  // namespace
