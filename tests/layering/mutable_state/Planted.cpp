// A library that keeps a counter at namespace scope and a cache inside a
// function: the mutable-state check must name both.
namespace planted {

int counter = 0;

int Next() {
  static int calls = 0;
  return ++calls + counter;
}

constexpr int kLimit = 10;
int Limit() { return kLimit; }

}  // namespace planted
