# The two commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: run test build-release build-test bench fuzz deps clean

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake -S . -B build/release -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release \
	  -DCARVELLE_TESTS=OFF -DCARVELLE_BENCH=OFF >/dev/null
	@cmake --build build/release -j $(JOBS)

run: build-release
	./build/release/src/carvelle

# The sanitizers' reports name file and line from line tables alone (-g1):
# the full debug information a debugger reads would make the objects twice
# as large and the build a sixth slower.
build-test: deps
	@cmake -S . -B build/test -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCARVELLE_SANITIZE=ON -DCARVELLE_BENCH=ON >/dev/null
	@cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build/bench -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release \
	  -DCARVELLE_TESTS=OFF -DCARVELLE_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b"; done; true

# libFuzzer harnesses (clang, ASan + UBSan) in build/fuzz, FUZZ_SECONDS each
# (0: over their seeds only), JOBS of them at once. Not part of `make test`;
# .ci/run builds and runs them over their seeds (scripts/clang-check.sh).
FUZZ_SECONDS ?= 60
fuzz: deps
	@bash scripts/install-deps.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz.sh

clean:
	rm -rf build
