// Polyethylene glycol, the PEO - lithium salt electrolytes and the Ni-Zn
// ferrite - polymer composites (zDefineFuelCellBatteryElectroMatsP10): the
// records without compositions, polyethylene glycol's designations, the
// notes that keep their interpolation limits unconverted and the
// composites' paired sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& polymers() {
  static const ElectroMats s(10, 10, 100, 17);
  return s;
}

constexpr long PEG = 1390;

}  // namespace

TEST(FuelCellBatteryElectroMatsP10, RecordsSetCountsAndCompositions) {
  const ElectroMats& r = polymers();
  expectRecordsAndSets(
      r, {-1, 1390, 1391, 1392, 1393, 1394, 1395, 1396, 1397, 1398, -1, 1399, 1400, 1401, 1402, 1403, 1404},
      {0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 2, 2, 2, 2, 2});
  for (int i = 0; i < r.records(); ++i) {
    const Material& m = r.record(i);
    EXPECT_EQ(0.0, m.getMolecularWeight()) << i;
    EXPECT_EQ(m.getUniqueID() == PEG ? "CC(C2nH4n+2On+1)CC" : "", str(m.getComposition())) << i;
  }
  const Material& peg = r.byId(PEG);
  EXPECT_EQ("25322-68-3", str(peg.getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(11))));
  EXPECT_EQ("919-715-2", str(peg.getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(12))));
  EXPECT_EQ("", str(r.byId(1391).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(11))));
  const BlockOfData& rho = r.at(PEG, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// The electrolytes' notes name the limit of their interpolation in the
// unit of their source; the curves all begin at 293 K.
TEST(FuelCellBatteryElectroMatsP10, ElectrolyteNotesKeepTheirUnits) {
  const ElectroMats& r = polymers();
  const std::pair<long, const char*> LIMITS[] = {
      {1391, "$$309K$$"}, {1393, "$$313K$$"}, {1394, "$$30C$$"}, {1396, "$$90F$$"}, {1398, "$$307K$$"}};
  for (const auto& l : LIMITS) {
    const BlockOfData& k = r.at(l.first, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_NE(std::string::npos, str(k.note).find("interpolated between $$20C$$ and " + std::string(l.second) + ", "))
        << l.first;
    EXPECT_EQ(293, k.getTemperature(0)) << l.first;
    EXPECT_EQ(2, k.getNumOfEqu()) << l.first;
  }
  // P(EO)16LiCF3SO3 runs 1% below the quoted P(EO)20LiCF3SO3.
  for (double T = 293; T <= 419; T += 7)
    EXPECT_NEAR(0.99 * valueAt(r.at(1398, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T),
                valueAt(r.at(1397, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T), 1e-9)
        << T;
}

// Each composite's two sets share their breakpoints, note and source; the
// note names the record's own ferrite; the conduction of heat falls as
// zinc replaces nickel.
TEST(FuelCellBatteryElectroMatsP10, CompositesPairTheirSets) {
  const ElectroMats& r = polymers();
  double last = 1;
  for (long uid = 1399; uid <= 1404; ++uid) {
    SCOPED_TRACE(uid);
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& a = r.at(uid, P::THERMAL_DIFFUSIVITY, 0);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(k.getTemperature(i), a.getTemperature(i));
    EXPECT_EQ(str(k.note), str(a.note));
    EXPECT_EQ(str(k.getReference()), str(a.getReference()));
    const std::string name = str(r.byId(uid).getFullName());
    EXPECT_EQ(0u, str(k.note).find(name.substr(0, name.find(" in polymer matrix")) + " nanopowder"));
    const double k293 = valueAt(k, P::THERMAL_CONDUCTIVITY, 293);
    EXPECT_LT(k293, last);
    last = k293;
  }
}
