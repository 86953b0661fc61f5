// zDefineOrganicHydrocarbonMixesP26: after a separator ethanol with
// n-hexadecane, after another 1-hexanol with n-hexane at 25, 50 and 75 wt %,
// and after a third the mixtures of 2-chloroaniline with o- and
// m-chlorotoluene.  The records' order and identity, the counts of their
// sets, and the conductivity of the alcohol/alkane liquids at one
// atmosphere: label, note, source, range, version and its values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP26_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;
using ElementTest::str;
using IJTP = ReferencesInternationalJournalOfThermophysics;

const Mixtures& run() { return classRun(26, 40, 9); }


const MaterialStandardsEnums::MaterialStandardsTypes CAS = (MaterialStandardsEnums::MaterialStandardsTypes)11;
const MaterialStandardsEnums::MaterialStandardsTypes EC = (MaterialStandardsEnums::MaterialStandardsTypes)12;

struct Named {
  int position;
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
};
const std::vector<Named> NAMED = {
    {1, 17164, "8 CC(C2H6O)CC - 92 CC(C16H34)CC (wt %) (ethanol/n-hexadecane)", "64-17-5 / 544-76-3",
     "200-578-6 / 208-878-9", "ethyl alcohol n-C16H34"},
    {3, 17137, "25 CC(C6H14O)CC - 75 CC(C6H14)CC (wt %) (hexanol/n-hexane)", "111-27-3 / 110-54-3",
     "203-852-3 / 203-777-6", "n-C6H14 C6H14"},
    {4, 17138, "50 CC(C6H14O)CC - 50 CC(C6H14)CC (wt %) (hexanol/n-hexane)", "111-27-3 / 110-54-3",
     "203-852-3 / 203-777-6", "n-C6H14 C6H14"},
    {5, 17139, "75 CC(C6H14O)CC - 25 CC(C6H14)CC (wt %) (hexanol/n-hexane)", "111-27-3 / 110-54-3",
     "203-852-3 / 203-777-6", "n-C6H14 C6H14"},
};

}  // namespace

// Nine records: separators at positions 0, 2 and 6 (no unique ID, family
// "C H", no set), the four named mixtures with one set each, the two grids
// with 55 curves and one single value each.
TEST(OrganicHydrocarbonMixesP26_Records, OrderSeparatorsAndCounts) {
  EXPECT_EQ(run().start() + 9, run().end());
  const std::vector<long> ids = {-1, 17164, -1, 17137, 17138, 17139, -1, 17574, 17575};
  for (int i = 0; i < 9; ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    if (ids[i] != -1) continue;
    EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName())) << i;
    EXPECT_EQ("C H", str(m.getElementFamily())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(m)) << i;
  }
  for (const Named& n : NAMED) EXPECT_EQ(1, DataTest::countDataSets(run().record(n.position))) << n.uid;
  for (long uid : {17574L, 17575L}) EXPECT_EQ(56, DataTest::countDataSets(run().byId(uid))) << uid;
}

// The named mixtures: name, CAS and EC pairs, other names and the
// composition the builder makes of the record's own name.
TEST(OrganicHydrocarbonMixesP26_Records, NamedMixturesIdentity) {
  for (const Named& n : NAMED) {
    SCOPED_TRACE(n.uid);
    const Material& m = run().record(n.position);
    EXPECT_EQ(n.name, str(m.getFullName()));
    EXPECT_EQ(n.cas, str(m.getMaterialStandard(CAS)));
    EXPECT_EQ(n.ec, str(m.getMaterialStandard(EC)));
    EXPECT_EQ(n.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    const std::string compo =
        str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName()));
    EXPECT_FALSE(compo.empty());
    EXPECT_EQ(compo, str(m.getComposition()));
  }
}

// The mixtures records: the "mixtures" text between the formulas and the
// names, the pairs of 2-chloroaniline and the chlorotoluene, no other
// names and no composition.
TEST(OrganicHydrocarbonMixesP26_Records, MixturesRecordsIdentity) {
  const std::string mid = "CC(C6H6ClN)CC - CC(C7H7Cl)CC " + str(PhaseOrientationNames::MIXTURES);
  const Material& o = run().record(7);
  const Material& m = run().record(8);
  EXPECT_EQ(mid + " (2-chloroaniline/o-chlorotoluene)", str(o.getFullName()));
  EXPECT_EQ(mid + " (2-chloroaniline/m-chlorotoluene)", str(m.getFullName()));
  EXPECT_EQ("95-51-2 / 95-49-8", str(o.getMaterialStandard(CAS)));
  EXPECT_EQ("202-426-4 / 202-424-3", str(o.getMaterialStandard(EC)));
  EXPECT_EQ("95-51-2 / 108-41-8", str(m.getMaterialStandard(CAS)));
  EXPECT_EQ("202-426-4 / 203-580-5", str(m.getMaterialStandard(EC)));
  for (const Material* r : {&o, &m}) {
    EXPECT_EQ("C H N Cl", str(r->getElementFamily()));
    EXPECT_EQ("", str(r->getOtherNames()));
    EXPECT_EQ("", str(r->getComposition()));
  }
}

// Each alcohol/alkane conductivity: orientation 0 under the one-atmosphere
// label, noted by it and the extrapolation (ethanol) or the hot-wire base
// note (hexanol), version 982, from 293 K to its own upper end.
TEST(OrganicHydrocarbonMixesP26_Records, ConductivityAtOneAtmosphere) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const struct {
    long uid;
    std::string tail, ref;
    double top;
  } rows[] = {
      {17164, str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(IJTP::IJTP_P490_1991), 323.16},
      {17137, str(IJTP::IJTP_1990_BASE_NOTE), str(IJTP::IJTP_1990), 328.16},
      {17138, str(IJTP::IJTP_1990_BASE_NOTE), str(IJTP::IJTP_1990), 343.16},
      {17139, str(IJTP::IJTP_1990_BASE_NOTE), str(IJTP::IJTP_1990), 333.16},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(nullptr, run().find(r.uid, TC, LIQUID));
    const BlockOfData& d = run().at(r.uid, TC, LIQUID, 0);
    EXPECT_EQ(atm, run().orientationLabel(r.uid, TC, LIQUID, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, TC, LIQUID));
    EXPECT_EQ(atm + ", " + r.tail, str(d.getNote()));
    EXPECT_EQ(r.ref, str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ("", str(d.getComposition()));
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(r.top, d.getTemperature(1));
  }
  EXPECT_EQ("17164|1|1|0", str(run().at(17164, TC, LIQUID, 0).getDatasetUniqueIdentifierStr()));
}
