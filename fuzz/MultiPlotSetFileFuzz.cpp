// Fuzz target of the multi-plot set file ("mmp"): any bytes give at most 75
// materials without repeats, every name read is either taken or listed as
// not added, and the set written back reads back to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "app/MultiPlotSetFile.h"
#include "fuzz/FuzzInput.h"

namespace {

// A few materials the names of a file are looked up in.
FXArray<Material> known() {
  FXArray<Material> all;
  const char* const names[] = {"Iron", "LiF - NaF 60-40 (mol %)", "A&B", "Steel 304 (UNS S30400)"};
  for (const char* n : names) {
    Material m;
    m.setFullName(n);
    m.setDisplayName(n);
    all.append(m);
  }
  return all;
}

FXArray<FXString> lines(const FXString& text) {
  FXArray<FXString> out;
  const FXint n = text.contains('\n') + 1;
  for (FXint i = 0; i < n; ++i) out.append(text.section('\n', i));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = 1 << 16;
  if (size > limit) size = limit;
  static const FXArray<Material> all = known();
  const MultiPlotSetFile::Lookup lookup = [](const FXString& name) -> long {
    for (FXint i = 0; i < all.no(); ++i)
      if (all[i].getDisplayName() == name) return i;
    return -1;
  };
  FuzzInput input(data, size);
  const MultiPlotSetFile::ReadResult r = MultiPlotSetFile::read(lines(input.rest()), lookup);
  FuzzInput::fault(r.found.size() > (size_t)MultiPlotSetFile::MAX_MATERIALS);
  for (size_t i = 0; i < r.found.size(); ++i) {
    FuzzInput::fault(r.found[i] < 0 || r.found[i] >= all.no());
    FuzzInput::fault(std::count(r.found.begin(), r.found.end(), r.found[i]) != 1);
  }
  FuzzInput::fault(r.limitReached && r.notAdded.empty());
  const FXString message = MultiPlotSetFile::notAddedMessage(r);
  FuzzInput::fault(message.empty() != r.notAdded.empty());
  FuzzInput::fault(!FoxCompat::isValidUtf8(message));

  FXArray<Material> set;
  for (long index : r.found) set.append(all[(FXint)index]);
  const MultiPlotSetFile::ReadResult again =
      MultiPlotSetFile::read(lines(MultiPlotSetFile::write(set)), lookup);
  FuzzInput::fault(again.found != r.found || !again.notAdded.empty());
  return 0;
}
