// Fuzz target of the multi-plot set file ("mmp"): any bytes give at most 75
// materials without repeats, every name read is either taken or listed as
// not added, the index finds what a pass over the materials finds, the
// message lists no more names, and no longer ones, than it is given room
// for, and the set written back reads back to itself.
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

int characters(const FXString& text) {
  int n = 0;
  for (FXint at = 0; at < text.length(); ++n)
    at += std::max(FoxCompat::utf8CharLength(text.text() + at, text.length() - at), 1);
  return n;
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
  const MultiPlotSetFile::Lookup pass = [](const FXString& name) -> long {
    for (FXint i = 0; i < all.no(); ++i)
      if (all[i].getDisplayName() == name) return i;
    return -1;
  };
  static const MultiPlotSetFile::Lookup index = MultiPlotSetFile::displayNameLookup(all);
  const MultiPlotSetFile::Lookup lookup = [&pass](const FXString& name) -> long {
    const long found = index(name);
    FuzzInput::fault(found != pass(name));
    return found;
  };
  FuzzInput input(data, size);
  // Room for a few names in the message, taken from the length so that
  // every byte stays the file's.
  const int room = 1 + (int)(size % 8);
  const int longest = 1 + (int)(size % 13);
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
  // The head and its blank line, the names listed one a line, a line that
  // counts the rest when they do not all fit, and the closing remark.
  // Each listed name no longer than it is given room for, and "...".
  const FXString cut = MultiPlotSetFile::notAddedMessage(r, room, longest);
  FuzzInput::fault(cut.empty() != r.notAdded.empty());
  if (!r.notAdded.empty()) {
    const size_t listed = std::min(r.notAdded.size(), (size_t)room);
    FuzzInput::fault((size_t)cut.contains('\n') != 2 + listed + (listed < r.notAdded.size() ? 1 : 0) + 1);
    FuzzInput::fault(!FoxCompat::isValidUtf8(cut));
    for (size_t i = 0; i < listed; ++i) FuzzInput::fault(characters(cut.section('\n', 2 + (FXint)i)) > longest + 3);
  }

  FXArray<Material> set;
  for (long index : r.found) set.append(all[(FXint)index]);
  const MultiPlotSetFile::ReadResult again =
      MultiPlotSetFile::read(lines(MultiPlotSetFile::write(set)), lookup);
  FuzzInput::fault(again.found != r.found || !again.notAdded.empty());
  return 0;
}
