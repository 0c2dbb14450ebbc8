# Thin wrapper over CMake: `make run` starts the program, `make test` runs every test.
BUILD ?= build
TEST_BUILD ?= build-test
DATA ?= $(CURDIR)/ledger

.PHONY: run test build bench fuzz deps clean

deps:
	@tools/check-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j4

run: build
	@mkdir -p $(DATA)
	@$(BUILD)/bin/kledg -C $(DATA)

test: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKLEDG_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j4
	@cd $(TEST_BUILD) && ctest --output-on-failure -j4

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKLEDG_BENCH=ON -DKLEDG_TESTS=OFF >/dev/null
	@cmake --build build-bench -j4
	@build-bench/bin/kledg_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	  --benchmark_format=json 2>/dev/null | python3 bench/table.py

# A long random-key soak on the test build: make soak SEED=1 KEYS=20000
SEED ?= 1
KEYS ?= 20000
soak: test
	@KLEDG_SOAK_SEED=$(SEED) KLEDG_SOAK_KEYS=$(KEYS) $(TEST_BUILD)/bin/app_tests --gtest_filter='SoakTest.*'

# Each fuzz target runs FUZZ_SECONDS on its seed corpus (clang with libFuzzer, ASan and UBSan).
FUZZ_SECONDS ?= 60
fuzz: deps
	@fuzz/run.sh $(CURDIR)/build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench build-fuzz
