// The merge of the user-material file with what another VORU wrote to it
// (usermats/UserMatRecordMerge): three lists of records from any bytes, the
// base, this program's and the other's, split at bytes 1, one record a
// line, a record being a changed version of a base record that starts with
// the same byte.  Every pick names a record of its side once; the records
// either side added, and those all three lists hold, are in the result as
// often; a side that changed nothing gets the other's list as it is.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "usermats/UserMatRecordMerge.h"

namespace {

typedef UserMatRecordMerge M;

std::vector<std::string> recordsOf(const std::string& text) {
  std::vector<std::string> records;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '\n') {
      if (i > start) records.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return records;
}

std::map<std::string, int> countsOf(const std::vector<std::string>& records) {
  std::map<std::string, int> counts;
  for (const std::string& r : records) ++counts[r];
  return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes((const char*)data, size);
  std::vector<std::string> parts(3);
  for (size_t i = 0, part = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x01' && part < 2) ++part;
    else parts[part] += bytes[i];
  }
  const std::vector<std::string> base = recordsOf(parts[0]), mine = recordsOf(parts[1]),
                                 theirs = recordsOf(parts[2]);
  std::vector<M::Pick> picks;
  std::vector<M::Conflict> conflicts;
  const M::SameMaterial sameMaterial = [&](int k, M::Side side, int j) {
    return base[(size_t)k][0] == (side == M::MINE ? mine : theirs)[(size_t)j][0];
  };
  M::merge(base, mine, theirs, sameMaterial, &picks, &conflicts);
  std::set<std::pair<int, int>> used;
  std::vector<std::string> result;
  for (const M::Pick& p : picks) {
    const std::vector<std::string>& side = p.side == M::MINE ? mine : theirs;
    FuzzInput::fault(p.index < 0 || p.index >= (int)side.size());
    FuzzInput::fault(!used.insert({(int)p.side, p.index}).second);
    result.push_back(side[(size_t)p.index]);
  }
  // As many of each record as either side added, and as many as all three
  // lists hold.
  std::map<std::string, int> inBase = countsOf(base), inMine = countsOf(mine), inTheirs = countsOf(theirs),
                             inResult = countsOf(result);
  for (const auto& r : inMine) FuzzInput::fault(inResult[r.first] < r.second - inBase[r.first]);
  for (const auto& r : inTheirs) {
    const int all = std::min(r.second, std::min(inBase[r.first], inMine[r.first]));
    FuzzInput::fault(inResult[r.first] < std::max(r.second - inBase[r.first], all));
  }
  for (const M::Conflict& c : conflicts) FuzzInput::fault(c.baseIndex < 0 || c.baseIndex >= (int)base.size());
  if (mine == base) FuzzInput::fault(result != theirs || !conflicts.empty());
  if (theirs == base) FuzzInput::fault(result != mine || !conflicts.empty());
  return 0;
}
