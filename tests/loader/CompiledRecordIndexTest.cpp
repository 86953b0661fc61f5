// The compiled record index describes the loaded database exactly: every
// built-in record is linked to its entry, the entry's names, list texts and
// search normal forms are what the program would work out from the record,
// and its data sets are the record's data tree as the searches walk it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/CompiledRecords.h"
#include "data/DataDump.h"
#include "data/DataSetWriter.h"
#include "loader/DatabaseLoader.h"
#include "model/MaterialDisplayName.h"
#include "model/MaterialNames.h"
#include "model/NoteAndReference.h"
#include "model/Property.h"
#include "model/SearchNormalForm.h"
#include "support/DataTestSupport.h"

namespace {

namespace F = RecordIndexFormat;

const bool NO_STANDARDS[MaterialStandardsEnums::NUM_STANDARDS] = {};

std::string text(std::uint32_t offset) {
  const CompiledRecords::Text t = CompiledRecords::text(offset);
  return std::string(t.chars, t.length);
}

std::string str(const FXString& s) { return std::string(s.text(), (std::size_t)s.length()); }

const MaterialDatabase& db() { return DataTest::wholeDatabase(); }

TEST(CompiledRecordIndex, LinksEveryBuiltInRecordToItsOwnEntry) {
  ASSERT_GT(db().materials.no(), 0);
  ASSERT_TRUE(CompiledRecords::installed());
  ASSERT_EQ((long)CompiledRecords::recordCount(), db().lastDatabaseIndex + 1);
  long indexed = 0;
  std::vector<bool> used(CompiledRecords::recordCount());
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const int link = db().materials[(FXint)i].getCompiledRecord();
    ASSERT_TRUE(CompiledRecords::linked(link)) << i;
    EXPECT_FALSE(used[(size_t)link]) << "two records share entry " << link;
    used[(size_t)link] = true;
    indexed += (CompiledRecords::record((std::uint32_t)link).flags & F::SETS_INDEXED) != 0;
  }
  // Every record's tree is one the searches can read from the index.
  EXPECT_EQ(indexed, db().lastDatabaseIndex + 1);
}

TEST(CompiledRecordIndex, NamesListTextsAndNormalFormsAreThoseOfTheRecord) {
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const Material& m = db().materials[(FXint)i];
    const CompiledRecords::Record& r = CompiledRecords::record((std::uint32_t)m.getCompiledRecord());
    SCOPED_TRACE(str(m.getFullName()));
    ASSERT_EQ(text(r.plainName), str(MaterialNames::plainName(m)));
    ASSERT_EQ(text(r.plainName), str(m.getFullNamePlainText()));
    ASSERT_EQ(text(r.unicodeName), str(MaterialNames::unicodeName(m)));
    ASSERT_EQ(text(r.unicodeName), str(m.getUnicodeName()));
    ASSERT_EQ(text(r.listPlain), str(UserLabels::getCompoWithSubScripts(
                                     UserLabels::PLAIN_TEXT_ENCODING, MaterialDisplayName::of(m, false, NO_STANDARDS))));
    ASSERT_EQ(text(r.listUnicode), str(UserLabels::getCompoWithSubScripts(
                                       UserLabels::UNICODE_ENCODING, MaterialDisplayName::of(m, true, NO_STANDARDS))));
    ASSERT_EQ(text(r.pieces[F::NAME_PIECE]), str(SearchNormalForm::convert(m.getFullNamePlainText(), false, false)));
    ASSERT_EQ(text(r.pieces[F::DESIGNATIONS_PIECE]), str(SearchNormalForm::designations(m)));
    ASSERT_EQ(text(r.pieces[F::OTHER_NAMES_PIECE]), str(SearchNormalForm::otherNames(m)));
    ASSERT_EQ(text(r.pieces[F::COMPOUND_PIECE]), str(SearchNormalForm::compoundName(m)));
    ASSERT_EQ(text(r.pieces[F::NOTE_PIECE]), str(SearchNormalForm::note(m)));
    ASSERT_EQ(text(r.pieces[F::COMPOSITION_PIECE]), str(SearchNormalForm::composition(m)));
    ASSERT_EQ((r.flags & F::SEPARATOR) != 0, m.isSeparator());
  }
}

// The record's data sets in the order the searches visit them.
std::vector<std::pair<int, const BlockOfData*>> treeSets(const Material& m, int property) {
  std::vector<std::pair<int, const BlockOfData*>> out;
  if (!m.getAvailableProperty(property)) return out;
  const Property* p = m.getProperty(property);
  for (int ph = 0; ph < Property::MAX_PHASES; ++ph) {
    const Phase* phase = p->getPhase(ph);
    if (!phase) continue;
    if (!phase->getDoesPhaseHaveAnyOrientations()) {
      out.emplace_back(ph * 100 - 1, phase->getDataSet());
      continue;
    }
    for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o)
      if (const Orientation* orientation = phase->getOrientation(o)) out.emplace_back(ph * 100 + o, orientation->getDataSet());
  }
  return out;
}

TEST(CompiledRecordIndex, DataSetsAreTheRecordsTreeAsTheSearchesWalkIt) {
  long sets = 0;
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const Material& m = db().materials[(FXint)i];
    const std::uint32_t r = (std::uint32_t)m.getCompiledRecord();
    const CompiledRecords::Record& record = CompiledRecords::record(r);
    const std::uint32_t* entries = CompiledRecords::references(record);
    std::uint32_t entry = 0;
    for (int p = 0; p < F::NUM_PROPERTIES; ++p) {
      const auto tree = treeSets(m, p);
      const CompiledRecords::Sets compiled = CompiledRecords::sets(p, r);
      ASSERT_EQ((size_t)(compiled.end - compiled.begin), tree.size()) << i << " property " << p;
      ASSERT_EQ(((record.properties >> p) & 1u) != 0, !tree.empty()) << i << " property " << p;
      for (const CompiledRecords::Set* s = compiled.begin; s != compiled.end; ++s, ++entry) {
        ASSERT_LT(entry, record.referenceCount);
        ASSERT_EQ(entries[entry], F::referenceEntry((std::uint32_t)p, s->reference));
      }
      for (size_t k = 0; k < tree.size(); ++k, ++sets) {
        const CompiledRecords::Set& s = compiled.begin[k];
        const BlockOfData& d = *tree[k].second;
        SCOPED_TRACE(std::to_string(i) + " property " + std::to_string(p) + " set " + std::to_string(k));
        ASSERT_EQ(s.phase * 100 + s.orientation, tree[k].first);
        ASSERT_EQ((s.flags & F::SINGLE_VALUE) != 0, d.isSinglePointData());
        ASSERT_EQ(s.type, d.equationType);
        ASSERT_EQ(s.n, d.numOfEqu);
        const double* numbers = CompiledRecords::numbers(s);
        ASSERT_EQ(std::memcmp(&numbers[0], &d.refTemperatureK, sizeof(double)), 0);
        ASSERT_EQ(std::memcmp(&numbers[1], &d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, sizeof(double)), 0);
        for (int x = 0; x <= d.numOfEqu; ++x) {
          const double stored = d.getTemperature(x);
          ASSERT_EQ(std::memcmp(&numbers[2 + x], &stored, sizeof(double)), 0) << "break point " << x;
        }
        for (int zone = 0; zone < d.numOfEqu; ++zone) {
          const EquationSegment a = CompiledRecords::segment(s, zone);
          FXString equation = d.getEquation(zone);
          if (d.equationType == EquationTypeEnums::X_Y_PAIR_USER_DATA)
            equation = FormattedEquation::adjustUserMatPointDataEqn(d.equationType, equation);
          const EquationSegment b = FormattedEquation::readSegment(p, d.equationType, equation);
          ASSERT_EQ(a.status, b.status);
          ASSERT_EQ(a.count, b.count);
          ASSERT_EQ(a.constants, b.constants);
          for (int t = 0; t < a.count; ++t) {
            ASSERT_EQ(a.powers[t], b.powers[t]);
            ASSERT_EQ(std::memcmp(&a.numbers[t], &b.numbers[t], sizeof(double)), 0);
          }
        }
        ASSERT_EQ(text(CompiledRecords::reference(s.reference).stored), str(d.getReference()));
      }
    }
    ASSERT_EQ(entry, record.referenceCount) << i;
  }
  EXPECT_GT(sets, db().lastDatabaseIndex);
}

// A load that leaves the data trees of the built-in records to be built
// when they are first read gives every record exactly as a load that builds
// every tree and every data set at once.
TEST(CompiledRecordIndex, DeferredTreesReadAsTreesBuiltAtLoad) {
  ASSERT_GT(db().materials.no(), 0);
  MaterialDatabase deferred = DatabaseLoader(21947).load(nullptr);
  long left = 0, marked = 0;
  for (long i = 0; i <= deferred.lastDatabaseIndex; ++i) {
    const Material& m = deferred.materials[(FXint)i];
    left += m.hasDeferredTree();
    marked += (CompiledRecords::record((std::uint32_t)m.getCompiledRecord()).flags & F::TREE_DEFERRED) != 0;
  }
  EXPECT_EQ(left, marked);
  EXPECT_GT(left, deferred.lastDatabaseIndex / 2);
  DataSetWriter::setDefersSets(false);
  MaterialDatabase built = DatabaseLoader(21947).load(nullptr);
  DataSetWriter::setDefersSets(true);
  ASSERT_EQ(built.lastDatabaseIndex, deferred.lastDatabaseIndex);
  for (long i = 0; i <= built.lastDatabaseIndex; ++i) {
    EXPECT_FALSE(built.materials[(FXint)i].hasDeferredTree());
    ASSERT_EQ(str(DataDump::material(deferred.materials[(FXint)i], i)), str(DataDump::material(built.materials[(FXint)i], i)))
        << i;
    EXPECT_FALSE(deferred.materials[(FXint)i].hasDeferredTree());
  }
}

TEST(CompiledRecordIndex, ReferencesAreShownAndInNormalFormAsTheProgramWouldShowThem) {
  ASSERT_GT(db().materials.no(), 0);
  ASSERT_GT(CompiledRecords::referenceCount(), 0u);
  const UserLabels::Encoding plain = UserLabels::PLAIN_TEXT_ENCODING;
  for (std::uint32_t i = 0; i < CompiledRecords::referenceCount(); ++i) {
    const CompiledRecords::Reference& r = CompiledRecords::reference(i);
    const FXString stored(text(r.stored).c_str());
    ASSERT_EQ(text(r.titled), str(NoteAndReference::getReference(stored, true, false, plain)));
    ASSERT_EQ(text(r.titledQuoted), str(NoteAndReference::getReference(stored, true, true, plain)));
    ASSERT_EQ(text(r.untitled), str(NoteAndReference::getReference(stored, false, true, plain)));
    ASSERT_EQ(text(r.normalTitled), str(SearchNormalForm::convert(FXString(text(r.titledQuoted).c_str()), false, false)));
    ASSERT_EQ(text(r.normalUntitled), str(SearchNormalForm::convert(FXString(text(r.untitled).c_str()), false, false)));
  }
}

}  // namespace
