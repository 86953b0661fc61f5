// The sulfur records of zDefineOrganicsHydrocarbonsP090 but benzenethiol:
// each room-temperature density and vapour pressure (the open-chain
// sulfides' of the 2000 TRC tables in ln p against 1/T, the rings' and
// aromatics' of the 1983 coal-chemicals paper in ln p against T); four
// sulfides' solid heat capacity in two segments from 10 K to the melting
// point and the liquid's from there, with their specific heats.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP090_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p090;

// The twenty-four records with a density and a vapour pressure alone
// (2-naphthalenethiol without the density, dibenzothiophene's of the
// solid): the density's value and reference, the vapour pressure's label,
// note, fit and range.
TEST(OrganicsHydrocarbonsP090_Sulfides, EachDensityAndVapourPressure) {
  const std::string liquid = str(PhaseOrientationNames::LIQUID_PHASE);
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  enum Label { LIQUID, SATURATED, SATURATED_NOTED };
  const struct {
    long uid;
    double density;  // 0: none
    const char *reference;
    Label label;
    bool trc;  // the TRC tables' in 1/T, else the 1983 paper's in T
    double low, high;
  } RECORDS_[] = {
      {SEC_BUTYL_METHYL_SULFIDE, 0.82, "", SATURATED, true, 288, 411.16},
      {ISOBUTYL_METHYL_SULFIDE, 0.82, "", SATURATED, true, 288, 412.16},
      {TERT_BUTYL_METHYL_SULFIDE, 0.83, "", SATURATED, true, 276, 398.16},
      {DIMETHYLTHIOPHENE, 0.99, "", LIQUID, false, 333, 371.5},
      {ETHYLTHIOPHENE, 0.99, "", LIQUID, false, 333, 371.5},
      {CYCLOHEXANETHIOL, 0.98, "https://pubchem.ncbi.nlm.nih.gov/compound/Cyclohexanethiol", SATURATED_NOTED, false, 357, 476},
      {CIS_DIMETHYLTHIOLANE, 0.92, "", SATURATED_NOTED, false, 303, 444.15},
      {TRANS_DIMETHYLTHIOLANE, 0.92, "", LIQUID, false, 302, 443.15},
      {METHYLTHIANE_2, 0.94, "", SATURATED_NOTED, false, 309, 455.15},
      {METHYLTHIANE_3, 0.94, "", SATURATED_NOTED, false, 313, 460.15},
      {METHYLTHIANE_4, 0.94, "", SATURATED_NOTED, false, 314, 461.15},
      {METHYL_PENTYL_SULFIDE, 0.84, "", SATURATED, true, 317, 394.15},
      {BUTYL_ETHYL_SULFIDE, 0.85, "", SATURATED, true, 313, 444.85},
      {ISOPROPYL_PROPYL_SULFIDE, 0.83, "", SATURATED, true, 303, 432.16},
      {SEC_BUTYL_ETHYL_SULFIDE, 0.84, "", SATURATED, true, 303, 432.16},
      {ISOBUTYL_ETHYL_SULFIDE, 0.83, "", SATURATED, true, 305, 434.5},
      {TERT_BUTYL_ETHYL_SULFIDE, 0.82, "", SATURATED, true, 293, 420.3},
      {THIOCRESOL_2, 1.04, "https://pubchem.ncbi.nlm.nih.gov/compound/2-Thiocresol", SATURATED_NOTED, false, 343, 498.15},
      {THIOCRESOL_3, 1.04, "https://sigmaaldrich.com/US/en/product/aldrich/t28517", SATURATED_NOTED, false, 343, 498.15},
      {THIOCRESOL_4, 1.04, "https://sigmaaldrich.com/US/en/product/aldrich/t28517", SATURATED_NOTED, false, 343, 499.15},
      {THIOANISOLE, 1.06, "", LIQUID, false, 390, 453},
      {NAPHTHALENETHIOL_1, 1.15, "", SATURATED_NOTED, false, 380, 559.15},
      {NAPHTHALENETHIOL_2, 0, "", LIQUID, false, 419, 559.15},
      {DIBENZOTHIOPHENE, 1.25, "https://en.wikipedia.org/wiki/Dibenzothiophene", LIQUID, false, 425, 605},
  };
  for (const auto &r : RECORDS_) {
    SCOPED_TRACE(r.uid);
    const char *version = r.trc ? "992" : "990";
    if (r.uid == DIBENZOTHIOPHENE)
      p089::expectDensity(run(), r.uid, SOLID_SLOT, str(PhaseOrientationNames::SOLID_PHASE), r.density, r.reference,
                          version);
    else if (r.density > 0)
      p089::expectDensity(run(), r.uid, LIQUID_SLOT, liquid, r.density, r.reference, version);
    else
      EXPECT_EQ(nullptr, run().find(r.uid, P::DENSITY, LIQUID_SLOT));
    p089::expectVapourPressure(run(), r.uid, r.label == LIQUID ? liquid : saturated,
                               r.label == SATURATED_NOTED ? saturated : "", r.trc ? trc() : vp1983(),
                               r.trc ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS
                                     : EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
                               r.trc ? 2 : 4, r.low, r.high);
    EXPECT_EQ(r.density > 0 ? 2 : 1, countSets(run().byId(r.uid)).curves + countSets(run().byId(r.uid)).singles);
  }
}

// Ethyl propyl, ethyl isopropyl, dipropyl and diisopropyl sulfide: the
// density, the solid's heat capacity from 10 K over 70 K to the melting
// point, the liquid's from there, each specific heat the heat capacity
// over the molecular weight, and the vapour pressure.
TEST(OrganicsHydrocarbonsP090_Sulfides, TheHeatCapacitiesOfFourSulfides) {
  const struct {
    long uid;
    double density, Tm, Tl, mw, low, high;
  } SULFIDES[] = {
      {ETHYL_PROPYL_SULFIDE, 0.84, 156.1, 370, MW_C5H12S, 293, 418.16},
      {ETHYL_ISOPROPYL_SULFIDE, 0.83, 190.9, 370, MW_C5H12S, 284, 406.16},
      {DIPROPYL_SULFIDE, 0.84, 170.5, 320, MW_C6H14S, 313, 443.4},
      {DIISOPROPYL_SULFIDE, 0.82, 195.1, 390, MW_C6H14S, 293, 420},
  };
  for (const auto &s : SULFIDES) {
    SCOPED_TRACE(s.uid);
    p089::expectDensity(run(), s.uid, LIQUID_SLOT, str(PhaseOrientationNames::LIQUID_PHASE), s.density, "", "992");
    const BlockOfData &solid = run().at(s.uid, P::HEAT_CAPACITY, SOLID_SLOT);
    expectBreakpoints(solid, {10, 70, s.Tm});
    EXPECT_EQ(4, p085::degreeOf(solid, 0));
    EXPECT_EQ(4, p085::degreeOf(solid, 1));
    const BlockOfData &liquid = run().at(s.uid, P::HEAT_CAPACITY, LIQUID_SLOT);
    expectBreakpoints(liquid, {s.Tm, s.Tl});
    EXPECT_EQ(3, p085::degreeOf(liquid));
    // The solid ends and the liquid starts at the stored melting point.
    EXPECT_DOUBLE_EQ(run().byId(s.uid).getTmp(), solid.getTemperature(2));
    for (int slot : {SOLID_SLOT, LIQUID_SLOT}) {
      const BlockOfData &d = run().at(s.uid, P::HEAT_CAPACITY, slot);
      EXPECT_EQ("", str(d.getNote()));
      EXPECT_EQ(trc(), str(d.getReference()));
      EXPECT_EQ(str(slot == SOLID_SLOT ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
                run().phaseLabel(s.uid, P::HEAT_CAPACITY, slot));
      p089::expectSpecificHeatOf(run(), s.uid, slot, s.mw);
    }
    // The solid's segments meet at 70 K, and it melts to a liquid of
    // higher heat capacity.
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, 70 - 1e-9), valueAt(solid, P::HEAT_CAPACITY, 70 + 1e-9), 0.05);
    EXPECT_LT(valueAt(solid, P::HEAT_CAPACITY, s.Tm - 1e-6), valueAt(liquid, P::HEAT_CAPACITY, s.Tm + 1e-6));
    p089::expectVapourPressure(run(), s.uid, str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), "", trc(),
                               EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, 2, s.low, s.high);
    EXPECT_EQ(6, countSets(run().byId(s.uid)).curves + countSets(run().byId(s.uid)).singles);
  }
}

// Values worked from the quoted equations of ethyl propyl sulfide and
// cyclohexanethiol at chosen temperatures.
TEST(OrganicsHydrocarbonsP090_Sulfides, TheQuotedSetsAtChosenTemperatures) {
  const struct {
    long uid;
    int property, slot;
    double T, value, tolerance;
  } CASES[] = {
      {ETHYL_PROPYL_SULFIDE, P::HEAT_CAPACITY, SOLID_SLOT, 30, 5.974, 0.001},
      {ETHYL_PROPYL_SULFIDE, P::HEAT_CAPACITY, SOLID_SLOT, 130, 24.438, 0.001},
      {ETHYL_PROPYL_SULFIDE, P::HEAT_CAPACITY, LIQUID_SLOT, 298, 47.398, 0.001},
      {ETHYL_PROPYL_SULFIDE, P::VAPOR_PRESSURE, LIQUID_SLOT, 391.15, 750.06, 0.05},
      {CYCLOHEXANETHIOL, P::VAPOR_PRESSURE, LIQUID_SLOT, 431.15, 744.03, 0.05},
      {CYCLOHEXANETHIOL, P::VAPOR_PRESSURE, LIQUID_SLOT, 357, 72.054, 0.005},
  };
  for (const auto &c : CASES)
    EXPECT_NEAR(c.value, valueAt(run().at(c.uid, c.property, c.slot), c.property, c.T), c.tolerance)
        << c.uid << " " << c.property << " at " << c.T << " K";
}

} // namespace
