// Runs one harness without libFuzzer over its seeds and a few damaged
// copies of each: the test build runs every harness this way, so that each
// keeps building and its checks keep holding for the inputs the program's
// own builders make.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int runs = 0;
  const auto run = [&runs](const QByteArray& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()),
                           static_cast<size_t>(input.size()));
    ++runs;
  };
  run(QByteArray());
  const std::vector<QByteArray> seeds = carvelle_fuzz::Seeds();
  for (const QByteArray& seed : seeds) {
    run(seed);
    run(seed.left(seed.size() / 2));  // cut short
    run(seed.left(seed.size() - 1));  // one byte short
    QByteArray changed = seed;
    if (!changed.isEmpty()) changed[changed.size() / 3] = static_cast<char>(changed[changed.size() / 3] ^ 0x5A);
    run(changed);
  }
  std::printf("%zu seeds, %d inputs\n", seeds.size(), runs);
  return seeds.empty() ? 1 : 0;
}
