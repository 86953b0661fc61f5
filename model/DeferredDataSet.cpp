/*
 * Reads deferred sets through a single installed reader shared by all of them.
 */
#include "model/DeferredDataSet.h"

namespace {
DeferredDataSet::Reader installed = nullptr;
}

void DeferredDataSet::setReader(Reader reader) { installed = reader; }

bool DeferredDataSet::read(Values& out) const { return installed && installed(source_, offset_, out); }
