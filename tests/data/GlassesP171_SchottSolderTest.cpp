// The Schott solder and passivation glasses of zDefineGlassesP171: 19 glasses in the order of their glass numbers
// between two separators; each one mean CTE carried into dL/L and the CTE, the solder glasses' density through that
// expansion and their note their dielectric values at 1 MHz and softening point.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const std::set<long> SOLDER = {14703, 14704, 14707, 14705, 14706, 14708, 14709};

const Glasses& classP171() { return oharaClass(171, 21); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {14703, "Schott G 017-002", 4, 0}, {14726, "Schott G 017-004", 3, 0}, {14720, "Schott G 017-057", 3, 0},
    {14723, "Schott G 017-058", 3, 0}, {14725, "Schott G 017-096R", 3, 0}, {14730, "Schott G 017-209", 3, 0},
    {14727, "Schott G 017-230", 3, 0}, {14704, "Schott G 017-339", 4, 0}, {14707, "Schott G 017-340", 4, 0},
    {14705, "Schott G 017-383", 4, 0}, {14721, "Schott G 017-388", 3, 0}, {14706, "Schott G 017-393", 4, 0},
    {14708, "Schott G 017-508", 4, 0}, {14709, "Schott G 017-695", 4, 0}, {14728, "Schott G 017-725", 3, 0},
    {14722, "Schott G 017-953", 3, 0}, {14724, "Schott G 017-984", 3, 0}, {14729, "Schott G 017-997", 3, 0},
    {-1, "-----", 0, 0},
    {14731, "Schott G 018-088", 3, 0}};
// clang-format on

/// The unique IDs of the glasses, in load order.
std::vector<long> glassIds() {
  std::vector<long> ids;
  for (const CountRow& r : ROWS)
    if (r.uid != -1) ids.push_back(r.uid);
  return ids;
}

TEST(GlassesP171_SchottSolder, AppendsNineteenGlassesAndTwoSeparators) {
  const Glasses& g = classP171();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(64, total.curves);
  for (int i = 0; i < 21; ++i) EXPECT_EQ("Si GLASSES", str(g.record(i).getElementFamily())) << i;
}

// A solder glass's note is its dielectric values at 1 MHz and, but for G 017-508 and G 017-695, its softening point,
// above its Tg; a passivation glass has no note.  Tg a whole number of degrees C, G 017-953's not given.
TEST(GlassesP171_SchottSolder, NotesAndTemperatures) {
  const Glasses& g = classP171();
  for (long uid : glassIds()) {
    const Material& m = g.byId(uid);
    SCOPED_TRACE(uid);
    const bool solder = SOLDER.count(uid) != 0;
    EXPECT_EQ(solder ? "solder glass" : "passivation glass", str(m.getOtherNames()));
    EXPECT_EQ(uid == 14722 ? 0.0 : std::round(m.getTg() - 273.15) + 273.15, m.getTg());
    const std::string note = str(m.getMaterialNote());
    if (!solder) {
      EXPECT_TRUE(note.empty());
      continue;
    }
    const size_t dk = note.find("Dk = "), df = note.find(", Df = "), soft = note.find(", softening point = $$");
    ASSERT_NE(std::string::npos, dk);
    ASSERT_NE(std::string::npos, df);
    const std::string dkText = note.substr(dk + 5, df - dk - 5);
    const std::string dfText = note.substr(df + 7, soft == std::string::npos ? std::string::npos : soft - df - 7);
    const std::string dielectric = str(UserLabels::DC_DF_single_value("1 MHz", dkText.c_str(), dfText.c_str()));
    EXPECT_EQ(uid == 14708 || uid == 14709, soft == std::string::npos);
    if (soft == std::string::npos) {
      EXPECT_EQ(dielectric, note);
    } else {
      const int ts = std::stoi(note.substr(soft + 22));
      EXPECT_EQ(dielectric + ", " + str(UserLabels::getGlassCriticalTempsC(0, 0, ts)), note);
      EXPECT_GT(ts + 273.15, m.getTg() + 20);
    }
  }
}

// Each glass's mean CTE and CTE one constant, dL/L nought at 293 K with that slope, from 293 K to 300 C (the lead
// solder glasses G 017-339 to G 017-393 to 250 C); a solder glass's density of two decimals at 293 K, through the
// expansion within 1E-07 g/cm^3.  Every set names the brochure and was added in 9.36.
TEST(GlassesP171_SchottSolder, ExpansionGroupAndDensity) {
  const Glasses& g = classP171();
  for (long uid : glassIds()) {
    const Material& m = g.byId(uid);
    SCOPED_TRACE(uid);
    const BlockOfData &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0), &cte = g.at(uid, P::CTE, 0);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    const bool short250 = uid == 14704 || uid == 14707 || uid == 14705 || uid == 14706;
    const double top = short250 ? 523.16 : 573.16;
    const double a = DataChecker::value(mte, P::MTE, 400);
    for (const BlockOfData* d : {&dll, &mte, &cte}) {
      EXPECT_EQ(293, d->getTemperature(0));
      EXPECT_EQ(top, d->getTemperature(1));
    }
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-15);
    EXPECT_NEAR(a * (top - 293), DataChecker::value(dll, P::DL_L, top), 1e-15);
    EXPECT_EQ(SOLDER.count(uid) != 0, g.find(uid, P::DENSITY, 0) != nullptr);
    if (SOLDER.count(uid) != 0) {
      const double rho = nikonValue(g, uid, P::DENSITY, 0, -1, 293);
      EXPECT_NEAR(std::round(100 * rho) / 100, rho, 1e-8);
      for (double T = 293; T <= top; T += 10)
        EXPECT_NEAR(std::round(100 * rho) / 100 / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3),
                    nikonValue(g, uid, P::DENSITY, 0, -1, T), 1e-7)
            << T;
    }
    DataTest::forEachDataSet(m, [&](int property, int phase, int orientation, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesGlasses::SCHOTT_GLASS_TECHNICAL_GLASSES_PHYSICAL_TECH_PROPS), str(d.getReference()));
      EXPECT_EQ("936", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(0, phase);
      EXPECT_EQ(-1, orientation);
    });
  }
}

// G 017-057 and G 017-058 hold the same sets; G 017-002 and G 017-388 the same expansion, only the solder glass a
// density; G 017-393 and G 017-508 the same CTE on ranges of their own.
TEST(GlassesP171_SchottSolder, GlassesSharingTheirExpansion) {
  const Glasses& g = classP171();
  EXPECT_EQ(3, expectSetsSameWhere(g, 14720, 14723, [](int, int, int) { return true; }));
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(setTexts(g.at(14703, p, 0)), setTexts(g.at(14721, p, 0))) << p;
    EXPECT_EQ(str(g.at(14706, p, 0).getEquation(0)), str(g.at(14708, p, 0).getEquation(0))) << p;
    EXPECT_NE(g.at(14706, p, 0).getTemperature(1), g.at(14708, p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(nullptr, g.find(14721, P::DENSITY, 0));
}

}  // namespace
