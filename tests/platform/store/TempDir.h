// Moved to support/TempDir.h, the one helper for the scratch files of tests; kept so that tests
// written against the old place still build.
#pragma once

#include "support/TempDir.h"
