// Bone, skin and teeth (zDefineOrganicsHydrocarbonsP095): the cortical
// bone's single values, the skin's photoacoustic diffusivities, the tooth
// enamel's and dentin's sets of the two dental articles and the tooth hard
// tissue's laser-flash diffusivity.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP095_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p095;

const std::string SOLID = str(PhaseOrientationNames::SOLID_PHASE);

// Bone: six single values of one citation, version 970; its diffusivity
// the conductivity over the specific heat (in joules) and density.
TEST(OrganicsHydrocarbonsP095_Tissues, TheBone) {
  const std::string REF = str(run().at(BONE, P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, REF.find("TT("));
  const std::string AVERAGE = "average of the cortical bone from bovine and pork samples, parallel measurement";
  const std::string FROM = AVERAGE + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  const struct {
    SetRow row;
    double value;
  } ROWS[] = {
      {{P::DENSITY, 0, -1, SOLID, "", singleNote(""), REF, "970"}, 2.0},
      {{P::SPECIFIC_HEAT, 0, -1, SOLID, "", singleNote(""), REF, "970"}, 0.3011472},
      {{P::THERMAL_CONDUCTIVITY, 0, 0, SOLID, "dry", singleNote(AVERAGE), REF, "970"}, 0.00265},
      {{P::THERMAL_CONDUCTIVITY, 0, 1, SOLID, "fresh", singleNote(AVERAGE), REF, "970"}, 0.00325},
      {{P::THERMAL_DIFFUSIVITY, 0, 0, SOLID, "dry", singleNote(FROM), REF, "970"}, 0.001051587},
      {{P::THERMAL_DIFFUSIVITY, 0, 1, SOLID, "fresh", singleNote(FROM), REF, "970"}, 0.001289683},
  };
  for (const auto& r : ROWS) {
    const BlockOfData& d = expectSet(BONE, r.row);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.row.property, 293.15), 1e-6 * r.value);
  }
  for (int o : {0, 1}) {
    const double k = valueAt(run().at(BONE, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 293.15);
    EXPECT_NEAR(k / (2.0 * 0.3011472 * 4.184), valueAt(run().at(BONE, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, 293.15),
                1e-5 * k) << o;
  }
}

// Skin: finger and arm as the phases, the photoacoustic article's values
// of 20 % spread, version 988; the tooth hard tissue's one value, version
// 982, of its own article.
TEST(OrganicsHydrocarbonsP095_Tissues, TheSkinAndTheToothHardTissue) {
  const std::string REF = str(run().at(SKIN, P::THERMAL_DIFFUSIVITY, 0).getReference());
  const std::string SPREAD = singleNote("+/- 20% spread on values, photoacooustic method");
  const BlockOfData& finger = expectSet(SKIN, {P::THERMAL_DIFFUSIVITY, 0, -1, "finger", "", SPREAD, REF, "988"});
  const BlockOfData& arm = expectSet(SKIN, {P::THERMAL_DIFFUSIVITY, 1, -1, "arm", "", SPREAD, REF, "988"});
  EXPECT_DOUBLE_EQ(0.0011, valueAt(finger, P::THERMAL_DIFFUSIVITY, 293.15));
  EXPECT_DOUBLE_EQ(0.00155, valueAt(arm, P::THERMAL_DIFFUSIVITY, 293.15));
  const std::string TOOTH = str(run().at(HARD_TISSUE, P::THERMAL_DIFFUSIVITY, 0).getReference());
  const BlockOfData& t = expectSet(
      HARD_TISSUE,
      {P::THERMAL_DIFFUSIVITY, 0, -1, SOLID, "",
       singleNote("incisor tooth, laser flash method, characteristic value, uncertainty is approximately +/- 50%"),
       TOOTH, "982"});
  EXPECT_DOUBLE_EQ(0.003, valueAt(t, P::THERMAL_DIFFUSIVITY, 293.15));
  EXPECT_NE(REF, TOOTH);
  for (const std::string& r : {REF, TOOTH}) EXPECT_NE(std::string::npos, r.find("International Journal of Thermophysics")) << r;
}

// Enamel and dentin: the densities of the 2022 article (version 988), the
// specific heats of the 2021 one on 293 K to 343.16 K and the
// conductivities and diffusivities of the 2022 one on 302 K to 323.16 K
// (version 980), every curve's note ending with the articles' base note.
// All rise with temperature.
TEST(OrganicsHydrocarbonsP095_Tissues, TheEnamelAndDentin) {
  const std::string BASE = str(ReferencesInternationalJournalOfThermophysics::IJTP_2021_2022_DENTAL_BASE_NOTE);
  const std::string R2021 = str(ReferencesInternationalJournalOfThermophysics::IJTP_2021_DENTAL);
  const std::string R2022 = str(ReferencesInternationalJournalOfThermophysics::IJTP_2022_DENTAL);
  const struct {
    long uid;
    SetRow row;
    double low, high, value;  // the value at `low`, single values at 293.15 K
  } ROWS[] = {
      {ENAMEL, {P::DENSITY, 0, -1, SOLID, "", singleNote(""), R2022, "988"}, 293.15, 293.15, 2.7},
      {ENAMEL, {P::SPECIFIC_HEAT, 0, -1, SOLID, "", BASE, R2021, "980"}, 293, 343.16, 0},
      {ENAMEL, {P::THERMAL_CONDUCTIVITY, 0, -1, SOLID, "", "+/- 30% spread, " + BASE, R2022, "980"}, 302, 323.16, 0},
      {ENAMEL, {P::THERMAL_DIFFUSIVITY, 0, -1, SOLID, "", "+/- 30% spread, " + BASE, R2022, "980"}, 302, 323.16, 0},
      {DENTIN, {P::DENSITY, 0, 0, SOLID, "sound dentin", singleNote(""), R2022, "988"}, 293.15, 293.15, 2.35},
      {DENTIN, {P::DENSITY, 0, 1, SOLID, "carious dentin", singleNote(""), R2022, "988"}, 293.15, 293.15, 2.05},
      {DENTIN, {P::SPECIFIC_HEAT, 0, 0, SOLID, "sound dentin", "sound dentin, " + BASE, R2021, "980"}, 293, 343.16, 0},
      {DENTIN, {P::SPECIFIC_HEAT, 0, 1, SOLID, "carious dentin", "carious dentin, " + BASE, R2021, "980"}, 293, 343.16, 0},
      {DENTIN, {P::THERMAL_CONDUCTIVITY, 0, 0, SOLID, "sound dentin", "sound dentin, +/- 30% spread, " + BASE, R2022, "980"},
       302, 323.16, 0},
      {DENTIN, {P::THERMAL_CONDUCTIVITY, 0, 1, SOLID, "carious dentin", "carious dentin, +/- 30% spread, " + BASE, R2022, "980"},
       302, 323.16, 0},
      {DENTIN, {P::THERMAL_DIFFUSIVITY, 0, 0, SOLID, "sound dentin", "sound dentin, +/- 30% spread, " + BASE, R2022, "980"},
       302, 323.16, 0},
      {DENTIN, {P::THERMAL_DIFFUSIVITY, 0, 1, SOLID, "carious dentin", "carious dentin, +/- 30% spread, " + BASE, R2022, "980"},
       302, 323.16, 0},
  };
  for (const auto& r : ROWS) {
    const BlockOfData& d = expectSet(r.uid, r.row);
    expectBreakpoints(d, {r.low, r.high});
    if (r.value > 0) {
      EXPECT_DOUBLE_EQ(r.value, valueAt(d, r.row.property, 293.15));
      continue;
    }
    for (double T = r.low + 2; T <= r.high; T += 2)
      EXPECT_GT(valueAt(d, r.row.property, T), valueAt(d, r.row.property, T - 2)) << r.uid << " " << T;
  }
  // The carious dentin conducts better than the sound at 302 K and at
  // 323.16 K: the article's own finding, kept.
  for (double T : {302.0, 323.16})
    EXPECT_LT(valueAt(run().at(DENTIN, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T),
              valueAt(run().at(DENTIN, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, T)) << T;
}

}  // namespace
