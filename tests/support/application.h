#pragma once
// The one QApplication of a test process.

namespace zorv::test {

// Makes it on the first call; it lives until the process ends.
void ensureApplication();

} // namespace zorv::test
