// The LOCTITE ABLESTIK ECF, FDA, ICP, JM, ME and QMI materials of
// zDefineEpoxiesP21: the records in their groups with identities read
// against their data sheets' compositions (cyanate esters without a
// polymer type, bismaleimide acrylates), the resistivity pairs (bounds on
// JM 7000 and JM 7100 A), the expansion sets of the recipe and the
// sheets' curves of modulus and conductivity against temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(21, 30, 18); }

const std::vector<long> IDS = {11321, -1,    11008, 11009, 11010, -1,    11322, 11022, 11023,
                               -1,    11326, 11327, 11328, -1,    11329, -1,    11330, 10398};
const int BMI_TYPE = 6;

TEST(EpoxiesP21_AblestikPastesAndDieAttach, AppendsEighteenRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 46, 36);
  const Identity rows[] = {
      {11321, 78, 415.15, EP_TYPE, 3},  {11008, 0, 327.15, EP_TYPE, 7},  {11009, 0, 343.15, EP_TYPE, 7},
      {11010, 0, 313.15, EP_TYPE, 7},   {11322, 80, 375.15, EP_TYPE, 7}, {11022, -1, 374.15, EP_TYPE, 5},
      {11023, 85, 298.15, EP_TYPE, 7},  {11326, 70, 299.15, 0, 3},       {11327, 80, 240 + 273.15, 0, 8},
      {11328, 70, 333.15, EP_TYPE, 7},  {11329, 40, 383.15, EP_TYPE, 6}, {11330, 75, 348.15, BMI_TYPE, 8},
      {10398, 90, 276.45, BMI_TYPE, 7},
  };
  expectLaterIdentities(run(), rows);
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    const std::string c = str(m.getComposition());
    // The cyanate esters name no polymer type, the bismaleimide acrylates
    // theirs.
    EXPECT_EQ(c.find("cyanate ester") != std::string::npos, r.type == 0) << c;
    EXPECT_EQ(c.find("BMI (Bismaleimide resin)") != std::string::npos, r.type == BMI_TYPE) << c;
  }
  // ICP 3850 names silver without its loading.
  EXPECT_EQ("Ag filled epoxy", str(run().byId(11022).getComposition()));
  EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, run().byId(11022).getFillerContentWtPct());
  expectVersionAndReference(run(), VERSION, run().at(11008, P::ELECTRICAL_RESISTIVITY, 0).getReference());
}

// The medical grades share their uncured density and coefficient; their
// notes end in the 1 kHz dielectric values.
TEST(EpoxiesP21_AblestikPastesAndDieAttach, MedicalGrades) {
  for (long uid : {11008L, 11009L, 11010L}) {
    SCOPED_TRACE(uid);
    const std::string note = str(run().byId(uid).getMaterialNote());
    const std::string tail = uid == 11010 ? "at 1 kHz: Dk = 3.35, Df = 0.02" : "at 1 kHz: Dk = 3.4, Df = 0.02";
    ASSERT_GE(note.size(), tail.size());
    EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
    EXPECT_DOUBLE_EQ(1.125, valueOf(run(), uid, P::DENSITY, 1, -1, 293.15));
    EXPECT_NEAR(1.19, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 1e-4);
    EXPECT_DOUBLE_EQ(5.3e-5, valueOf(run(), uid, P::CTE, 0, -1, 300));
    EXPECT_EQ("C", str(run().byId(uid).getElementFamily()));
  }
  EXPECT_NEAR(8.333e-13, valueOf(run(), 11008, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-16);
}

TEST(EpoxiesP21_AblestikPastesAndDieAttach, ResistivityPairs) {
  const struct {
    long uid;
    double ohmM;
  } pairs[] = {{11008, 1.2e12}, {11009, 1.2e12}, {11010, 1e12}, {11322, 4e-5}, {11022, 1e-6},
               {11023, 7e-8},   {11327, 1e-4},   {11328, 1e-3}, {11330, 1e-6}, {10398, 4e-7}};
  std::vector<long> uids;
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    uids.push_back(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    const bool bound = p.uid == 11327 || p.uid == 11328;
    const std::string r = str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote());
    const std::string c = str(run().at(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote());
    EXPECT_EQ(0u, r.find(bound ? "minimum value, IEC(60093)IEC" : "IEC(60093)IEC")) << r;
    EXPECT_EQ(0u, c.find((bound ? "maximum value, IEC(60093)IEC, " : "IEC(60093)IEC, ") +
                         str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)))
        << c;
  }
  expectResistivityPairs(run(), uids);
  EXPECT_EQ(nullptr, run().find(11321, P::ELECTRICAL_RESISTIVITY, 0, -1));
  EXPECT_EQ(nullptr, run().find(11326, P::ELECTRICAL_RESISTIVITY, 0, -1));
  // ICP 9000 conducts heat as its resistivity says a metal does: k = L T /
  // rho with the Lorenz number 2.44e-8 W-ohm/K2, to within a tenth.
  const double k = valueOf(run(), 11023, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) * 100;
  EXPECT_NEAR(2.44e-8 * 293.15 / 7e-8, k, 0.1 * k);
}

// Every record's expansion follows the recipe; ICP 9000, JM 2500 and QMI
// 529 HT have their glass transition near or below room temperature.
TEST(EpoxiesP21_AblestikPastesAndDieAttach, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  EXPECT_NEAR(0.00244, valueOf(run(), 11321, P::DL_L, 0, -1, 415 - 1e-9), 1e-9);
  EXPECT_NEAR(0.00244, valueOf(run(), 11321, P::DL_L, 0, -1, 415 + 1e-9), 1e-9);
  const struct {
    long uid;
    double rho;
  } densities[] = {{11321, 4.0},  {11008, 1.19}, {11009, 1.19},   {11010, 1.19},  {11322, 4.141}, {11023, 5.6},
                   {11327, 4.01}, {11328, 3.22}, {11329, 1.5075}, {11330, 3.838}, {10398, 4.23}};
  for (const auto& d : densities) {
    EXPECT_NEAR(d.rho, valueOf(run(), d.uid, P::DENSITY, 0, -1, 293), 2e-4) << d.uid;
    const BlockOfData* liquid = run().find(d.uid, P::DENSITY, 1, -1);
    if (liquid) {
      EXPECT_NE(d.rho, valueAt(*liquid, P::DENSITY, 293.15)) << d.uid;
    }
  }
  // QMI 529 HT: from 253 K, the quintic mean coefficient about 9.6e-5 1/K
  // there, the constant 1.56e-4 above its transition.
  EXPECT_EQ(253, run().at(10398, P::DL_L, 0).getTemperature(0));
  EXPECT_NEAR(9.6e-5, valueOf(run(), 10398, P::MTE, 0, -1, 253), 1e-6);
  EXPECT_DOUBLE_EQ(1.56e-4, valueOf(run(), 10398, P::MTE, 0, -1, 330));
  // The cure schedules of ICP 3850 and ICP 9000 stand in their notes.
  EXPECT_NE(std::string::npos, str(run().at(11022, P::DL_L, 0).getNote()).find("cured for 30 minutes at $$120C$$"));
  EXPECT_NE(std::string::npos, str(run().at(11023, P::MTE, 0).getNote()).find("cured for 1 h at $$200C$$"));
  EXPECT_EQ(4, run().at(11023, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(4, run().at(11326, P::MTE, 0).getNumOfEqu());
}

// The sheets' curves against temperature: moduli falling, continuous,
// through the sheet's values; JM 7000's conductivity.
TEST(EpoxiesP21_AblestikPastesAndDieAttach, SheetCurvesAgainstTemperature) {
  const struct {
    long uid;
    int property;
    double t, v, within;
  } points[] = {
      {11023, P::ELASTIC_MODULUS, 208, 15.6, 0.01},          {11023, P::ELASTIC_MODULUS, 423, 1.1, 0.01},
      {11023, P::ELASTIC_MODULUS, 523.15, 0.6493, 1e-3},     {11022, P::ELASTIC_MODULUS, 298.15, 5.443, 1e-3},
      {11022, P::ELASTIC_MODULUS, 373.15, 2.592, 1e-3},      {11022, P::ELASTIC_MODULUS, 523.15, 0.1668, 1e-3},
      {11327, P::THERMAL_CONDUCTIVITY, 363.15, 0.011, 1e-5}, {11327, P::THERMAL_CONDUCTIVITY, 438.15, 0.010, 1e-5},
  };
  for (const auto& c : points) {
    EXPECT_NEAR(c.v, valueOf(run(), c.uid, c.property, 0, -1, c.t), c.within) << c.uid << " at " << c.t;
  }
  for (long uid : {11022L, 11023L, 11328L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = run().at(uid, P::ELASTIC_MODULUS, 0);
    const double lo = e.getTemperature(0), hi = e.getTemperature(e.getNumOfEqu());
    for (double t = lo; t + 5 <= hi; t += 5) {
      EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, t), valueAt(e, P::ELASTIC_MODULUS, t + 5)) << t;
    }
    for (int k = 1; k < e.getNumOfEqu(); ++k) {
      const double x = e.getTemperature(k);
      EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, x - 1e-7), valueAt(e, P::ELASTIC_MODULUS, x + 1e-7), 1e-3) << x;
    }
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, hi), 0);
  }
  EXPECT_EQ("solid", run().phaseLabel(11327, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_FALSE(run().at(11327, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_EQ(singleNote("ASTM(1674)ASTM"), str(run().at(11329, P::THERMAL_CONDUCTIVITY, 0).getNote()));
}

}  // namespace
