// A built-in record whose data tree is still to be built keeps that tree
// whatever is changed on it: a change of what its compiled entry describes
// (names, designations, note, composition, unique ID) and a hand-out of its
// tree for change build the tree first, then drop the link.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/DataDump.h"
#include "loader/DatabaseLoader.h"
#include "model/Material.h"

namespace {

std::string str(const FXString& s) { return std::string(s.text(), (std::size_t)s.length()); }

// The data tree of a record as text: its data sets only (the dump's lines
// that follow the identity fields).
std::string treeOf(const Material& m) {
  const std::string all = str(DataDump::material(m, 0));
  const std::size_t at = all.find("\n  set ");
  return at == std::string::npos ? std::string() : all.substr(at);
}

TEST(DeferredTreeChanges, AChangedRecordKeepsTheTreeItWasCompiledWith) {
  MaterialDatabase built = DatabaseLoader(21947).load(nullptr);
  MaterialDatabase deferred = DatabaseLoader(21947).load(nullptr);
  const std::vector<std::pair<const char*, std::function<void(Material&)>>> changes = {
      {"full name", [](Material& m) { m.setFullName("changed"); }},
      {"other names", [](Material& m) { m.setOtherNames("changed"); }},
      {"note", [](Material& m) { m.setMaterialNote("changed"); }},
      {"composition", [](Material& m) { m.setComposition("changed"); }},
      {"compound name", [](Material& m) { m.setChemicalCompoundName("changed"); }},
      {"designation", [](Material& m) { m.setMaterialStandard(MaterialStandardsEnums::UNS, "changed"); }},
      {"unique ID", [](Material& m) { m.setUniqueID(m.getUniqueID()); }},
      {"tree for change", [](Material& m) { m.getProperty(0); }},
  };
  std::size_t next = 0;
  for (long i = 0; i <= deferred.lastDatabaseIndex && next < changes.size(); ++i) {
    Material& m = deferred.materials[(FXint)i];
    if (!m.hasDeferredTree()) continue;
    const std::string want = treeOf(built.materials[(FXint)i]);
    if (want.empty()) continue;
    SCOPED_TRACE(std::string(changes[next].first) + ", record " + std::to_string(i));
    changes[next++].second(m);
    EXPECT_EQ(m.getCompiledRecord(), -1);
    EXPECT_FALSE(m.hasDeferredTree());
    EXPECT_EQ(treeOf(m), want);
  }
  EXPECT_EQ(next, changes.size());
}

}  // namespace
